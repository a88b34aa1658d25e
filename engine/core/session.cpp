/*
 * Keeps the objects of one thread alive, hands out text handles for them and frees them when
 * nothing held by a client leads to them. A new root enters roots_, its handle is looked up in
 * objects_, and destroy passes it to collect, which follows the use links backwards. Objects
 * unregister themselves through the thread's current session, so a session has to be joined before
 * handles are made or registered objects die.
 */
#include "core/session.h"

#include <atomic>
#include <charconv>
#include <utility>

#include "core/error.h"

namespace vizire {
namespace {

constexpr char handleMark = '#';

thread_local Session* currentSession = nullptr;

// One count for the process, so that a handle from another thread or an earlier session is simply unknown.
std::atomic<std::uint64_t> lastId;

}  // namespace

// An id of 0 means that no handle leads here, and then no session is needed.
Object::~Object() {
  if (id_) Session::current().objects_.erase(id_);
}

// The link is stored at both ends, and a failed second insertion undoes the first, because collect
// relies on the two sets agreeing.
void Root::use(Root& other) {
  if (&other == this) return;
  uses_.insert(&other);
  try {
    other.usedBy_.insert(this);
  } catch (...) {
    uses_.erase(&other);
    throw;
  }
}

// The other root may have lost its last path to a held one, so it can be destroyed before this
// returns.
void Root::stopUsing(Root& other) {
  if (!uses_.erase(&other)) return;
  other.usedBy_.erase(this);
  Session::current().collect({&other});
}

std::shared_ptr<Session> Session::join() {
  if (currentSession) return currentSession->self_.lock();
  std::shared_ptr<Session> session(new Session);
  // The link to itself is weak, as a strong one would keep the session alive for good.
  session->self_ = session;
  currentSession = session.get();
  return session;
}

// Needs a thread that has joined, since the pointer is not checked; ifJoined gives one that can be
// tested.
Session& Session::current() { return *currentSession; }
Session* Session::ifJoined() { return currentSession; }

Session::~Session() {
  // A host that ends an apartment untidily releases the last engine on some other thread.
  Session* const previous = std::exchange(currentSession, this);
  specialColors_.clear();
  // Cleared here and not left to the members' own destruction, because dying objects reach
  // objects_ through current(), which must still be this session.
  roots_.clear();
  currentSession = previous == this ? nullptr : previous;
}

Value Session::adopt(std::unique_ptr<Root> root) {
  Value handle = handleOf(*root, *root);
  Root* const key = root.get();
  roots_.emplace(key, std::move(root));
  return handle;
}

// Starts no collection, so there is time for adoptFor to link the root to its user.
void Session::adoptUnheld(std::unique_ptr<Root> root) {
  root->heldByClient_ = false;
  Root* const key = root.get();
  roots_.emplace(key, std::move(root));
}

Value Session::handleOf(Object& object, Root& root) {
  if (!object.id_) {
    // Ids start at 1, which leaves 0 for objects without a handle. Relaxed order is enough, as
    // only uniqueness matters.
    const std::uint64_t id = lastId.fetch_add(1, std::memory_order_relaxed) + 1;
    objects_[id] = {&object, &root};
    // Set after the map entry exists, so that a failed insertion leaves the object unregistered.
    object.id_ = id;
  }
  return handleMark + std::to_string(object.id_);
}

Session::Located Session::find(const Value& handle) const {
  const std::string& text = handle.text();
  std::uint64_t id = 0;
  const char* const end = text.data() + text.size();
  // The digits must reach the end, so "#12x" is refused. A lone "#" or a number too large for 64
  // bits gets through with id 0, which is no key in the map.
  if (!text.starts_with(handleMark) || std::from_chars(text.data() + 1, end, id).ptr != end) return {};
  const auto found = objects_.find(id);
  return found == objects_.end() ? Located{} : found->second;
}

Root* Session::rootOf(const Object& object) const {
  const auto found = objects_.find(object.id_);
  return object.id_ && found != objects_.end() ? found->second.root : nullptr;
}

void Session::destroy(Root& root) {
  require(roots_.contains(&root), "the object belongs to another");
  // The handle dies at once, even if other roots that are still held keep this one alive.
  objects_.erase(std::exchange(root.id_, 0));
  root.heldByClient_ = false;
  collect({&root});
}

// A root goes when nothing that a client holds leads to it, and then so do all that lead to it.
void Session::collect(std::vector<Root*> candidates) {
  while (!candidates.empty()) {
    Root* const candidate = candidates.back();
    candidates.pop_back();
    // Candidates may repeat or be gone already, so the pointer is looked up before it is followed.
    if (!roots_.contains(candidate)) continue;

    std::vector<Root*> users = {candidate};
    // Use links may form circles; each root is visited once.
    std::set<Root*> seen = {candidate};
    bool isHeld = false;
    for (std::size_t i = 0; i < users.size() && !isHeld; ++i) {
      isHeld = users[i]->heldByClient_;
      for (Root* user : users[i]->usedBy_) {
        if (seen.insert(user).second) users.push_back(user);
      }
    }
    if (isHeld) continue;

    // What the dying roots use may have lost its last holder, so it is examined next. This has to
    // be read before the roots are gone.
    for (Root* root : users) candidates.insert(candidates.end(), root->uses_.begin(), root->uses_.end());
    for (Root* root : users) {
      // Survivors must not keep pointers to the dead. The other direction needs no care: every
      // user of a dying root is dying too.
      for (Root* used : root->uses_) used->usedBy_.erase(root);
      for (const auto& [key, color] : root->specialColors_) specialColors_.erase(color.bits);
    }
    for (Root* root : users) roots_.erase(root);
  }
}

Color Session::addSpecialColor(Root& owner, std::vector<double> key, std::unique_ptr<const SpecialColor> definition) {
  if (const auto known = owner.specialColors_.find(key); known != owner.specialColors_.end()) return known->second;
  // At most half of the range is ever in use, so the search below finds a free value.
  require(specialColors_.size() < Color::specialCount / 2, "there are too many gradient, pattern and dash colours");
  Color color;
  do {
    color = {Color::firstSpecial + nextSpecialColor_++ % Color::specialCount};
  } while (specialColors_.contains(color.bits));
  // Entered with the owner first and taken back on failure, because collect finds the colours to
  // remove through the owner's map.
  const auto entry = owner.specialColors_.emplace(std::move(key), color).first;
  try {
    specialColors_[color.bits] = {&owner, std::move(definition)};
  } catch (...) {
    owner.specialColors_.erase(entry);
    throw;
  }
  return color;
}

const SpecialColor* Session::specialColor(Color color) const {
  const auto found = specialColors_.find(color.bits);
  return found == specialColors_.end() ? nullptr : found->second.definition.get();
}

Root* Session::ownerOf(Color color) const {
  const auto found = specialColors_.find(color.bits);
  return found == specialColors_.end() ? nullptr : found->second.owner;
}

}  // namespace vizire
