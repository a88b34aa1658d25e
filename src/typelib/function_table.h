// The functions that a dual interface's table is filled with.
#pragma once

#include <cstddef>
#include <vector>

namespace zintaro {

// Slots 0 to 6: IUnknown and IDispatch.
std::vector<const void*> dispatchFunctions();

// The function that runs ClassInfo::slotBySignature(pointerCount, ordinal) of the object it is called on.
const void* slotFunction(std::size_t pointerCount, std::size_t ordinal);

}  // namespace zintaro
