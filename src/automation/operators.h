// The automation runtime's operators, so that a formula on Variants reads like one.
#pragma once

#include "automation/variant.h"

namespace automation {

Variant operator+(const Variant& left, const Variant& right);
Variant operator-(const Variant& left, const Variant& right);
Variant operator*(const Variant& left, const Variant& right);
Variant operator/(const Variant& left, const Variant& right);
Variant operator-(const Variant& value);

// On 32-bit integers.
Variant operator%(const Variant& left, const Variant& right);
Variant operator&(const Variant& left, const Variant& right);
Variant operator|(const Variant& left, const Variant& right);

// Every comparison with Null is false, != included.
bool operator==(const Variant& left, const Variant& right);
bool operator!=(const Variant& left, const Variant& right);
bool operator<(const Variant& left, const Variant& right);
bool operator<=(const Variant& left, const Variant& right);
bool operator>(const Variant& left, const Variant& right);
bool operator>=(const Variant& left, const Variant& right);

// The largest whole number not above the value.
Variant Int(const Variant& value);

// The values as text, joined; Null counts as empty.
Variant concatenate(Values parts);

}  // namespace automation
