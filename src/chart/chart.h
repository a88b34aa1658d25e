// The chart base members, which every chart class repeats, and the elements that charts hand out.
#pragma once

#include "bridge/wrapper.h"

namespace zintaro {

const Family& chartBaseMembers();
// What a multi-chart has beyond them: the charts it holds, and the one that a viewer follows.
const Family& multiChartMembers();

// The two forms of gradientColor and of patternColor, which charts and drawing surfaces share.
Variant gradientColor(Call& call);
Variant patternColor(Call& call);
// In BaseChart itself, halfColor takes a colour; in every chart that clients get, it takes none.
const Family& baseChartOwnMembers();

const ClassInfo& baseChartClass();
const ClassInfo& multiChartClass();
const ClassInfo& boxClass();
const ClassInfo& textBoxClass();
const ClassInfo& lineClass();
const ClassInfo& drawAreaClass();
const ClassInfo& legendBoxClass();
const ClassInfo& markClass();
const ClassInfo& tableClass();
const ClassInfo& multiPagePdfClass();
const ClassInfo& imageMapHandlerClass();
const ClassInfo& ttfTextClass();

const Family& boxMembers();
const Family& textBoxMembers();

}  // namespace zintaro
