/*
 * Keeps one set of shared values per thread, and supplies the helpers that bind wrappers and turn
 * script arguments into what the engine takes. The first call of apartment() on a thread builds
 * the values and registers their holder with COM as an initialize spy. COM's callbacks then clear
 * the values while COM still works, and drop the holder once it has ended. The helpers after that
 * use none of this state.
 */
#include "bridge/startup.h"

#include <algorithm>

namespace zintaro::startup {
namespace {

Variant table(std::initializer_list<Literal> entries) {
  std::vector<Variant> values;
  for (const Literal& entry : entries) values.push_back(entry.toVariant());
  return Variant::array(std::move(values));
}

Variant metalGradient(long edge, long highlight, long middle) {
  // Positions and colours alternate, and the edge colour stands at both ends. Gold has 0xFFE743 at
  // 0, 0xFFFFE0 at 96, 0xFFF0B0 at 176 and 0xFFE743 again at 256.
  return table({0, edge, 0x60, highlight, 0xB0, middle, 0x100, edge});
}

ApartmentState Main() {
  ApartmentState state;
  state.apartmentEngine = createObject(L"vizire.Zintaro");
  state.defaultPalette =
      table({0xFFFFFF, 0L,       0L,       0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0xFF3333, 0x33FF33,
             0x6666FF, 0xFFFF00, 0xFF66FF, 0x99FFFF, 0xFFCC33, 0xCCCCCC, 0xCC9999, 0x339966, 0x999900, 0xCC3300,
             0x669999, 0x993333, 0x006600, 0x990099, 0xFF9966, 0x99FF99, 0x9999FF, 0xCC6600, 0x33CC33, 0xCC99FF,
             0xFF6666, 0x99CC66, 0x009999, 0xCC3333, 0x9933FF, 0xFF0000, 0x0000FF, 0x00FF00, 0xFFCC99, 0x999999});
  state.whiteOnBlackPalette =
      table({0L,       0xFFFFFF, 0xFFFFFF, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0xFF0000, 0x00FF00,
             0x00FFL,  0xFFFF00, 0xFF00FF, 0x66FFFF, 0xFFCC33, 0xCCCCCC, 0x9966FF, 0x339966, 0x999900, 0xCC3300,
             0x99CCCC, 0x6600L,  0x660066, 0xCC9999, 0xFF9966, 0x99FF99, 0x9999FF, 0xCC6600, 0x33CC33, 0xCC99FF,
             0xFF6666, 0x99CC66, 0x009999, 0xCC3333, 0x9933FF, 0xFF0000, 0x0000FF, 0x00FF00, 0xFFCC99, 0x999999});
  state.transparentPalette = state.defaultPalette;
  // Entries 0 to 7 stay those of the default palette. The other 32 are the white-on-black colours
  // with the top bit set: entry 8, 0xFF0000, becomes 0x80FF0000.
  for (long entry = 8; entry < 40; ++entry) {
    state.transparentPalette.setAt(entry, state.whiteOnBlackPalette.at(entry) | 0x80000000);
  }
  state.goldGradient = metalGradient(0xFFE743, 0xFFFFE0, 0xFFF0B0);
  state.silverGradient = metalGradient(0xC8C8C8, 0xF8F8F8, 0xE0E0E0);
  state.redMetalGradient = metalGradient(0xE09898, 0xFFF0F0, 0xF0D8D8);
  state.blueMetalGradient = metalGradient(0x9898E0, 0xF0F0FF, 0xD8D8F0);
  state.greenMetalGradient = metalGradient(0x98E098, 0xF0FFF0, 0xD8F0D8);
  return state;
}

// Holds an apartment's state. COM holds this, and tells it when the apartment is about to end.
class Apartment : public Implements<IInitializeSpy> {
 public:
  static const ApartmentState& current() {
    if (!current_) {
      const ComPtr<Apartment> started = make<Apartment>();
      check(CoRegisterInitializeSpy(started.get(), &started->registration_));
      // Set last, so that if the registration throws, the next call starts afresh. The pointer
      // owns nothing: once `started` goes, COM's reference keeps the object alive.
      current_ = started.get();
    }
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): CoRegisterInitializeSpy took a reference of its own.
    return current_->state_;
  }

  STDMETHODIMP PreInitialize(DWORD, DWORD) override { return S_OK; }
  STDMETHODIMP PostInitialize(HRESULT status, DWORD, DWORD) override { return status; }
  STDMETHODIMP PreUninitialize(DWORD initializations) override {
    // The count still includes the call in progress, so 1 means the last one. The values go now
    // because the objects among them need COM to be released.
    if (initializations == 1) {
      current_ = nullptr;
      state_ = {};
    }
    return S_OK;
  }
  STDMETHODIMP PostUninitialize(DWORD initializations) override {
    if (initializations == 0) {
      // Revoking drops COM's reference, which may be the last one, so this one keeps the object
      // alive until the method has returned.
      const ComPtr<Apartment> untilReturn(this);
      CoRevokeInitializeSpy(registration_);
    }
    return S_OK;
  }

 private:
  static inline thread_local Apartment* current_ = nullptr;
  ApartmentState state_ = Main();
  ULARGE_INTEGER registration_{};
};

}  // namespace

const ApartmentState& apartment() { return Apartment::current(); }

Variant InitWrapper(const Variant& engine, Object& wrapper, const Variant& handle) {
  wrapper.callOwn("Init", {engine, handle});
  return wrapper.dispatch();
}

Variant InitWrapperWithParent(const Variant& engine, Object& wrapper, const Variant& handle, Object& parent) {
  Variant bound = InitWrapper(engine, wrapper, handle);
  wrapper.callOwn("InitParent", {parent.dispatch()});
  return bound;
}

Variant PointerOf(const Variant& value) {
  // Four kinds of absence give the same marker text: Empty, a missing argument, Null and, below,
  // Nothing. Other values that are no objects pass unchanged.
  if (value.isEmpty() || value.isMissing() || value.isNull()) return absentObject;
  if (!value.isObject()) return value;
  return value.isNothing() ? absentObject : value.call("ptr");
}

bool IsArrayLike(const Variant& value) {
  if (value.isArray()) return true;
  if (!value.isObject() || value.valueType() != VT_BSTR) return false;
  try {
    // The elements do not matter here. An object that cannot be enumerated shows it by raising an
    // error.
    value.forEach([](const Variant&) { return false; });
    return true;
  } catch (const Error&) {
    return false;
  }
}

std::string ArrayOverloadName(std::string name, const Variant& value) { return IsArrayLike(value) ? name + "2" : name; }

void ResizeArray(Variant& array, long last) {
  Variant resized = Variant::array(last + 1);
  // Only indexes that both arrays have are copied: from 0 to 4 cut to `last` 2, elements 2, 1 and
  // 0. With `last` -1 the loop does not run. The old array stays whole until the copy is complete.
  for (long i = std::min(last, array.upperBound()); i >= 0; --i) resized.setAt(i, array.at(i));
  array = std::move(resized);
}

}  // namespace zintaro::startup
