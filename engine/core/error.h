#pragma once

#include <stdexcept>
#include <string>

namespace vizire {

// A request that cannot be carried out. The request table puts the request's name in front of the message.
struct Error : std::runtime_error {
  using runtime_error::runtime_error;
};

[[noreturn]] inline void fail(const std::string& message) { throw Error(message); }

inline void require(bool condition, const char* message) {
  if (!condition) throw Error(message);
}

}  // namespace vizire
