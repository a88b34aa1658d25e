#pragma once

#include "typelib/class_info.h"

namespace zintaro {

inline constexpr char libraryId[] = "51719146-2FFF-447E-8BF7-48B5CAE3FA4F";
inline constexpr WORD libraryMajorVersion = 2, libraryMinorVersion = 7;
inline constexpr LCID libraryLocale = 1033;

// Every public class, the root object first.
std::span<const ClassRef> allClasses();

}  // namespace zintaro
