// The members of Variant that reach into an object: calls by name and enumeration.
#include <dispex.h>

#include <algorithm>

#include "automation/variant.h"

namespace automation {
namespace {

// A late-bound caller cannot tell a method from a property that takes arguments, so both are
// offered and the object chooses.
constexpr WORD callOrRead = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

// The arguments come in reading order and are reversed here, because DISPPARAMS holds the last one
// first. They are taken by value, so the caller's list keeps its order. A null name means the
// default member.
void invokeByName(const Variant& target, const char* name, WORD kind, std::vector<VARIANT> arguments, VARIANT* result) {
  const ComPtr<IDispatch> object = target.object();
  std::reverse(arguments.begin(), arguments.end());
  invoke(*object, name ? memberId(*object, name) : DISPID_VALUE, kind, arguments, result);
}

// A plain VARIANT has no destructor, so the copies release nothing. The values they were made from
// must stay alive until the call returns.
std::vector<VARIANT> shallowCopies(Values values) {
  std::vector<VARIANT> copies;
  copies.reserve(values.size());
  for (const Lent& value : values) copies.push_back(value.get());
  return copies;
}

Variant readProperty(IDispatch& object, DISPID member) {
  Variant value;
  invoke(object, member, DISPATCH_PROPERTYGET, {}, &value);
  return value;
}

void forEachInArray(const Variant& value, const std::function<bool(const Variant&)>& visit) {
  const SAFEARRAY* array = value.parray;
  // An array variable that was never dimensioned has nothing to visit.
  if (!array || array->cDims == 0) return;
  size_t count = 1;
  // All dimensions are walked as one run of memory: 3 by 4 elements count as 12, and a dimension
  // without elements makes the count 0.
  for (USHORT dimension = 0; dimension < array->cDims; ++dimension) count *= (array->rgsabound + dimension)->cElements;
  VARIANT element{};
  element.vt = VT_BYREF | (value.vt & VT_TYPEMASK);
  for (size_t i = 0; i < count; ++i) {
    // The element is pointed to where it lies in the array. With 8-byte doubles, element 5 is 40
    // bytes in.
    element.byref = static_cast<char*>(array->pvData) + i * array->cbElements;
    if (!visit(Variant::view(dereferenced(element)))) return;
  }
}

// Calls Invoke directly because a failure is an ordinary answer here: null tells forEach to try
// the object as a script array.
ComPtr<IEnumVARIANT> enumeratorOf(IDispatch& object) {
  Variant enumerator;
  DISPPARAMS none{};
  const HRESULT status =
      object.Invoke(DISPID_NEWENUM, IID_NULL, LOCALE_USER_DEFAULT, callOrRead, &none, &enumerator, nullptr, nullptr);
  if (FAILED(status) || !enumerator.isObject()) return {};
  // punkVal also fits an enumerator returned as IDispatch, since that interface derives from
  // IUnknown.
  return ComPtr<IUnknown>(enumerator.punkVal).as<IEnumVARIANT>();
}

// Not every script engine gives its arrays an enumerator; all give them a length and a property for each index.
void forEachInScriptArray(const ComPtr<IDispatch>& object, const std::function<bool(const Variant&)>& visit) {
  // Unlike memberId, this gives DISPID_UNKNOWN for a name that is not there, as a gap in an array
  // is no error.
  const auto propertyId = [&](std::wstring name) {
    wchar_t* names = name.data();
    DISPID id = DISPID_UNKNOWN;
    return SUCCEEDED(object->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id)) ? id : DISPID_UNKNOWN;
  };
  // Only objects with IDispatchEx are tried, so that some other object with a length property is
  // not taken for an array.
  const DISPID length = object.as<IDispatchEx>() ? propertyId(L"length") : DISPID_UNKNOWN;
  if (length == DISPID_UNKNOWN) throw Error(RuntimeError::NotACollection);
  const long count = readProperty(*object, length).toLong();
  for (long i = 0; i < count; ++i) {
    const DISPID element = propertyId(std::to_wstring(i));
    // A gap is visited as an empty value and keeps later elements at their index: length 3 without
    // an element 1 still makes three visits.
    if (!visit(element == DISPID_UNKNOWN ? Variant() : readProperty(*object, element))) return;
  }
}

}  // namespace

DISPID memberId(IDispatch& object, const char* name) {
  std::wstring wide = widen(name);
  wchar_t* names = wide.data();
  DISPID id = DISPID_UNKNOWN;
  const HRESULT status = object.GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id);
  // Wine's VBScript answers the names of its class objects only through IDispatchEx.
  const ComPtr<IDispatchEx> extended = status == E_NOTIMPL ? ComPtr<IDispatch>(&object).as<IDispatchEx>() : nullptr;
  // An unknown name throws from here, as error 438.
  check(extended ? extended->GetDispID(Bstr(wide).get(), fdexNameCaseInsensitive, &id) : status);
  return id;
}

void invoke(IDispatch& object, DISPID member, WORD kind, std::span<VARIANT> reversedArguments, VARIANT* result) {
  // Automation wants the new value of a property as a named argument with this id. Named arguments
  // come first in the reversed list, which is where the value, passed last, ends up.
  DISPID newValue = DISPID_PROPERTYPUT;
  const bool assigns = kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
  DISPPARAMS parameters{reversedArguments.data(), assigns ? &newValue : nullptr,
                        static_cast<UINT>(reversedArguments.size()), assigns};
  EXCEPINFO exception{};
  const HRESULT status =
      object.Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, result, &exception, nullptr);
  // Only this status comes with a filled EXCEPINFO, whose strings take frees. Other failures are
  // known by their status alone.
  if (status == DISP_E_EXCEPTION) throw Error::take(exception);
  check(status);
}

Variant createObject(const wchar_t* programmaticId) {
  CLSID id;
  // A name that is not registered throws error 429.
  check(CLSIDFromProgID(programmaticId, &id));
  ComPtr<IDispatch> object;
  check(CoCreateInstance(id, nullptr, CLSCTX_SERVER, IID_IDispatch, object.putVoid()));
  return object;
}

ComPtr<IDispatch> Variant::object() const {
  if (isNothing()) throw Error(RuntimeError::ObjectNotSet);
  if (vt == VT_DISPATCH) return pdispVal;
  // The object may answer IDispatch with a different pointer from the one held, so it is queried
  // and not cast.
  ComPtr<IDispatch> object = ComPtr<IUnknown>(punkVal).as<IDispatch>();
  if (!object) throw Error(RuntimeError::MemberNotSupported);
  return object;
}

Variant Variant::call(const char* name, std::span<const VARIANT> arguments) const {
  // Without arguments the default member is the object's value, which a script engine must not take for a call.
  const WORD kind = !name && arguments.empty() ? DISPATCH_PROPERTYGET : callOrRead;
  Variant result;
  invokeByName(*this, name, kind, {arguments.begin(), arguments.end()}, &result);
  // Some members answer with a reference to a value. It is followed here so that callers get the
  // value itself.
  if (result.vt & VT_BYREF) return view(dereferenced(result));
  return result;
}

Variant Variant::call(const char* name, Values arguments) const { return call(name, shallowCopies(arguments)); }

// Asks for a method only and passes no place for a result, so the object can tell that none is
// wanted.
void Variant::run(const char* name, Values arguments) const {
  invokeByName(*this, name, DISPATCH_METHOD, shallowCopies(arguments), nullptr);
}

// With the indexes 2 and 3 and a value v, the object receives v, 3, 2. The value has to be last in
// the list for invoke to name the right argument.
void Variant::assign(const char* name, Values indexesThenValue) const {
  invokeByName(*this, name, DISPATCH_PROPERTYPUT, shallowCopies(indexesThenValue), nullptr);
}

// The key makes the argument list non-empty, so call offers both a method call and a property
// read.
Variant Variant::item(Lent key) const { return call(nullptr, {key.get()}); }

// Tries the array itself, then the object's enumerator, then script array properties. In each case
// visit ends the walk by returning false.
void Variant::forEach(const std::function<bool(const Variant&)>& visit) const {
  if (isArray()) return forEachInArray(*this, visit);
  if (!isObject()) throw Error(RuntimeError::NotACollection);
  const ComPtr<IDispatch> collection = object();
  const ComPtr<IEnumVARIANT> enumerator = enumeratorOf(*collection);
  if (!enumerator) return forEachInScriptArray(collection, visit);
  for (Variant element;;) {
    ULONG fetched = 0;
    const HRESULT status = enumerator->Next(1, element.put(), &fetched);
    check(status);
    // S_FALSE is a success status that passes check. It marks the end, and with one element asked
    // for there is none to visit.
    if (status != S_OK || !visit(view(dereferenced(element)))) return;
  }
}

}  // namespace automation
