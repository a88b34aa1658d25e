// Large blocks of memory kept on their thread for the next chart. The heap gives a block of more than about half a
// megabyte back to the system when it is freed, and fresh memory costs a page fault every 4 KB: for a picture of a
// million pixels, or the places of a hundred thousand points, that takes longer than the work done in it.
#pragma once

#include <array>
#include <type_traits>
#include <vector>

namespace vizire {

template <class T>
class Recycled {
  static_assert(std::is_trivially_destructible_v<T>);

 public:
  // An empty vector with room for at least `size` elements: a kept one if any is large enough.
  static std::vector<T> take(std::size_t size) {
    std::vector<T>* best = nullptr;
    for (std::vector<T>& kept : slots()) {
      if (kept.capacity() >= size && (!best || kept.capacity() < best->capacity())) best = &kept;
    }
    std::vector<T> vector;
    if (best) vector.swap(*best);
    vector.reserve(size);
    return vector;
  }

  // Keeps the memory of a vector that is large enough to be worth it, in place of the smallest one kept.
  static void give(std::vector<T>&& vector) noexcept {
    const std::size_t bytes = vector.capacity() * sizeof(T);
    if (bytes < smallest || bytes > largest) return;
    std::vector<T>* smallestKept = &slots().front();
    for (std::vector<T>& kept : slots()) {
      if (kept.capacity() < smallestKept->capacity()) smallestKept = &kept;
    }
    if (smallestKept->capacity() >= vector.capacity()) return;
    vector.clear();
    smallestKept->swap(vector);
  }

 private:
  static constexpr std::size_t smallest = 256 << 10, largest = 64 << 20;

  static std::array<std::vector<T>, 2>& slots() {
    thread_local std::array<std::vector<T>, 2> kept;
    return kept;
  }
};

}  // namespace vizire
