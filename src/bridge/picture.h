#pragma once

#include <ocidl.h>
#include <olectl.h>

#include "automation/com_ptr.h"
#include "automation/variant.h"

namespace zintaro {

using namespace automation;

// An OLE picture of the encoded image that an array of bytes holds, from its lower bound on. Fails with error 51 and
// the source "PictureFromBytes", saying which step went wrong.
ComPtr<IPicture> PictureFromBytes(const Variant& bytes);

}  // namespace zintaro
