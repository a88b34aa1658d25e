// Early binding. Every argument of every member is a pointer, so a slot's function is fixed by how many it takes
// (a 32-bit function pops them itself) and by a number that tells it from the class's other slots of that length.
#include <ocidl.h>

#include <stdexcept>

#include "typelib/function_table.h"
#include "typelib/object.h"

namespace zintaro {
namespace {

void storeResult(Result kind, Variant value, void* destination) {
  switch (kind) {
    case Result::Boolean:
      *static_cast<VARIANT_BOOL*>(destination) = value.toBool() ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    case Result::Object:
      *static_cast<IDispatch**>(destination) = value.isObject() ? value.detach().pdispVal : nullptr;
      break;
    case Result::Picture: check(value.punkVal->QueryInterface(IID_IPicture, static_cast<void**>(destination))); break;
    default: *static_cast<VARIANT*>(destination) = value.detach();
  }
}

[[gnu::noinline]] HRESULT callSlot(Object::Interface* self, size_t count, size_t ordinal, void* const* pointers) {
  Object& object = *self->owner;
  const Slot& slot = object.info().slotBySignature(count, ordinal);
  return guarded([&] {
    for (size_t i = 0; i < count; ++i) check(pointers[i] ? S_OK : E_POINTER);
    Call call(object, slot);
    for (size_t i = 0; i < call.size(); ++i) {
      VARIANT reference{};
      reference.vt = VT_BYREF | slot.parameters[i].type;
      reference.byref = pointers[i];
      call.setArgument(i, reference);
    }
    if (slot.result == Result::Nothing) return call.run(), S_OK;

    // A failed call leaves an empty result, which the caller may release.
    void* result = pointers[count - 1];
    if (slot.result == Result::Picture) {
      *static_cast<void**>(result) = nullptr;
    } else {
      storeResult(slot.result, Variant(), result);
    }
    storeResult(slot.result, call.run(), result);
    return S_OK;
  });
}

template <size_t>
using Pointer = void*;

template <size_t ordinal, size_t... positions>
HRESULT STDMETHODCALLTYPE slot(Object::Interface* self, Pointer<positions>... pointers) {
  void* const all[] = {pointers..., nullptr};
  return callSlot(self, sizeof...(positions), ordinal, all);
}

template <size_t... positions, size_t... ordinals>
std::span<const void* const> functions(std::index_sequence<positions...>, std::index_sequence<ordinals...>) {
  static const void* const table[] = {reinterpret_cast<const void*>(&slot<ordinals, positions...>)...};
  return table;
}

// The most slots of one length in any class. The root object's constants take one pointer each, three times over.
constexpr size_t capacity(size_t pointerCount) { return pointerCount == 1 ? 600 : pointerCount <= 5 ? 64 : 24; }

template <size_t... counts>
std::span<const void* const> functionsTaking(size_t pointerCount, std::index_sequence<counts...>) {
  const std::span<const void* const> tables[] = {
      functions(std::make_index_sequence<counts>(), std::make_index_sequence<capacity(counts)>())...};
  return tables[pointerCount];
}

}  // namespace

const void* slotFunction(size_t pointerCount, size_t ordinal) {
  if (pointerCount > maxArguments || ordinal >= capacity(pointerCount)) throw std::logic_error("too many slots");
  return functionsTaking(pointerCount, std::make_index_sequence<maxArguments + 1>())[ordinal];
}

}  // namespace zintaro
