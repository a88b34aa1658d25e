#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string>

namespace automation {

// The numbers that script hosts and macro languages show in Err.Number.
enum class RuntimeError : WORD {
  InvalidCall = 5,
  Overflow = 6,
  OutOfMemory = 7,
  SubscriptOutOfRange = 9,
  DivisionByZero = 11,
  TypeMismatch = 13,
  Internal = 51,
  ObjectNotSet = 91,
  InvalidUseOfNull = 94,
  ObjectRequired = 424,
  CannotCreateObject = 429,
  MemberNotSupported = 438,
  ArgumentNotOptional = 449,
  WrongArgumentCount = 450,
  NotACollection = 451,
};

constexpr HRESULT statusOf(RuntimeError number) {
  return static_cast<HRESULT>(0x800A0000u | static_cast<WORD>(number));
}

struct Error {
  // The runtime's own error, with its standard description.
  explicit Error(RuntimeError number);
  Error(HRESULT failure, std::wstring origin, std::wstring text);

  // Takes over, and frees, what a failed IDispatch::Invoke filled in.
  static Error take(EXCEPINFO& exception);

  HRESULT status;
  std::wstring source;
  std::wstring description;
};

// Throws for a failed status, as the runtime error that stands for it where there is one.
void check(HRESULT status);

// Inside a catch block: hands the exception to the caller through `exception` or, without one, through the thread's
// error object. Returns the status to go with it.
HRESULT reportException(EXCEPINFO* exception) noexcept;

// The boundary of every COM method: no exception gets past it.
template <class Body>
HRESULT guarded(Body&& body, EXCEPINFO* exception = nullptr) noexcept {
  try {
    return body();
  } catch (...) {
    return reportException(exception);
  }
}

}  // namespace automation
