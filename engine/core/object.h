#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "core/color.h"

namespace vizire {

// Something that a client can have a handle of. The handle dies with it, and a copy gets one of its own, so keep
// objects where they do not move: as members, or in a deque, a map or a unique_ptr.
class Object {
 public:
  Object() = default;
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

 private:
  friend class Session;
  std::uint64_t id_ = 0;  // none until it is first handed out
};

// An object that a client creates and destroys; every other object is a part of one.
class Root : public Object {
 public:
  Root() = default;
  Root(const Root&) = delete;

  // Keeps `other`, and so all its parts, for as long as this lives, whenever the client destroys it. Roots may use
  // each other in a circle; they then go together, so a destructor must not touch what it used.
  void use(Root& other);
  void stopUsing(Root& other);

 private:
  friend class Session;
  bool heldByClient_ = true;
  std::set<Root*> uses_, usedBy_;
  std::map<std::vector<double>, Color> specialColors_;
};

}  // namespace vizire
