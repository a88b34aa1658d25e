#include "support/engine_support.h"

Value ask(const std::string& name, const List& values) { return requestTable().answer(name, values); }

std::string errorOf(const std::function<void()>& action) {
  try {
    action();
    return {};
  } catch (const Error& error) {
    return error.what();
  }
}

Series numbersOf(const Value& list) {
  Series numbers;
  for (size_t i = 0; i < list.list().size(); ++i) numbers.push_back(list.list().at(i).number());
  return numbers;
}

Value Handle::operator()(const std::string& request, List values) const {
  values.insert(values.begin(), value);
  return ask(request, values);
}
