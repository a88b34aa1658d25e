/*
 * Invents names for temporary chart images, claims them on disk and deletes the old ones.
 * isChartFileName decides what removeOld may delete, so its pattern has to change together with
 * newName, or new files would never be cleared away. newName does not look at the disk and may
 * repeat itself; reserve is what finds out whether a name is free.
 */
#include "chart/temporary_files.h"

#include <windows.h>

#include <random>

namespace zintaro::temporary {
namespace {

constexpr std::wstring_view extensions[] = {L".png", L".gif", L".jpg", L".wmp", L".bmp", L".svg", L".svgz"};

bool isHexDigit(wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'F'); }

double secondsOf(const FILETIME& time) {
  // FILETIME counts steps of 100 nanoseconds in two 32-bit halves, hence 2^32 for the high half
  // and 1e7 steps to a second.
  return (static_cast<double>(time.dwHighDateTime) * 4294967296.0 + time.dwLowDateTime) / 1e7;
}

}  // namespace

std::wstring newName() {
  static thread_local std::mt19937 random(std::random_device{}() ^ GetCurrentProcessId() ^ GetTickCount());
  constexpr wchar_t digits[] = L"0123456789ABCDEF";
  std::wstring name = L"rad";
  for (int i = 0; i < 5; ++i) name += digits[random() % 16];
  return name + L".tmp";
}

bool isChartFileName(std::wstring_view name) {
  constexpr std::wstring_view start = L"chartrad";
  // The least length is 8 + 5 + 4 = 17, so the five digits read below exist.
  // "chartrad0A1F3.tmp.png" loses "chartrad", "0A1F3" and ".tmp" in turn, and ".png" is left to
  // compare.
  if (!name.starts_with(start) || name.size() < start.size() + 9) return false;
  name.remove_prefix(start.size());
  for (int i = 0; i < 5; ++i) {
    if (!isHexDigit(name[i])) return false;
  }
  name.remove_prefix(5);
  if (!name.starts_with(L".tmp")) return false;
  name.remove_prefix(4);
  for (const std::wstring_view extension : extensions) {
    if (name.size() == extension.size() &&
        CompareStringOrdinal(name.data(), static_cast<int>(name.size()), extension.data(),
                             static_cast<int>(extension.size()), TRUE) == CSTR_EQUAL)
      return true;
  }
  return false;
}

void removeOld(const std::wstring& folder, double timeout) {
  const std::wstring prefix =
      folder.empty() || folder.back() == L'\\' || folder.back() == L'/' ? folder : folder + L"\\";
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((prefix + L"chart*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY || !isChartFileName(found.cFileName)) continue;
    // Some file systems keep no creation time, and report another; a file that makeTmpFile wrote was written once.
    const double made = std::min(secondsOf(found.ftCreationTime), secondsOf(found.ftLastWriteTime));
    // With a timeout of 90, a file 90.4 seconds old gives 90 and stays; one stamped 90.4 seconds
    // ahead gives -91, so 91, and goes.
    const double age = std::abs(std::floor(secondsOf(now) - made));
    if (age <= timeout) continue;
    const std::wstring path = prefix + found.cFileName;
    // DeleteFileW refuses a read-only file, so the attribute is cleared first.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!DeleteFileW(path.c_str())) break;
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

bool reserve(const std::wstring& path) {
  // CREATE_NEW tests and creates in one step, so two callers with the same name cannot both
  // succeed.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

void remove(const std::wstring& path) { DeleteFileW(path.c_str()); }

}  // namespace zintaro::temporary
