#include "automation/text.h"

#include <algorithm>
#include <climits>
#include <new>

#include "automation/error.h"

namespace automation {
namespace {

template <class Text>
bool isAscii(Text text) {
  return std::all_of(text.begin(), text.end(), [](auto unit) { return static_cast<unsigned>(unit) < 0x80; });
}

unsigned folded(unsigned unit) { return unit - 'A' < 26 ? unit + ('a' - 'A') : unit; }

}  // namespace

std::wstring widen(std::string_view text) {
  if (isAscii(text)) return {text.begin(), text.end()};
  const int size = static_cast<int>(text.size());
  std::wstring wide(text.size(), 0);
  wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size));
  return wide;
}

std::string narrow(std::wstring_view text) {
  if (isAscii(text)) return {text.begin(), text.end()};
  const int size = static_cast<int>(text.size());
  std::string utf8(WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr), 0);
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
  return utf8;
}

bool sameName(std::wstring_view asked, std::string_view declared) {
  return std::equal(asked.begin(), asked.end(), declared.begin(), declared.end(),
                    [](wchar_t a, char b) { return folded(a) == folded(b); });
}

GUID parseGuid(std::string_view text) {
  const std::wstring braced = text.starts_with('{') ? widen(text) : L"{" + widen(text) + L"}";
  GUID guid;
  check(IIDFromString(braced.c_str(), &guid));
  return guid;
}

std::wstring guidText(const GUID& guid) {
  wchar_t text[39];
  StringFromGUID2(guid, text, std::size(text));
  return text;
}

Bstr::Bstr(std::wstring_view text) : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {
  if (!text_) throw std::bad_alloc();
}

Bstr Bstr::ofUtf8(std::string_view text) {
  if (text.size() > INT_MAX) throw std::bad_alloc();
  const int size = static_cast<int>(text.size());
  const bool ascii = isAscii(text);
  const int length = ascii || size == 0 ? size : MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  Bstr owner = adopt(SysAllocStringLen(nullptr, static_cast<UINT>(length)));
  if (!owner.text_) throw std::bad_alloc();
  if (ascii)
    std::copy(text.begin(), text.end(), owner.text_);
  else if (size > 0)
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, owner.text_, length);
  return owner;
}

}  // namespace automation
