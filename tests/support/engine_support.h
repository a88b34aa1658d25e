#pragma once

#include <gtest/gtest.h>

#include "engine.h"

using namespace vizire;

inline const Value omitted(Value::Kind::Missing);
using List = std::vector<Value>;

// Sends a request as the library would. Omitted trailing values are missing, not the library's defaults.
Value ask(const std::string& name, const List& values = {});

// The message of the error that the action ends in; empty if there is none.
std::string errorOf(const std::function<void()>& action);

Series numbersOf(const Value& list);

// An engine object, to send requests about.
struct Handle {
  Value operator()(const std::string& request, List values = {}) const;
  double number(const std::string& request, List values = {}) const { return (*this)(request, values).number(); }
  std::string text(const std::string& request, List values = {}) const { return (*this)(request, values).text(); }
  Handle part(const std::string& request, List values = {}) const { return {(*this)(request, values)}; }
  operator Value() const { return value; }

  Value value;
};

inline Handle create(const std::string& className, const List& values = {}) {
  return {ask(className + ".create", values)};
}

class EngineTest : public testing::Test {
 protected:
  std::shared_ptr<Session> session = Session::join();
};
