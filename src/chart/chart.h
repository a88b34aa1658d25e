// The chart base members, which every chart class repeats, and the elements that charts hand out.
#pragma once

#include "bridge/wrapper.h"

namespace zintaro {

const Family& chartBaseMembers();
// In BaseChart itself, halfColor takes a colour; in every chart that clients get, it takes none.
const Family& baseChartOwnMembers();
const Family& chartHalfColorMember();

const ClassInfo& baseChartClass();
const ClassInfo& multiChartClass();
const ClassInfo& boxClass();
const ClassInfo& textBoxClass();
const ClassInfo& lineClass();

const Family& boxMembers();
const Family& textBoxMembers();

}  // namespace zintaro
