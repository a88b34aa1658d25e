// The files of temporary chart images: named "chart", a temporary name and an image extension, and removed by age.
#pragma once

#include <string>

namespace zintaro::temporary {

// "radXXXXX.tmp", with five hexadecimal digits.
std::wstring newName();

// Whether a file name has the form that makeTmpFile gives its files.
bool isChartFileName(std::wstring_view name);

// Removes the chart files in the folder made more than `timeout` seconds from now, either way. Stops at the first
// file that cannot be examined or removed.
void removeOld(const std::wstring& folder, double timeout);

// Creates the file if no file has that name; false if one has.
bool reserve(const std::wstring& path);
void remove(const std::wstring& path);

}  // namespace zintaro::temporary
