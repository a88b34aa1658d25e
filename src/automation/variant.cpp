#include "automation/variant.h"

#include <cstring>

namespace automation {
namespace {

// Bytes that a value of the type takes in an array or a variable; 0 for types that are not automation values.
size_t storedSize(VARTYPE type) {
  if (type & VT_ARRAY) return sizeof(void*);
  switch (type) {
    case VT_I1:
    case VT_UI1: return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL: return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR: return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE: return 8;
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_UNKNOWN: return sizeof(void*);
    case VT_DECIMAL: return sizeof(DECIMAL);
    default: return 0;
  }
}

void* contentOf(VARIANT& value, VARTYPE type) {
  return type == VT_DECIMAL ? static_cast<void*>(&value.decVal) : &value.llVal;
}

VARIANT referenceTo(void* variable, VARTYPE type) {
  VARIANT reference{};
  reference.vt = VT_BYREF | type;
  reference.byref = variable;
  return reference;
}

SAFEARRAY* arrayOf(const Variant& value) {
  if (!value.isArray()) throw Error(RuntimeError::TypeMismatch);
  return value.parray;
}

VARIANT elementReference(const Variant& value, std::initializer_list<LONG> indexes) {
  SAFEARRAY* array = arrayOf(value);
  if (!array || array->cDims != indexes.size()) throw Error(RuntimeError::SubscriptOutOfRange);
  void* element = nullptr;
  check(SafeArrayPtrOfIndex(array, const_cast<LONG*>(indexes.begin()), &element));
  return referenceTo(element, value.vt & VT_TYPEMASK);
}

Variant newArray(VARTYPE type, size_t count) {
  Variant array;
  SAFEARRAYBOUND bound{static_cast<ULONG>(count), 0};
  array.parray = count <= MAXLONG / sizeof(VARIANT) || type == VT_UI1 ? SafeArrayCreate(type, 1, &bound) : nullptr;
  if (!array.parray) throw Error(RuntimeError::OutOfMemory);
  array.vt = VT_ARRAY | type;
  return array;
}

}  // namespace

Variant::Variant(IDispatch* object) : VARIANT{} {
  vt = VT_DISPATCH;
  pdispVal = ComPtr<IDispatch>(object).detach();
}

Variant::Variant(const Variant& other) : VARIANT{} {
  if (other.vt <= VT_DATE) {
    static_cast<VARIANT&>(*this) = other;
  } else {
    check(VariantCopy(this, const_cast<Variant*>(&other)));
  }
}

const Variant& Variant::missing() {
  static const VARIANT marker = [] {
    VARIANT value{};
    value.vt = VT_ERROR;
    value.scode = DISP_E_PARAMNOTFOUND;
    return value;
  }();
  return view(marker);
}

Variant Variant::null() {
  Variant value;
  value.vt = VT_NULL;
  return value;
}

Variant Variant::date(DATE days) {
  Variant value(days);
  value.vt = VT_DATE;
  return value;
}

Variant Variant::unknown(IUnknown* object) {
  Variant value;
  value.vt = VT_UNKNOWN;
  value.punkVal = ComPtr<IUnknown>(object).detach();
  return value;
}

Variant Variant::array(long count) { return newArray(VT_VARIANT, count > 0 ? count : 0); }

Variant Variant::array(std::vector<Variant> elements) {
  Variant array = newArray(VT_VARIANT, elements.size());
  auto* stored = static_cast<VARIANT*>(array.parray->pvData);
  for (Variant& element : elements) *stored++ = element.detach();
  return array;
}

Variant Variant::bytes(std::span<const std::uint8_t> data) {
  Variant array = newArray(VT_UI1, data.size());
  if (!data.empty()) std::memcpy(array.parray->pvData, data.data(), data.size());
  return array;
}

Variant Variant::text(Bstr text) {
  Variant value;
  value.bstrVal = text.detach(), value.vt = VT_BSTR;
  return value;
}

bool Variant::isNothing() const {
  if (!isObject()) throw Error(RuntimeError::ObjectRequired);
  return punkVal == nullptr;
}

bool Variant::isSameObject(const Variant& other) const {
  const auto identity = [](const Variant& value) {
    return value.isNothing() ? nullptr : ComPtr<IUnknown>(value.punkVal).as<IUnknown>().get();
  };
  return identity(*this) == identity(other);
}

bool Variant::isNumeric() const {
  if (vt == VT_BSTR) {
    Variant number;
    return SUCCEEDED(VariantChangeType(&number, const_cast<Variant*>(this), 0, VT_R8));
  }
  return isEmpty() || (storedSize(vt) && !isArray() && !isObject() && vt != VT_DATE && vt != VT_ERROR);
}

VARTYPE Variant::valueType() const {
  if (vt != VT_DISPATCH || !pdispVal) return vt;
  try {
    return call(nullptr).vt;
  } catch (const Error&) {
    return vt;
  }
}

Variant Variant::value() const { return isObject() ? call(nullptr) : *this; }

Variant Variant::convertedTo(VARTYPE type) const {
  if (isNull()) throw Error(RuntimeError::InvalidUseOfNull);
  if (isObject() && isNothing()) throw Error(RuntimeError::ObjectNotSet);
  Variant converted;
  check(VariantChangeType(&converted, const_cast<Variant*>(this), VARIANT_ALPHABOOL, type));
  return converted;
}

std::wstring Variant::toText() const {
  return std::wstring(viewOf((vt == VT_BSTR ? *this : convertedTo(VT_BSTR)).bstrVal));
}

long Variant::lowerBound(unsigned dimension) const {
  LONG bound = 0;
  if (SAFEARRAY* array = arrayOf(*this); array && array->cDims) check(SafeArrayGetLBound(array, dimension, &bound));
  return bound;
}

long Variant::upperBound(unsigned dimension) const {
  LONG bound = -1;
  if (SAFEARRAY* array = arrayOf(*this); array && array->cDims) check(SafeArrayGetUBound(array, dimension, &bound));
  return bound;
}

Variant Variant::at(long index) const { return view(dereferenced(elementReference(*this, {index}))); }

Variant Variant::at(long first, long second) const {
  return view(dereferenced(elementReference(*this, {first, second})));
}

Variant Variant::referenceAt(long index) const { return view(elementReference(*this, {index})); }

void Variant::setAt(long index, const Variant& element) const {
  storeThrough(elementReference(*this, {index}), element);
}

std::span<const std::uint8_t> Variant::byteSpan() const {
  if (vt != (VT_ARRAY | VT_UI1)) throw Error(RuntimeError::TypeMismatch);
  if (!parray || parray->cDims != 1) throw Error(RuntimeError::SubscriptOutOfRange);
  return {static_cast<const std::uint8_t*>(parray->pvData), parray->rgsabound[0].cElements};
}

Variant byReference(const Variant& value) {
  return Variant::view(referenceTo(const_cast<Variant*>(&value), VT_VARIANT));
}

Variant typedReference(const Variant& value) {
  return Variant::view(referenceTo(contentOf(const_cast<Variant&>(value), value.vt), value.vt));
}

VARIANT dereferenced(const VARIANT& value) {
  if (!(value.vt & VT_BYREF)) return value;
  if (!value.byref) throw Error(RuntimeError::InvalidCall);
  const VARTYPE type = value.vt & ~VT_BYREF;
  if (type == VT_VARIANT) return dereferenced(*value.pvarVal);
  if (!storedSize(type)) throw Error(RuntimeError::TypeMismatch);
  VARIANT direct{};
  std::memcpy(contentOf(direct, type), value.byref, storedSize(type));
  direct.vt = type;
  return direct;
}

void storeThrough(const VARIANT& reference, const Variant& value) {
  if (!(reference.vt & VT_BYREF)) return;
  const VARTYPE type = reference.vt & ~VT_BYREF;
  if (type != VT_VARIANT) {
    Variant converted = value.convertedTo(type);
    Variant previous;
    static_cast<VARIANT&>(previous) = dereferenced(reference);
    VARIANT owned = converted.detach();
    std::memcpy(reference.byref, contentOf(owned, type), storedSize(type));
  } else if (reference.pvarVal->vt & VT_BYREF) {
    storeThrough(*reference.pvarVal, value);
  } else {
    static_cast<Variant&>(*reference.pvarVal) = value;
  }
}

}  // namespace automation
