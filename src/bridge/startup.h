// Per-apartment state, and the binding and marshalling helpers that every class shares.
#pragma once

#include "typelib/object.h"

namespace zintaro::startup {

struct ApartmentState {
  Variant apartmentEngine;  // never read: it keeps the engine, and the fonts it has loaded, between root objects
  Variant defaultPalette, whiteOnBlackPalette, transparentPalette;
  Variant goldGradient, silverGradient, redMetalGradient, blueMetalGradient, greenMetalGradient;
};

// The calling apartment's state. The first call there starts it up; it goes when the apartment ends.
const ApartmentState& apartment();

inline constexpr char absentObject[] = "$$pointer$$null";

Variant InitWrapper(const Variant& engine, Object& wrapper, const Variant& handle);
Variant InitWrapperWithParent(const Variant& engine, Object& wrapper, const Variant& handle, Object& parent);

// What the engine receives for an optional object argument.
Variant PointerOf(const Variant& value);

// An array, or an enumerable object whose default value is text, as a JScript array is.
bool IsArrayLike(const Variant& value);
std::string ArrayOverloadName(std::string name, const Variant& value);

// Gives the array the indexes 0 to `last`, keeping its elements there.
void ResizeArray(Variant& array, long last);

}  // namespace zintaro::startup
