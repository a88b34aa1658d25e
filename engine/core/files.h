#pragma once

#include "core/value.h"

namespace vizire {

// A relative name is tried in each folder of the search path (separated by semicolons), then as it is.
std::optional<Bytes> readFile(const std::string& name, std::string_view searchPath = {});

// Whole or not at all: an existing file stays as it was on failure.
bool writeFile(const std::string& name, const Bytes& content);

// In lower case, without the point.
std::string extensionOf(std::string_view name);

}  // namespace vizire
