// Every limit of the engine. Each is tested before anything is allocated for it.
#pragma once

#include <cstddef>

namespace vizire::limits {

inline constexpr int pixelsPerSide = 32'000;
inline constexpr long long pixels = 64'000'000;
inline constexpr std::size_t seriesLength = 20'000'000;
inline constexpr std::size_t textLength = 1'000'000;  // of a text that is laid out, in bytes
inline constexpr std::size_t textLines = 10'000;      // of a text that is laid out
inline constexpr std::size_t urlLength = 64 << 10;    // bytes of an image map's address, query or attributes
inline constexpr std::size_t fileSize = 256 << 20;
inline constexpr int ticks = 10'000;  // on one axis
inline constexpr int contourLevels = 1'000;
inline constexpr std::size_t scatteredPoints = 20'000;   // that one contour layer triangulates
inline constexpr std::size_t surfacePoints = 4'000'000;  // that one 3-D surface is drawn from
inline constexpr int nestingDepth = 32;
inline constexpr double depth = 1'000;       // in pixels, of a 3-D effect
inline constexpr int nestedCharts = 10'000;  // drawn into one picture
inline constexpr int paletteEntries = 0xFFFF;
inline constexpr int tableCells = 100'000;
inline constexpr double fontSize = 2'000;  // points
inline constexpr double filterBlur = 16;
inline constexpr double filterTaps = 4e9;  // in one transform
// entries that a moving median, percentile or correlation, or a lowess, looks at in one request
inline constexpr double windowSteps = 2e9;
inline constexpr std::size_t viewerState = 64 << 10;  // bytes of the state that a browser posts
inline constexpr std::size_t shapes = 1'000'000;      // that a surface keeps as shapes rather than pixels

}  // namespace vizire::limits
