#pragma once

#include "core/request_table.h"

namespace vizire {

// Every request of every engine class. Built once, never changed.
const RequestTable& requestTable();

}  // namespace vizire
