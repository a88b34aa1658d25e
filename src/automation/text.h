#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string>
#include <string_view>
#include <utility>

namespace automation {

// Between UTF-8 and UTF-16.
std::wstring widen(std::string_view text);
std::string narrow(std::wstring_view text);

// Member names are ASCII and compared without regard to case.
bool sameName(std::wstring_view asked, std::string_view declared);

GUID parseGuid(std::string_view text);  // with or without braces
std::wstring guidText(const GUID& guid);

inline std::wstring_view viewOf(BSTR text) { return text ? std::wstring_view(text, SysStringLen(text)) : L""; }

// Owns an automation string.
class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(std::wstring_view text);
  // Converted straight into the automation string, so that a long text is not held a third time on the way.
  static Bstr ofUtf8(std::string_view text);
  Bstr(Bstr&& other) noexcept : text_(other.detach()) {}
  Bstr& operator=(Bstr other) noexcept {
    std::swap(text_, other.text_);
    return *this;
  }
  ~Bstr() { SysFreeString(text_); }

  static Bstr adopt(BSTR text) {
    Bstr owner;
    owner.text_ = text;
    return owner;
  }

  BSTR get() const { return text_; }
  BSTR detach() { return std::exchange(text_, nullptr); }
  BSTR* put() {
    *this = Bstr();
    return &text_;
  }
  std::wstring_view view() const { return viewOf(text_); }

 private:
  BSTR text_ = nullptr;
};

}  // namespace automation
