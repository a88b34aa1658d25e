/*
 * Turns vectors of values or numbers into list values.
 */
#include "core/value.h"

namespace vizire {
namespace {

// Owns its elements, so it does not depend on a caller's array as an in-place sequence does.
template <class Element>
class OwnedList : public Sequence {
 public:
  explicit OwnedList(std::vector<Element> elements) : elements_(std::move(elements)) {}
  std::size_t size() const override { return elements_.size(); }
  // Numbers are converted here, and infinite ones become noValue.
  Value at(std::size_t index) const override { return elements_[index]; }

 private:
  std::vector<Element> elements_;
};

}  // namespace

Value::Value(std::vector<Value> elements) : Value(std::make_shared<OwnedList<Value>>(std::move(elements))) {}
Value::Value(Series numbers) : Value(std::make_shared<OwnedList<double>>(std::move(numbers))) {}

}  // namespace vizire
