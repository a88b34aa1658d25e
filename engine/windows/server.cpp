// The engine as a COM server: one class with one member, callMethod(name, values...).
#include "automation/server.h"

#include "automation/floating_point.h"
#include "automation/late_bound_object.h"
#include "engine.h"
#include "windows/values.h"

namespace vizire {
namespace {

using automation::Variant;

constexpr wchar_t programmaticId[] = L"Vizire.Zintaro";

class Instance : public automation::LateBoundObject {
 public:
  Instance() { addMember("callMethod", callMethod); }

 private:
  static void callMethod(const Arguments& arguments, Variant* result) try {
    const automation::HostFloatingPoint floatingPoint;
    // A call without arguments gets an empty Value here, so it ends in the error below and the
    // subtraction for reserve cannot wrap.
    const Value name = arguments.size() ? valueOf(arguments.asPassed(0)) : Value();
    require(name.isText(), "callMethod: the first argument is not the name of a request");
    std::vector<Value> values;
    values.reserve(arguments.size() - 1);
    // Arrays among these values are read in the caller's memory, which the arguments keep in reach
    // until the answer is made.
    for (std::size_t i = 1; i < arguments.size(); ++i) values.push_back(valueOf(arguments.asPassed(i)));
    const Value answer = requestTable().answer(name.text(), values);
    // A caller that wants no answer may pass null; the request has been carried out all the same.
    if (result) *result = variantOf(answer);
  } catch (const Error& error) {
    throw automation::Error(statusOf(automation::RuntimeError::InvalidCall), programmaticId,
                            automation::widen(error.what()));
  }

  // Members are destroyed in reverse order, so the session is let go before this one.
  automation::ModuleUse use_;
  // callMethod is static and does not use this share; it keeps the session alive for as long as
  // the instance exists.
  std::shared_ptr<Session> session_ = Session::join();
};

// Registering, unregistering and creating all start from this description, so they agree on the id
// and the name.
automation::CreatableClass engineClass() {
  return {automation::parseGuid("75B8600E-972B-4E46-8271-671691BD91C8"), programmaticId,
          [] { return Variant(automation::make<Instance>()); }};
}

}  // namespace
}  // namespace vizire

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** result) {
  return automation::guarded([&] { return vizire::engineClass().getClassObject(classId, iid, result); });
}

STDAPI DllCanUnloadNow() { return automation::moduleInUse() ? S_FALSE : S_OK; }

STDAPI DllRegisterServer() {
  // The comma drops what registerClass gives and yields S_OK, so a failure can show only as an
  // exception.
  return automation::guarded([] { return vizire::engineClass().registerClass(), S_OK; });
}

STDAPI DllUnregisterServer() {
  return automation::guarded([] { return vizire::engineClass().unregisterClass(), S_OK; });
}
