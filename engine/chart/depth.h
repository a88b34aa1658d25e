// Where things lie in a chart's z-order, the lowest at the bottom. Clients name some of these with their constants.
#pragma once

namespace vizire::depth {

inline constexpr int background = 0;
inline constexpr int chartBack = 256;    // ChartBackZ: just above the background
inline constexpr int plotArea = 4096;    // PlotAreaZ
inline constexpr int gridLines = 8192;   // GridLinesZ
inline constexpr int elements = 0x8000;  // texts, lines and tables, in front of the data
inline constexpr int legend = 0x9000;
inline constexpr int chartFront = 0xFFFF;  // ChartFrontZ
inline constexpr int frame = 0x10000;      // the chart's own frame, over everything

}  // namespace vizire::depth
