#include "automation/operators.h"

namespace automation {
namespace {

// An operand as the runtime takes it: an object stands for its default value.
class Operand {
 public:
  explicit Operand(const Variant& value) : value_(const_cast<Variant*>(&value)) {
    if (value.isObject()) value_ = &(own_ = value.value());
    if (value_->isArray() || value_->vt == VT_ERROR) throw Error(RuntimeError::TypeMismatch);
  }
  operator VARIANT*() const { return value_; }

 private:
  Variant own_;
  Variant* value_;
};

template <class Operation, class... Operands>
Variant apply(Operation operation, const Operands&... operands) {
  Variant result;
  check(operation(Operand(operands)..., &result));
  return result;
}

HRESULT compare(const Variant& left, const Variant& right) {
  const HRESULT order = VarCmp(Operand(left), Operand(right), LOCALE_USER_DEFAULT, 0);
  check(order);
  return order;
}

}  // namespace

Variant operator+(const Variant& left, const Variant& right) { return apply(VarAdd, left, right); }
Variant operator-(const Variant& left, const Variant& right) { return apply(VarSub, left, right); }
Variant operator*(const Variant& left, const Variant& right) { return apply(VarMul, left, right); }
Variant operator/(const Variant& left, const Variant& right) { return apply(VarDiv, left, right); }
Variant operator-(const Variant& value) { return apply(VarNeg, value); }
Variant Int(const Variant& value) { return apply(VarInt, value); }

Variant operator%(const Variant& left, const Variant& right) {
  if (left.isNull() || right.isNull()) return Variant::null();
  const long long dividend = left.toLong(), divisor = right.toLong();
  if (divisor == 0) throw Error(RuntimeError::DivisionByZero);
  return static_cast<long>(dividend % divisor);
}

Variant operator&(const Variant& left, const Variant& right) {
  return left.isNull() || right.isNull() ? Variant::null() : Variant(left.toLong() & right.toLong());
}

Variant operator|(const Variant& left, const Variant& right) {
  return left.isNull() || right.isNull() ? Variant::null() : Variant(left.toLong() | right.toLong());
}

bool operator==(const Variant& left, const Variant& right) { return compare(left, right) == VARCMP_EQ; }
bool operator<(const Variant& left, const Variant& right) { return compare(left, right) == VARCMP_LT; }
bool operator>(const Variant& left, const Variant& right) { return compare(left, right) == VARCMP_GT; }
bool operator>=(const Variant& left, const Variant& right) { return right <= left; }

bool operator!=(const Variant& left, const Variant& right) {
  const HRESULT order = compare(left, right);
  return order == VARCMP_LT || order == VARCMP_GT;
}

bool operator<=(const Variant& left, const Variant& right) {
  const HRESULT order = compare(left, right);
  return order == VARCMP_LT || order == VARCMP_EQ;
}

Variant concatenate(Values parts) {
  std::wstring text;
  for (const Lent& part : parts) {
    if (!part.get().isNull()) text += part.get().toText();
  }
  return text;
}

}  // namespace automation
