#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "core/object.h"
#include "core/value.h"

namespace vizire {

// All the engine's state on one thread. Its engine instances share it, so that their objects can be mixed.
class Session {
 public:
  // The calling thread's session, which lasts as long as anyone holds it.
  static std::shared_ptr<Session> join();
  static Session& current();
  // The calling thread's session, or none if it has not joined one.
  static Session* ifJoined();
  Session(const Session&) = delete;
  ~Session();

  struct Located {
    Object* object = nullptr;
    Root* root = nullptr;
  };
  Value adopt(std::unique_ptr<Root> root);
  // A root that lives for as long as `user` does, unless something else keeps it longer.
  template <class T>
  T& adoptFor(Root& user, std::unique_ptr<T> root) {
    T& adopted = *root;
    adoptUnheld(std::move(root));
    user.use(adopted);
    return adopted;
  }
  Value handleOf(Object& object, Root& root);
  Located find(const Value& handle) const;   // nulls for a dead or forged handle
  Root* rootOf(const Object& object) const;  // of an object handed out; null for one that never was
  void destroy(Root& root);
  std::size_t objectCount() const { return objects_.size(); }

  // Grows with every request that may change a chart. A layout is good for as long as this stays the same.
  std::uint64_t revision() const { return revision_; }
  void advanceRevision() { ++revision_; }

  // The colour lasts as long as its owner. Equal keys of one owner give the same colour.
  Color addSpecialColor(Root& owner, std::vector<double> key, std::unique_ptr<const SpecialColor> definition);
  const SpecialColor* specialColor(Color color) const;
  Root* ownerOf(Color color) const;

  // The thread's one instance of a cache.
  template <class T>
  T& shared() {
    std::shared_ptr<void>& instance = shared_[typeid(T)];
    if (!instance) instance = std::make_shared<T>();
    return *static_cast<T*>(instance.get());
  }

 private:
  friend class Object;
  friend class Root;
  struct OwnedColor {
    Root* owner;
    std::unique_ptr<const SpecialColor> definition;
  };

  Session() = default;
  void adoptUnheld(std::unique_ptr<Root> root);
  void collect(std::vector<Root*> candidates);

  std::weak_ptr<Session> self_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> shared_;
  std::unordered_map<std::uint64_t, Located> objects_;
  std::unordered_map<std::uint32_t, OwnedColor> specialColors_;
  std::unordered_map<Root*, std::unique_ptr<Root>> roots_;
  std::uint64_t revision_ = 1;
  std::uint32_t nextSpecialColor_ = 0;
};

// The result of a computation, kept until a request may have changed what it was computed from.
template <class T>
class UntilChanged {
 public:
  template <class Compute>
  const T& get(Compute&& compute) const {
    const std::uint64_t now = Session::current().revision();
    if (revision_ != now) {
      value_ = compute();
      revision_ = now;
    }
    return value_;
  }

 private:
  mutable T value_{};
  mutable std::uint64_t revision_ = 0;
};

}  // namespace vizire
