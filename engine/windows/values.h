// Between automation values and the engine's.
#pragma once

#include "automation/variant.h"
#include "core/value.h"

namespace vizire {

// An array is read in place, so the result must not outlive the argument.
Value valueOf(const VARIANT& argument);
automation::Variant variantOf(const Value& value);

}  // namespace vizire
