// From a request's values to the parameter types of the function that answers it.
#pragma once

#include <optional>
#include <span>

#include "core/error.h"
#include "core/geometry.h"
#include "core/session.h"
#include "core/strings.h"

namespace vizire {

// As a parameter, std::optional<T> is empty for an omitted, Empty or Null argument and for the values that leave the
// choice to the engine: NoValue, 0x80000001, "skip}", and for a colour -1. OrAuto<T> is empty for any -1 as well.
template <class T>
struct OrAuto : std::optional<T> {
  using std::optional<T>::optional;
};

// A number that may be a gap.
struct Datum {
  double value;
};

// One argument, or an element of one. Take it as a parameter to choose a meaning by its kind.
class Argument {
 public:
  // `target` leads to the root of the object that the request is about, once that is known.
  Argument(const Value& value, std::string_view name, Root** target) : value_(value), name_(name), target_(target) {}

  const Value& value() const { return value_; }
  bool leavesChoice() const;
  bool isMinusOne() const;
  bool isNumeric() const;  // a number, or text that reads as one

  double number() const;  // finite
  double datum() const;
  int integer() const;
  bool boolean() const;
  std::string text() const;       // within the limits of a text that is laid out
  std::string wholeText() const;  // a document, such as an image map, that is read rather than laid out
  Color color() const;            // the target keeps a special colour's owner alive

  // An absent argument is an empty list, and a single value a list of one.
  std::size_t size() const;
  Argument operator[](std::size_t index) const;
  Series series() const;
  Texts texts() const;
  Colors colors() const;

  bool isAbsentObject() const;
  Session::Located locate() const;
  template <class T>
  T& object() const {
    T* const object = dynamic_cast<T*>(locate().object);
    if (!object) reject("is the handle of another kind of object");
    return *object;
  }

  [[noreturn]] void reject(std::string_view reason) const;

 private:
  Value value_;
  std::string_view name_;
  Root** target_;
  std::optional<std::size_t> index_;
};

// Specialise this to give a parameter type of your own its conversion and its errors.
template <class T>
struct FromArgument;

template <class T, T (Argument::*convert)() const>
struct ConvertedBy {
  static T from(const Argument& argument) { return (argument.*convert)(); }
};

template <>
struct FromArgument<double> : ConvertedBy<double, &Argument::number> {};
template <>
struct FromArgument<int> : ConvertedBy<int, &Argument::integer> {};
template <>
struct FromArgument<bool> : ConvertedBy<bool, &Argument::boolean> {};
template <>
struct FromArgument<std::string> : ConvertedBy<std::string, &Argument::text> {};
template <>
struct FromArgument<Color> : ConvertedBy<Color, &Argument::color> {};
template <>
struct FromArgument<Series> : ConvertedBy<Series, &Argument::series> {};
template <>
struct FromArgument<Texts> : ConvertedBy<Texts, &Argument::texts> {};
template <>
struct FromArgument<Colors> : ConvertedBy<Colors, &Argument::colors> {};

// A document that a request reads whole, such as an image map, with limits of its own.
struct WholeText {
  std::string text;
};
template <>
struct FromArgument<WholeText> {
  static WholeText from(const Argument& argument) { return {argument.wholeText()}; }
};

template <>
struct FromArgument<Datum> {
  static Datum from(const Argument& argument) { return {argument.datum()}; }
};

template <>
struct FromArgument<Argument> {
  static Argument from(const Argument& argument) { return argument; }
};

template <class T>
struct FromArgument<std::optional<T>> {
  static std::optional<T> from(const Argument& argument) {
    if (argument.leavesChoice() || (std::is_same_v<T, Color> && argument.isMinusOne())) return std::nullopt;
    return FromArgument<T>::from(argument);
  }
};

template <class T>
struct FromArgument<OrAuto<T>> {
  static OrAuto<T> from(const Argument& argument) {
    if (argument.leavesChoice() || argument.isMinusOne()) return std::nullopt;
    return FromArgument<T>::from(argument);
  }
};

// An object is taken as T&, or as T* where it may be absent.
template <std::derived_from<Object> T>
struct FromArgument<T> {
  static T& from(const Argument& argument) { return argument.object<T>(); }
};

template <class T>
struct FromArgument<T*> {
  static T* from(const Argument& argument) { return argument.isAbsentObject() ? nullptr : &argument.object<T>(); }
};

// An enumeration whose values run without a hole: `template <> struct FromArgument<E> : Enumerated<E::A, E::Z> {};`
template <auto first, auto last>
struct Enumerated {
  static auto from(const Argument& argument) {
    const int code = argument.integer(), low = static_cast<int>(first), high = static_cast<int>(last);
    if (code < low || code > high)
      argument.reject("is not one of " + std::to_string(low) + " to " + std::to_string(high));
    return static_cast<decltype(first)>(code);
  }
};

// The four codes beyond the keypad's count as the corners that they are named after.
template <>
struct FromArgument<Alignment> {
  static Alignment from(const Argument& argument);
};

// A width or a distance: not negative, and no longer than a picture can be.
struct Length {
  operator double() const { return pixels; }
  double pixels;
};

template <>
struct FromArgument<Length> {
  static Length from(const Argument& argument);
};

// The depth of a 3-D effect: not negative, and within the limit.
struct Depth {
  operator double() const { return pixels; }
  double pixels;
};

template <>
struct FromArgument<Depth> {
  static Depth from(const Argument& argument);
};

// Element number `index` of `count`, or an error that names the parameter.
std::size_t checkedIndex(int index, std::size_t count, const char* name);

// Overwrites a setting unless the argument left it as it is.
template <class Setting, class T>
void update(Setting& setting, const std::optional<T>& value) {
  if (value) setting = *value;
}

}  // namespace vizire
