#pragma once

#include "bridge/engine.h"
#include "bridge/startup.h"

namespace zintaro {

// Stands for one engine object. A class that declares a destroy request sends it on release.
class Wrapper : public EngineClient {
 public:
  using EngineClient::EngineClient;
  ~Wrapper() override { destroyEngineObject(); }

  Variant& fieldAt(int) override { return ptr; }

  Variant ptr;
  Variant parent;  // never read: it keeps the object that handed this one out alive

 protected:
  const Variant* handle() const override { return &ptr; }

  // A class that keeps other objects calls this from its own destructor, so that the request goes before they do.
  void destroyEngineObject() noexcept;
  // Sends the request whatever `ptr` holds, or gives it up.
  void destroyEngineObjectIf(bool owned) noexcept;

 private:
  bool destroyed_ = false;
};

// `ptr` and `Init`, with which every wrapper's interface begins, and `InitParent`.
const Family& bindingMembers();
inline Run binding() { return bindingMembers().run("ptr", "Init"); }
// A class with this member is given the object that hands it out as its parent.
inline Run parentBinding() { return bindingMembers().one("InitParent"); }

// Defaults that recur in declarations, named like the root object's constants.
inline constexpr unsigned transparent = 0xFF000000, backgroundColor = 0xFFFF0000, lineColor = 0xFFFF0001,
                          textColor = 0xFFFF0002;
inline constexpr unsigned engineChooses = 0x80000001;
inline constexpr double noValue = 1.7e308;

}  // namespace zintaro
