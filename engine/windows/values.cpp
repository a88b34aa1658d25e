/*
 * Converts automation values to the engine's and back. valueOf follows references, then chooses by
 * type: simple values are converted at once, while arrays and collections become sequences whose
 * elements go through valueOf again when asked for, so nesting needs no code of its own. An
 * array's sequence points into the caller's memory, whereas a collection's elements are gathered
 * up front and held. variantOf goes the other way and builds new arrays, converting lists within
 * lists by calling itself.
 */
#include "windows/values.h"

#include "core/error.h"
#include "core/limits.h"
#include "data/calendar.h"

namespace vizire {
namespace {

using automation::Variant;

// The whole part counts days from 30 December 1899, in either direction; the fraction always counts forwards.
double chartTimeOf(DATE date) {
  // For -1.25 the whole part is -1, which is 29 December 1899, and the fraction 0.25 adds 21600
  // seconds, giving 06:00 on that day. Rounding to milliseconds removes the noise of the binary
  // fraction.
  const double days = std::trunc(date);
  return chartTime(1899, 12, 30 + days) + std::round(std::abs(date - days) * secondsPerDay * 1000) / 1000;
}

// An array of any element type, bounds and dimensions, in storage order.
class ArrayElements : public Sequence {
 public:
  // The size starts as 1, or as 0 for a null array or one without dimensions, and is multiplied by
  // each bound: 3 by 4 gives 12.
  ArrayElements(const SAFEARRAY* array, VARTYPE type) : array_(array), type_(type), size_(array && array->cDims) {
    for (USHORT i = 0; size_ && i < array->cDims; ++i) size_ *= (array->rgsabound + i)->cElements;
  }

  std::size_t size() const override { return size_; }

  Value at(std::size_t index) const override {
    // The element is passed as a reference into the array, so nothing is copied and nothing needs
    // clearing. The index is not checked here.
    VARIANT element{};
    element.vt = VT_BYREF | type_;
    element.byref = static_cast<char*>(array_->pvData) + index * array_->cbElements;
    return valueOf(element);
  }

  // Copies numbers in bulk from first onwards and returns the index of the first element it did
  // not copy. For variants holding 1.5, 2, a text and 4, it writes two numbers and returns 2.
  std::size_t copyNumbers(std::size_t first, double* numbers) const override {
    if (type_ == VT_R8) return copyAll<double>(first, numbers);
    if (type_ == VT_I4) return copyAll<LONG>(first, numbers);
    if (type_ != VT_VARIANT) return first;
    for (const auto* elements = static_cast<const VARIANT*>(array_->pvData); first < size_; ++first) {
      switch (const VARIANT& element = elements[first]; element.vt) {
        case VT_R8: numbers[first] = element.dblVal; break;
        case VT_I4: numbers[first] = element.lVal; break;
        case VT_I2: numbers[first] = element.iVal; break;
        // Dates, booleans and the like stop the copying too, since at gives them kinds that a bare
        // double would lose.
        default: return first;
      }
    }
    return first;
  }

 private:
  template <class Element>
  std::size_t copyAll(std::size_t first, double* numbers) const {
    const auto* elements = static_cast<const Element*>(array_->pvData);
    std::copy(elements + first, elements + size_, numbers + first);
    return size_;
  }

  const SAFEARRAY* array_;
  VARTYPE type_;
  std::size_t size_;
};

// What an enumeration yielded.
class CollectedElements : public Sequence {
 public:
  explicit CollectedElements(const Variant& collection) {
    collection.forEach([&](const Variant& element) {
      elements_.push_back(element);
      // The answer turns false only with the element that passes the limit, so a collection that
      // is too long is not mistaken for one of exactly that length.
      return elements_.size() <= limits::seriesLength;
    });
  }
  std::size_t size() const override { return elements_.size(); }
  Value at(std::size_t index) const override { return valueOf(elements_[index]); }

 private:
  std::vector<Variant> elements_;
};

// An object stands for its elements, or else for its handle, or else for its default value.
Value valueOfObject(const Variant& object) {
  if (object.isNothing()) return {};
  try {
    return Value(std::make_shared<CollectedElements>(object));
  } catch (const automation::Error& error) {
    // Only an object that is no collection goes on to the properties below; an error from within
    // an enumeration reaches the caller.
    if (error.status != statusOf(automation::RuntimeError::NotACollection)) throw;
  }
  // The cast gives both entries one type, without which the list's type could not be deduced.
  for (const char* property : {"ptr", static_cast<const char*>(nullptr)}) {
    try {
      // An object here could lead back to this function without end, and an array would be read in
      // place after its owner, value, is gone, so both are passed over.
      if (const Variant value = object.call(property); !value.isObject() && !value.isArray()) return valueOf(value);
    } catch (const automation::Error&) {
    }
  }
  return Value(Value::Kind::Unusable);
}

}  // namespace

Value valueOf(const VARIANT& argument) {
  const VARIANT direct = automation::dereferenced(argument);
  const Variant& value = Variant::view(direct);
  // This comes before the switch because the array flag is part of vt: an array of doubles has
  // 0x2005, and the mask leaves 0x0005, the type of its elements.
  if (value.isArray()) return Value(std::make_shared<ArrayElements>(value.parray, value.vt & VT_TYPEMASK));
  switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL: return {};
    case VT_ERROR: return Value(value.isMissing() ? Value::Kind::Missing : Value::Kind::Unusable);
    case VT_BOOL: return value.boolVal != VARIANT_FALSE;
    case VT_I2: return Value(Value::Kind::Short, value.iVal);
    case VT_I4: return static_cast<int>(value.lVal);
    case VT_R4: return Value(Value::Kind::Real, value.fltVal);
    case VT_DATE: return Value(Value::Kind::Time, chartTimeOf(value.dblVal));
    case VT_BSTR: return automation::narrow(automation::viewOf(value.bstrVal));
    case VT_DISPATCH:
    case VT_UNKNOWN: return valueOfObject(value);
    default: return value.isNumeric() ? Value(Value::Kind::Real, value.toDouble()) : Value(Value::Kind::Unusable);
  }
}

Variant variantOf(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Boolean: return value.number() != 0;
    case Value::Kind::Short: return static_cast<short>(value.number());
    case Value::Kind::Integer: return static_cast<long>(value.number());
    case Value::Kind::Real:
    // A time leaves as the plain number of chart time, in seconds, and not as an automation date,
    // so it does not come back through valueOf as a time.
    case Value::Kind::Time: return value.number();
    case Value::Kind::Text: return Variant::text(automation::Bstr::ofUtf8(value.text()));
    case Value::Kind::Binary: return Variant::bytes(value.bytes());
    case Value::Kind::List: {
      const Sequence& list = value.list();
      Variant array = Variant::array(static_cast<long>(list.size()));
      auto* elements = static_cast<VARIANT*>(array.parray->pvData);
      // detach hands each element over to the array; otherwise the temporary would free what the
      // array still refers to.
      for (std::size_t i = 0; i < list.size(); ++i) elements[i] = variantOf(list.at(i)).detach();
      return array;
    }
    default: return {};
  }
}

}  // namespace vizire
