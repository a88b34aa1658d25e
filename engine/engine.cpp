/*
 * Builds the one table of requests by passing a single empty table through the binder of each
 * folder in turn, and returns the same constant reference on every call.
 */
#include "engine.h"

namespace vizire {

// Each folder binds its own requests.
void addUtilityRequests(RequestTable&);
void addChartRequests(RequestTable&);
void addSurfaceRequests(RequestTable&);
void addDocumentRequests(RequestTable&);
void addXyRequests(RequestTable&);
void addXyLayerRequests(RequestTable&);
void addColorAxisRequests(RequestTable&);
void addColourLayerRequests(RequestTable&);
void addMeterRequests(RequestTable&);
void addPieRequests(RequestTable&);
void addPyramidRequests(RequestTable&);
void addTreeMapRequests(RequestTable&);
void addPolarRequests(RequestTable&);
void addDataRequests(RequestTable&);
void addViewerRequests(RequestTable&);

const RequestTable& requestTable() {
  // The lambda runs on the first call only. The language makes this initialization thread-safe, so
  // a thread that calls meanwhile waits for the finished table. If a binder throws, the table
  // stays uninitialized and the next call starts over.
  static const RequestTable table = [] {
    RequestTable requests;
    addUtilityRequests(requests);
    addChartRequests(requests);
    addSurfaceRequests(requests);
    addDocumentRequests(requests);
    addXyRequests(requests);
    addXyLayerRequests(requests);
    addColorAxisRequests(requests);
    addColourLayerRequests(requests);
    addMeterRequests(requests);
    addPieRequests(requests);
    addPyramidRequests(requests);
    addTreeMapRequests(requests);
    addPolarRequests(requests);
    addDataRequests(requests);
    addViewerRequests(requests);
    return requests;
  }();
  return table;
}

}  // namespace vizire
