// The meters: a scale on an arc or along a straight line, with pointers.
#pragma once

#include "chart/chart.h"

namespace zintaro {

// The scale, label, tick, pointer and colour-scale members that both meters repeat.
const Family& meterBaseMembers();

const ClassInfo& meterPointerClass();
const ClassInfo& angularMeterClass();
const ClassInfo& linearMeterClass();

}  // namespace zintaro
