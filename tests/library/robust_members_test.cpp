// Every public member of every class, called through its dispatch interface with values of the wrong type, objects
// that are Nothing, and too few or too many arguments: each call ends in a result or an error, never in a fault.
#include <filesystem>

#include "server/catalog.h"
#include "support/library_support.h"
#include "typelib/object.h"

using namespace zintaro;
using Members = WithRealEngine;

namespace {

WORD invokeKind(MemberKind kind) {
  switch (kind) {
    case MemberKind::Let: return DISPATCH_PROPERTYPUT;
    case MemberKind::Set: return DISPATCH_PROPERTYPUTREF;
    case MemberKind::Get: return DISPATCH_PROPERTYGET | DISPATCH_METHOD;
    default: return DISPATCH_METHOD;
  }
}

// Invoke with the arguments in their written order; answers the status. The result is dropped.
HRESULT callWith(IDispatch& object, const Slot& slot, std::vector<Variant> arguments) {
  std::reverse(arguments.begin(), arguments.end());
  DISPID put = DISPID_PROPERTYPUT;
  const bool isPut = slot.kind == MemberKind::Let || slot.kind == MemberKind::Set;
  DISPPARAMS parameters{arguments.data(), isPut ? &put : nullptr, static_cast<UINT>(arguments.size()),
                        isPut && !arguments.empty() ? 1u : 0u};
  Variant result;
  EXCEPINFO exception{};
  UINT wrongArgument = 0;
  const HRESULT status =
      object.Invoke(slot.id, IID_NULL, 0, invokeKind(slot.kind), &parameters, result.put(), &exception, &wrongArgument);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  return status;
}

// Runs every wrong call on every slot of `object`, and answers how many were made.
int callWrongly(IDispatch& object, const ClassInfo& info, const std::vector<Variant>& wrongValues) {
  int calls = 0;
  for (const Slot& slot : info.slots()) {
    SCOPED_TRACE(std::string(info.name()) + "." + slot.member->name);
    const size_t count = slot.parameters.size();
    std::vector<std::vector<Variant>> cases = {
        {}, std::vector<Variant>(count + 1, Variant(1_i2)), std::vector<Variant>(maxArguments + 2, Variant(1_i2))};
    for (const Variant& wrong : wrongValues) cases.emplace_back(count, wrong);
    for (size_t i = 0; i < count; ++i) {
      cases.emplace_back(count, Variant(1_i2));
      cases.back()[i] = Variant::nothing();
    }
    for (const std::vector<Variant>& arguments : cases) {
      const HRESULT status = callWith(object, slot, arguments);
      // A fault would end the program. An internal error is an exception that none of ours meant.
      for (const HRESULT wrong : {E_UNEXPECTED, E_POINTER, statusOf(RuntimeError::Internal), E_OUTOFMEMORY})
        EXPECT_NE(status, wrong) << arguments.size() << " arguments";
      ++calls;
    }
  }
  return calls;
}

}  // namespace

TEST_F(Members, WrongCallsEndInAResultOrAnError) {
  namespace fs = std::filesystem;
  const fs::path home = fs::current_path(), scratch = fs::temp_directory_path() / "zintaro-wrong-calls";
  fs::create_directories(scratch);
  fs::current_path(scratch);

  const Variant engine = createObject(L"Vizire.Zintaro"), chart = api.call("XYChart", {200, 100});
  const Variant handle = chart.call("ptr"), layer = chart.call("addBarLayer", {arrayOf({1, 2, 3})});
  const std::vector<Variant> wrongValues = {
      Variant::nothing(),
      Variant::null(),
      Variant(),
      omitted,
      Variant(L"x"),
      Variant(1e308),
      Variant(-2147483647 - 1),
      Variant::date(-700000),
      api,
      layer,
      arrayOf({api, Variant::nothing(), L"x", Variant::null()}),
      Variant::array(0),
      byReference(api),
      Variant::unknown(nullptr),
  };

  int calls = 0;
  for (ClassRef declared : allClasses()) {
    const ClassInfo& info = declared();
    // Unbound, as a wrapper is before Init; then bound to a live chart, which most classes are not.
    for (const bool isBound : {false, true}) {
      if (std::string_view(info.name()) == "API") {
        calls += callWrongly(*api.pdispVal, info, wrongValues);
        break;
      }
      const ComPtr<Object> object = info.create();
      // A class whose Init wants more than an engine and a handle stays unbound.
      if (isBound) errorOf([&] { Variant(object->dispatch()).run("Init", {engine, handle}); });
      calls += callWrongly(*object->dispatch(), info, wrongValues);
    }
  }
  EXPECT_GT(calls, 50'000);

  // The engine still answers rightly.
  EXPECT_EQ(api.call("XYChart", {300, 200}).call("getWidth"), Variant(300));
  fs::current_path(home);
  fs::remove_all(scratch);
}
