#include "core/request_table.h"

namespace vizire {

void RequestTable::Class::add(std::string_view signature, std::size_t parameterCount, bool takesObject,
                              Value (*answer)(Invocation&), bool changesCharts) {
  const std::size_t open = signature.find('(');
  const std::string name = prefix_ + std::string(signature.substr(0, open));
  const auto listed = split(signature.substr(open + 1, signature.size() - open - 2), ',');
  Texts parameters(listed.begin(), listed.end());
  if (takesObject) parameters.insert(parameters.begin(), "handle");
  if (parameterCount != parameters.size()) throw std::logic_error(name + " does not match its function");
  if (!table_.requests_.try_emplace(name, Request{std::move(parameters), answer, changesCharts}).second) {
    throw std::logic_error(name + " is bound twice");
  }
}

Value RequestTable::answer(const std::string& name, std::span<const Value> values) const {
  try {
    const auto found = requests_.find(name);
    require(found != requests_.end(), "there is no such request");
    const Request& request = found->second;
    require(values.size() <= request.parameters.size(), "too many arguments");

    // Afterwards, even on failure: a setter may itself have asked for a layout before it changed anything.
    struct Change {
      bool isMade;
      ~Change() {
        if (isMade) Session::current().advanceRevision();
      }
    } const change{request.changesCharts};
    Invocation invocation(values, request.parameters);
    return request.answer(invocation);
  } catch (const Error& error) {
    fail(name + ": " + error.what());
  }
}

}  // namespace vizire
