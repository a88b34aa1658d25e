#pragma once

#include "typelib/object.h"

namespace zintaro {

// A reference to a rendering engine, of which the library knows nothing but `callMethod`.
class Engine {
 public:
  Engine() = default;
  explicit Engine(Variant instance) : instance_(std::move(instance)) {}

  const Variant& instance() const { return instance_; }

  // `handle` is null for requests that name no object, `result` when none is wanted.
  void request(const Variant& name, const Variant* handle, std::span<const VARIANT> values, Variant* result);

 private:
  Variant instance_ = Variant::nothing();
  DISPID callMethod_ = DISPID_UNKNOWN;
};

// An object whose members send requests: the root object and every wrapper.
class EngineClient : public Object {
 public:
  using Object::Object;

  // Sends the call's arguments, each marshalled as its parameter says.
  Variant forward(Call& call) override;
  // Sends one of the member's declared requests, and makes the member's result of the answer.
  Variant send(const Slot& slot, size_t request, std::span<const VARIANT> values);

  Engine engine;

 protected:
  virtual const Variant* handle() const { return nullptr; }
};

// For handlers: the member's request with the call's own arguments, or with others.
Variant forward(Call& call);
Variant send(Call& call, Values values);
// The same for a member that declares more than one request; `request` is a whole name.
Variant forwardAs(Call& call, std::string_view request);
Variant sendAs(Call& call, std::string_view request, Values values);

}  // namespace zintaro
