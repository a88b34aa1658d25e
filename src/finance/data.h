// The data classes: array computations, random tables and series, and simulated prices.
#pragma once

#include "bridge/wrapper.h"

namespace zintaro {

const ClassInfo& arrayMathClass();
const ClassInfo& ranTableClass();
const ClassInfo& ranSeriesClass();
const ClassInfo& financeSimulatorClass();

}  // namespace zintaro
