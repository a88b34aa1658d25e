// The chart base members, which every chart class repeats, and the elements that charts hand out.
#pragma once

#include "bridge/wrapper.h"

namespace zintaro {

const Family& chartBaseMembers();
// What a multi-chart has beyond them: the charts it holds, and the one that a viewer follows.
const Family& multiChartMembers();

// The colours that charts and drawing surfaces make alike: dashed lines, gradients along an angle and patterns
// (dashLineColor to patternColor2), and linear and radial gradients (linearGradientColor to radialGradientColor2).
std::vector<Member> colorMakers();
std::vector<Member> gradientMakers();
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
