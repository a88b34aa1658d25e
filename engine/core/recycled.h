// Large blocks of memory kept on their thread for the next chart. The heap gives a block of more than about half a
// megabyte back to the system when it is freed, and fresh memory costs a page fault every 4 KB: for a picture of a
// million pixels, or the places of a hundred thousand points, that takes longer than the work done in it. The DLLs'
// heaps keep a few freed blocks of up to 4 MB for any use; these, up to 64 MB, stay with the thread's own kind of
// buffer, which the next chart there asks for again.
#pragma once

#include <array>
#include <new>
#include <type_traits>
#include <vector>

#include "core/session.h"

namespace vizire {

template <class T>
class Recycled {
  static_assert(std::is_trivially_destructible_v<T>);

 public:
  // An empty vector with room for at least `size` elements: a kept one if any is large enough.
  static std::vector<T> take(std::size_t size) {
    std::vector<T> vector;
    if (Kept* const slots = keptHere()) {
      std::vector<T>* best = nullptr;
      for (std::vector<T>& kept : *slots) {
        if (kept.capacity() >= size && (!best || kept.capacity() < best->capacity())) best = &kept;
      }
      if (best) vector.swap(*best);
    }
    vector.reserve(size);
    return vector;
  }

  // Keeps the memory of a vector that is large enough to be worth it, in place of the smallest one kept.
  static void give(std::vector<T>&& vector) noexcept {
    const std::size_t bytes = vector.capacity() * sizeof(T);
    Kept* const slots = keptHere();
    if (bytes < smallest || bytes > largest || !slots) return;
    std::vector<T>* smallestKept = &slots->front();
    for (std::vector<T>& kept : *slots) {
      if (kept.capacity() < smallestKept->capacity()) smallestKept = &kept;
    }
    if (smallestKept->capacity() >= vector.capacity()) return;
    vector.clear();
    smallestKept->swap(vector);
  }

 private:
  static constexpr std::size_t smallest = 256 << 10, largest = 64 << 20;

  struct Kept : std::array<std::vector<T>, 2> {};

  // The thread's session keeps them, and frees them when it ends; a thread without one keeps none. A thread_local
  // with a destructor would instead leave a process whose threads had drawn hanging at its end.
  static Kept* keptHere() noexcept {
    Session* const session = Session::ifJoined();
    try {
      return session ? &session->shared<Kept>() : nullptr;
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
};

}  // namespace vizire
