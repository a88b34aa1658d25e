#include "bridge/engine.h"

#include <algorithm>
#include <stdexcept>

#include "bridge/startup.h"

namespace zintaro {
namespace {

size_t requestIndex(const Call& call, std::string_view request) {
  const std::vector<std::string>& declared = call.slot().member->requests;
  return std::find(declared.begin(), declared.end(), request) - declared.begin();
}

Variant sendValues(Call& call, size_t request, Values values) {
  VARIANT shallow[maxArguments];
  std::transform(values.begin(), values.end(), shallow, [](const Lent& value) -> VARIANT { return value.get(); });
  return call.self<EngineClient>().send(call.slot(), request, {shallow, values.size()});
}

Variant sendArguments(Call& call, size_t request) {
  VARIANT values[maxArguments];
  Variant handles[maxArguments];
  for (size_t i = 0; i < call.size(); ++i) {
    const Parameter& parameter = call.slot().parameters[i];
    switch (parameter.marshal) {
      case Marshal::AsReceived:
        values[i] = call[i];
        if (parameter.type == VT_VARIANT) break;
        values[i] = call.asPassed(i);
        if (values[i].vt != (VT_BYREF | parameter.type)) values[i] = typedReference(call[i]);
        break;
      case Marshal::Handle: values[i] = handles[i] = call[i].call("ptr"); break;
      case Marshal::PointerOf: values[i] = handles[i] = startup::PointerOf(call[i]); break;
      case Marshal::HandleUnlessOmitted:
        handles[i] = call[i].isMissing() ? startup::absentObject : call[i].call("ptr");
        values[i] = byReference(handles[i]);
    }
  }
  return call.self<EngineClient>().send(call.slot(), request, {values, call.size()});
}

}  // namespace

void Engine::request(const Variant& name, const Variant* handle, std::span<const VARIANT> values, Variant* result) {
  const ComPtr<IDispatch> engine = instance_.object();
  if (callMethod_ == DISPID_UNKNOWN) callMethod_ = memberId(*engine, "callMethod");

  VARIANT reversed[maxArguments + 2];
  VARIANT* next = std::reverse_copy(values.begin(), values.end(), reversed);
  if (handle) {
    next->vt = VT_BYREF | VT_VARIANT;
    next++->pvarVal = const_cast<Variant*>(handle);
  }
  *next++ = name;
  invoke(*engine, callMethod_, result ? DISPATCH_METHOD | DISPATCH_PROPERTYGET : DISPATCH_METHOD, {reversed, next},
         result);
}

Variant EngineClient::forward(Call& call) { return sendArguments(call, 0); }

Variant EngineClient::send(const Slot& slot, size_t request, std::span<const VARIANT> values) {
  const Variant& name = slot.requests.at(request);
  const ClassRef resultClass = slot.member->resultClass;
  // Made before the request, so that running out of memory cannot strand an engine object.
  const ComPtr<Object> wrapper = resultClass ? resultClass().create() : nullptr;

  Variant answer;
  const bool wantsAnswer = slot.result != Result::Nothing && slot.result != Result::AlwaysEmpty;
  engine.request(name, handle(), values, wantsAnswer ? &answer : nullptr);

  if (slot.result == Result::Boolean) return answer.toBool();
  if (!wrapper) return answer;
  if (wrapper->info().find("InitParent").empty()) return startup::InitWrapper(engine.instance(), *wrapper, answer);
  return startup::InitWrapperWithParent(engine.instance(), *wrapper, answer, *this);
}

Variant forward(Call& call) { return sendArguments(call, 0); }
Variant send(Call& call, Values values) { return sendValues(call, 0, values); }
Variant forwardAs(Call& call, std::string_view request) { return sendArguments(call, requestIndex(call, request)); }

Variant sendAs(Call& call, std::string_view request, Values values) {
  return sendValues(call, requestIndex(call, request), values);
}

}  // namespace zintaro
