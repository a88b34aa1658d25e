#include "server/catalog.h"

#include "api/root.h"

namespace zintaro {

std::span<const ClassRef> allClasses() {
  static constexpr ClassRef classes[] = {
      rootClass,
      dbTableClass,
  };
  return classes;
}

}  // namespace zintaro
