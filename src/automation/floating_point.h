// The floating-point settings that a call into these DLLs runs with.
#pragma once

#include <float.h>

namespace automation {

// Some hosts unmask floating-point exceptions or round otherwise. A call runs with all masked and rounding to nearest,
// as the arithmetic with gaps and overflows expects, and gives the host its own settings back.
class HostFloatingPoint {
 public:
  HostFloatingPoint() {
    _controlfp_s(&host_, 0, 0);
    unsigned int ignored;
    _controlfp_s(&ignored, _MCW_EM | _RC_NEAR, _MCW_EM | _MCW_RC);
  }
  HostFloatingPoint(const HostFloatingPoint&) = delete;
  ~HostFloatingPoint() {
    _clearfp();
    unsigned int ignored;
    _controlfp_s(&ignored, host_, _MCW_EM | _MCW_RC);
  }

 private:
  unsigned int host_ = 0;
};

}  // namespace automation
