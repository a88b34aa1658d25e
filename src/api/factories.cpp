#include "api/root.h"

namespace zintaro {
namespace {

Variant makeDbTable(Call& call) {
  const ComPtr<Object> table = dbTableClass().create();
  table->callOwn("Init", {call.asPassed(0), call.asPassed(1), call.asPassed(2)});
  return table->dispatch();
}

}  // namespace

const Family& factoryMembers() {
  static const Family family(nullptr, {
                                          function("DBTable", {"rs", {"indexCol", -1}, {"noOfRecords", 0}},
                                                   "Reads a record set into a table of columns; see DBTable.Init.")
                                              .computedBy(makeDbTable),
                                      });
  return family;
}

}  // namespace zintaro
