#include "engine.h"

namespace vizire {

// Each folder binds its own requests.
void addUtilityRequests(RequestTable&);

const RequestTable& requestTable() {
  static const RequestTable table = [] {
    RequestTable requests;
    addUtilityRequests(requests);
    return requests;
  }();
  return table;
}

}  // namespace vizire
