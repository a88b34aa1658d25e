/*
 * Translates errors between three forms: platform statuses, C++ exceptions and what COM callers
 * receive. On the way in, check and Error::take turn a failed status or a filled EXCEPINFO into an
 * Error. On the way out, reportException turns the exception being handled back into a status,
 * with its text in the caller's EXCEPINFO or the thread's error object. One table links statuses,
 * runtime error numbers and descriptions.
 */
#include "automation/error.h"

#include <new>
#include <stdexcept>

#include "automation/com_ptr.h"
#include "automation/text.h"

namespace automation {
namespace {

struct KnownError {
  RuntimeError number;
  // S_OK marks an error that no platform status stands for. The search in check never meets it, as
  // success returns before the search.
  HRESULT status;  // what the platform's functions answer for it
  const wchar_t* description;
};

// A number may have several rows if they share a description, since the constructor keeps the last
// match. A status belongs in one row only, as check stops at the first.
constexpr KnownError knownErrors[] = {
    {RuntimeError::InvalidCall, E_INVALIDARG, L"Invalid procedure call or argument"},
    {RuntimeError::Overflow, DISP_E_OVERFLOW, L"Overflow"},
    {RuntimeError::OutOfMemory, E_OUTOFMEMORY, L"Out of memory"},
    {RuntimeError::SubscriptOutOfRange, DISP_E_BADINDEX, L"Subscript out of range"},
    {RuntimeError::DivisionByZero, DISP_E_DIVBYZERO, L"Division by zero"},
    {RuntimeError::TypeMismatch, DISP_E_TYPEMISMATCH, L"Type mismatch"},
    {RuntimeError::TypeMismatch, DISP_E_BADVARTYPE, L"Type mismatch"},
    {RuntimeError::Internal, S_OK, L"Internal error"},
    {RuntimeError::ObjectNotSet, S_OK, L"Object variable or With block variable not set"},
    {RuntimeError::InvalidUseOfNull, S_OK, L"Invalid use of Null"},
    {RuntimeError::ObjectRequired, S_OK, L"Object required"},
    {RuntimeError::CannotCreateObject, CO_E_CLASSSTRING, L"ActiveX component can't create object"},
    {RuntimeError::CannotCreateObject, REGDB_E_CLASSNOTREG, L"ActiveX component can't create object"},
    {RuntimeError::MemberNotSupported, DISP_E_UNKNOWNNAME, L"Object doesn't support this property or method"},
    {RuntimeError::MemberNotSupported, DISP_E_MEMBERNOTFOUND, L"Object doesn't support this property or method"},
    {RuntimeError::ArgumentNotOptional, DISP_E_PARAMNOTOPTIONAL, L"Argument not optional"},
    {RuntimeError::WrongArgumentCount, DISP_E_BADPARAMCOUNT,
     L"Wrong number of arguments or invalid property assignment"},
    {RuntimeError::NotACollection, DISP_E_NOTACOLLECTION, L"Object not a collection"},
};

constexpr wchar_t ownSource[] = L"Zintaro";

HRESULT report(HRESULT status, const wchar_t* source, const wchar_t* description, EXCEPINFO* exception) noexcept {
  if (exception) {
    *exception = {};
    exception->scode = status;
    // The caller of Invoke owns both strings and has to free them.
    exception->bstrSource = SysAllocString(source);
    exception->bstrDescription = SysAllocString(description);
    return DISP_E_EXCEPTION;
  }
  ComPtr<ICreateErrorInfo> info;
  if (SUCCEEDED(CreateErrorInfo(info.put()))) {
    info->SetSource(const_cast<wchar_t*>(source));
    info->SetDescription(const_cast<wchar_t*>(description));
  }
  // If no error object could be made, this passes null, which clears any that an earlier call left
  // on the thread.
  SetErrorInfo(0, info.as<IErrorInfo>().get());
  return status;
}

}  // namespace

Error::Error(RuntimeError number) : status(statusOf(number)), source(ownSource) {
  for (const KnownError& known : knownErrors) {
    if (known.number == number) description = known.description;
  }
}

Error::Error(HRESULT failure, std::wstring origin, std::wstring text)
    : status(failure), source(std::move(origin)), description(std::move(text)) {}

Error Error::take(EXCEPINFO& exception) {
  // The callee may put off filling in the strings until it is asked, so this comes before they are
  // read.
  if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
  const Bstr source = Bstr::adopt(exception.bstrSource);
  const Bstr description = Bstr::adopt(exception.bstrDescription);
  // Not read, only held so that it is freed.
  const Bstr helpFile = Bstr::adopt(exception.bstrHelpFile);
  // Without a failed scode, the number in wCode counts: 1001 becomes 0x800A03E9.
  const HRESULT status = FAILED(exception.scode) ? exception.scode
                         : exception.wCode       ? statusOf(RuntimeError{exception.wCode})
                                                 : E_FAIL;
  // The strings are freed on return, so the caller's structure must not go on pointing to them.
  exception = {};
  return {status, std::wstring(source.view()), std::wstring(description.view())};
}

void check(HRESULT status) {
  if (SUCCEEDED(status)) return;
  for (const KnownError& known : knownErrors) {
    // DISP_E_BADVARTYPE, for example, leaves here as error 13 with the status 0x800A000D.
    if (known.status == status) throw Error(known.number);
  }
  throw Error(status, ownSource, L"Automation error");
}

HRESULT reportException(EXCEPINFO* exception) noexcept {
  try {
    try {
      // Throws the current exception again to sort it by type. Outside a catch block this would
      // end the process.
      throw;
    } catch (const std::logic_error& error) {
      // This goes to the outer handlers, which also catch a failed allocation while the text is
      // built.
      throw Error(statusOf(RuntimeError::Internal), ownSource, widen(error.what()));
    }
  } catch (const Error& error) {
    return report(error.status, error.source.c_str(), error.description.c_str(), exception);
  } catch (const std::bad_alloc&) {
    return report(statusOf(RuntimeError::OutOfMemory), ownSource, L"Out of memory", exception);
  } catch (...) {
    return report(statusOf(RuntimeError::Internal), ownSource, L"Internal error", exception);
  }
}

}  // namespace automation
