/*
 * Ties a wrapper to its engine object and sends the class's destroy request for it at most once.
 * Init and InitParent store what they are given, and the request later uses the stored engine and
 * handle. Destruction ends in destroyEngineObjectIf, which remembers that the matter is settled.
 */
#include "bridge/wrapper.h"

namespace zintaro {
namespace {

Variant init(Call& call) {
  Wrapper& wrapper = call.self<Wrapper>();
  wrapper.engine = Engine(call[0]);
  wrapper.ptr = call[1];
  return {};
}

Variant initParent(Call& call) {
  call.self<Wrapper>().parent = call[0];
  return {};
}

}  // namespace

void Wrapper::destroyEngineObject() noexcept {
  // Only Empty, Null and empty text count as no handle; a number, even 0, still has the request
  // sent.
  const bool comparesAsEmpty = ptr.isEmpty() || ptr.isNull() || (ptr.vt == VT_BSTR && viewOf(ptr.bstrVal).empty());
  destroyEngineObjectIf(!comparesAsEmpty);
}

void Wrapper::destroyEngineObjectIf(bool owned) noexcept {
  // The exchange comes first, so the first call settles the matter even if it sends nothing. When
  // a derived class's destructor has called already, the call from ~Wrapper does nothing.
  if (std::exchange(destroyed_, true) || !owned || !info().destroyRequest()) return;
  try {
    engine.request(info().destroyRequest(), &ptr, {}, nullptr);
  } catch (...) {
    // A release has nobody to report to.
  }
}

const Family& bindingMembers() {
  static const Family family(
      nullptr, {
                   field("ptr", 0, "The engine's handle of this object."),
                   procedure("Init", {typed(VT_DISPATCH, "myAPI"), "myPtr"},
                             "Binds this object to an engine and a handle. The library calls it; clients need not.")
                       .computedBy(init),
                   procedure("InitParent", {typed(VT_DISPATCH, "myParent")},
                             "Keeps the object that handed this one out alive. The library calls it; clients need not.")
                       .computedBy(initParent),
               });
  return family;
}

}  // namespace zintaro
