#pragma once

#include <cstdint>
#include <memory>

#include "core/color.h"
#include "core/numbers.h"

namespace vizire {

using Bytes = std::vector<std::uint8_t>;

class Value;

// The elements of a list. One that stands for a caller's array reads it in place, and is valid during the request only.
class Sequence {
 public:
  virtual ~Sequence() = default;
  virtual std::size_t size() const = 0;
  virtual Value at(std::size_t index) const = 0;
  // A short cut: copies plain numbers into `numbers`, from `first` on, and returns the index at which it stopped.
  virtual std::size_t copyNumbers(std::size_t first, double* /*numbers*/) const { return first; }
};

// An argument or the result of a request.
class Value {
 public:
  enum class Kind : std::uint8_t {
    Missing,  // an omitted argument
    Empty,    // or Null
    Boolean,
    Short,
    Integer,
    Real,
    Time,  // a date; the number is its chart time
    Text,
    List,
    Binary,    // results only
    Unusable,  // something of the caller's that stands for no value
  };

  Value() = default;
  explicit Value(Kind kind, double number = 0) : kind_(kind), number_(number) {}
  Value(bool value) : Value(Kind::Boolean, value ? -1 : 0) {}
  Value(int value) : Value(Kind::Integer, value) {}
  Value(double value) : Value(Kind::Real, std::isfinite(value) ? value : noValue) {}
  Value(Color color) : Value(static_cast<int>(color.bits)) {}
  Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
  Value(const char* text) : Value(std::string(text)) {}
  Value(std::shared_ptr<const Sequence> list) : kind_(Kind::List), shared_(std::move(list)) {}
  Value(std::vector<Value> elements);
  Value(Series numbers);
  Value(Bytes bytes) : kind_(Kind::Binary), shared_(std::make_shared<Bytes>(std::move(bytes))) {}

  Kind kind() const { return kind_; }
  bool isAbsent() const { return kind_ <= Kind::Empty; }
  bool isNumber() const { return kind_ >= Kind::Boolean && kind_ <= Kind::Time; }
  bool isText() const { return kind_ == Kind::Text; }
  bool isList() const { return kind_ == Kind::List; }

  double number() const { return number_; }
  const std::string& text() const { return text_; }
  const Sequence& list() const { return *static_cast<const Sequence*>(shared_.get()); }
  const Bytes& bytes() const { return *static_cast<const Bytes*>(shared_.get()); }

 private:
  Kind kind_ = Kind::Empty;
  double number_ = 0;
  std::string text_;
  std::shared_ptr<const void> shared_;
};

}  // namespace vizire
