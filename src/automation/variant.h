#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "automation/com_ptr.h"
#include "automation/error.h"
#include "automation/text.h"

namespace automation {

class Lent;
using Values = std::initializer_list<Lent>;

// Owns an automation value. An `int` is the 32-bit integer; write `1_i2` for the 16-bit one.
class Variant : public VARIANT {
 public:
  Variant() : VARIANT{} { vt = VT_EMPTY; }  // by name too, for readers that do not follow the union
  Variant(bool value) : VARIANT{} { vt = VT_BOOL, boolVal = value ? VARIANT_TRUE : VARIANT_FALSE; }
  Variant(short value) : VARIANT{} { vt = VT_I2, iVal = value; }
  Variant(long value) : VARIANT{} { vt = VT_I4, lVal = value; }
  Variant(int value) : Variant(static_cast<long>(value)) {}
  Variant(unsigned bits) : Variant(static_cast<long>(bits)) {}
  Variant(double value) : VARIANT{} { vt = VT_R8, dblVal = value; }
  Variant(std::wstring_view text) : VARIANT{} { bstrVal = Bstr(text).detach(), vt = VT_BSTR; }
  Variant(const std::wstring& text) : Variant(std::wstring_view(text)) {}
  Variant(const wchar_t* text) : Variant(std::wstring_view(text)) {}
  Variant(const char* utf8) : Variant(widen(utf8)) {}
  Variant(IDispatch* object);
  Variant(const void*) = delete;  // would become a Boolean
  template <std::derived_from<IDispatch> T>
  Variant(const ComPtr<T>& object) : Variant(static_cast<IDispatch*>(object.get())) {}

  Variant(const Variant& other);
  Variant(Variant&& other) noexcept : VARIANT(other.detach()) {}
  Variant& operator=(Variant other) noexcept {
    std::swap<VARIANT>(*this, other);
    return *this;
  }
  ~Variant() {
    if (vt > VT_DATE) VariantClear(this);
  }

  static const Variant& missing();  // an omitted optional argument
  static Variant null();
  static Variant nothing() { return static_cast<IDispatch*>(nullptr); }
  static Variant date(DATE value);
  static Variant unknown(IUnknown* object);
  static Variant array(long count);  // of Empty values, from index 0
  static Variant array(std::vector<Variant> elements);
  static Variant bytes(std::span<const std::uint8_t> data);
  static Variant text(Bstr text);

  // Someone else's value, seen as a Variant.
  static const Variant& view(const VARIANT& value) { return static_cast<const Variant&>(value); }
  VARIANT detach() { return std::exchange<VARIANT>(*this, {}); }
  VARIANT* put() { return &(*this = Variant()); }

  bool isEmpty() const { return vt == VT_EMPTY; }
  bool isNull() const { return vt == VT_NULL; }
  bool isMissing() const { return vt == VT_ERROR && scode == DISP_E_PARAMNOTFOUND; }
  bool isArray() const { return (vt & VT_ARRAY) != 0; }
  bool isObject() const { return vt == VT_DISPATCH || vt == VT_UNKNOWN; }
  bool isNothing() const;                   // an error for a value that is no object reference
  bool isSameObject(const Variant&) const;  // identity
  bool isNumeric() const;                   // of a numeric type, or text that reads as a number
  VARTYPE valueType() const;                // for an object, the type of its default value if it has one

  // The runtime's conversions: halves round to even, and what does not convert raises the runtime's error.
  Variant convertedTo(VARTYPE type) const;
  bool toBool() const { return convertedTo(VT_BOOL).boolVal != VARIANT_FALSE; }
  short toShort() const { return convertedTo(VT_I2).iVal; }
  long toLong() const { return vt == VT_I4 ? lVal : convertedTo(VT_I4).lVal; }
  double toDouble() const { return vt == VT_R8 ? dblVal : convertedTo(VT_R8).dblVal; }
  std::wstring toText() const;
  bool isTrue() const { return !isNull() && toBool(); }  // as a condition, where Null is false
  Variant value() const;                                 // an object's default value, or else a copy

  // Arrays of any element type.
  long lowerBound(unsigned dimension = 1) const;
  long upperBound(unsigned dimension = 1) const;  // -1 for an array that was never sized
  Variant at(long index) const;
  Variant at(long first, long second) const;
  Variant referenceAt(long index) const;                 // to pass an element by reference
  void setAt(long index, const Variant& element) const;  // const: the elements are not part of this value
  std::span<const std::uint8_t> byteSpan() const;        // of a byte array

  // Visits an array's elements in storage order, or an object's through its enumerator, until `visit` says false.
  void forEach(const std::function<bool(const Variant&)>& visit) const;

  // Members of an object by name. A null name stands for the default member.
  ComPtr<IDispatch> object() const;  // raises the runtime's error for Nothing and for what is no object
  Variant call(const char* name, Values arguments = {}) const;
  Variant call(const char* name, std::span<const VARIANT> arguments) const;
  void run(const char* name, Values arguments = {}) const;       // asks for no result
  void assign(const char* name, Values indexesThenValue) const;  // property let
  Variant item(Lent key) const;
};
static_assert(sizeof(Variant) == sizeof(VARIANT));

constexpr short operator""_i2(unsigned long long value) { return static_cast<short>(value); }

// An argument for the length of one call: a Variant is borrowed, so that no array or text is copied.
class Lent {
 public:
  Lent(const Variant& value) : borrowed_(&value) {}
  template <class T, class = std::enable_if_t<!std::is_base_of_v<Variant, T> && std::is_convertible_v<T, Variant>>>
  Lent(T value) : own_(value) {}
  const Variant& get() const { return borrowed_ ? *borrowed_ : own_; }

 private:
  const Variant* borrowed_ = nullptr;
  Variant own_;
};

// A reference to `value`, to pass it by reference; it owns nothing.
Variant byReference(const Variant& value);
// The same for the content of `value`: a reference to a Boolean, an array, and so on.
Variant typedReference(const Variant& value);

// The value behind any references, sharing its text, array or object with the original.
VARIANT dereferenced(const VARIANT& value);
// Stores `value` in the variable that `reference` refers to; does nothing for an argument passed by value.
void storeThrough(const VARIANT& reference, const Variant& value);

// IDispatch::Invoke with its failures as exceptions. The arguments stand in Invoke's order, last first.
void invoke(IDispatch& object, DISPID member, WORD kind, std::span<VARIANT> reversedArguments, VARIANT* result);
DISPID memberId(IDispatch& object, const char* name);

Variant createObject(const wchar_t* programmaticId);

}  // namespace automation
