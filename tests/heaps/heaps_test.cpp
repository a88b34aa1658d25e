// The heaps that take the place of the C runtime's in both DLLs. This program is linked with them, and tells them of
// each thread that ends, as the loader tells a DLL.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <thread>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved);

namespace {

// Blocks of this many bytes and more are kept when freed; up to this many more are not.
constexpr std::size_t keptFrom = 64 << 10, keptUpTo = 4 << 20;

bool isAligned(const void* block, std::size_t alignment) {
  return reinterpret_cast<std::uintptr_t>(block) % alignment == 0;
}

// A thread that says when it ends, so that its heap goes to the next thread.
template <class Action>
std::thread thread(Action action) {
  return std::thread([action] {
    action();
    DllMain(nullptr, DLL_THREAD_DETACH, nullptr);
  });
}

// Runs on a thread that keeps its heap to itself, so that it finds none of the blocks that others kept: there are
// sixteen heaps, and this program starts fewer such threads.
template <class Action>
void onNewHeap(Action action) {
  std::thread(action).join();
}

}  // namespace

TEST(Heaps, BlocksOfEverySizeAreAlignedAndTheirsAlone) {
  const std::size_t sizes[] = {0,        1,      15,       16,           17,      4095, keptFrom - 17,
                               keptFrom, 300001, keptUpTo, keptUpTo + 1, 16 << 20};
  std::vector<std::pair<unsigned char*, std::size_t>> blocks;
  for (const std::size_t size : sizes) {
    auto* const block = static_cast<unsigned char*>(::operator new(size));
    EXPECT_TRUE(isAligned(block, 16)) << size;
    std::memset(block, static_cast<int>(blocks.size()), size);
    blocks.emplace_back(block, size);
  }
  for (size_t i = 0; i < blocks.size(); ++i) {
    const auto [block, size] = blocks[i];
    EXPECT_TRUE(std::all_of(block, block + size, [&](unsigned char byte) { return byte == i; })) << size;
    ::operator delete(block);
  }

  for (const std::size_t alignment : {1, 8, 16, 32, 64, 4096, 1 << 16, 1 << 20}) {
    for (const std::size_t size : {std::size_t{1}, std::size_t{100}, std::size_t{1} << 17}) {
      void* const block = ::operator new (size, std::align_val_t{alignment});
      EXPECT_TRUE(isAligned(block, alignment)) << alignment << " for " << size;
      std::memset(block, 0xAB, size);
      ::operator delete (block, std::align_val_t{alignment});
    }
  }
}

// A freed block between 64 KB and 4 MB is kept for the next one of its size, down to half of it. While it is kept,
// nothing else can be given its place; one that is not kept may come back from the heap itself.
TEST(Heaps, AFreedLargeBlockServesTheNextOfAboutItsSize) {
  const struct {
    std::size_t freed, asked;
    bool isReused;
  } cases[] = {
      {300001, 300001, true},
      {300001, 200000, true},
      {300001, 140000, false},
      {300001, 300002, false},
      {keptFrom - 16, keptFrom - 17, false},
      {keptFrom - 16, keptFrom - 16, true},
      {keptUpTo - 16, keptUpTo - 16, true},
      {keptUpTo - 16, keptUpTo / 2 - 8, true},
  };
  for (const auto& [freed, asked, isReused] : cases) {
    onNewHeap([&] {
      void* const first = ::operator new(freed);
      ::operator delete(first);
      void* const second = ::operator new(asked);
      EXPECT_EQ(second == first, isReused) << freed << " then " << asked;
      ::operator delete(second);
    });
  }

  // A heap keeps eight, each for the one that fits it best.
  onNewHeap([] {
    std::vector<void*> blocks;
    for (int i = 0; i < 8; ++i) blocks.push_back(::operator new(100000 + 20000 * i));
    for (void* block : blocks) ::operator delete(block);
    for (int i = 7; i >= 0; --i) {
      void* const again = ::operator new(100000 + 20000 * i);
      EXPECT_EQ(again, blocks[i]) << i;
      ::operator delete(again);
    }
  });
}

// A block freed by another thread goes back to the heap that it came from, and is kept there.
TEST(Heaps, AnotherThreadFreesABlockIntoTheHeapThatGaveIt) {
  onNewHeap([] {
    void* const block = ::operator new(300001);
    onNewHeap([&] {
      ::operator delete(block);
      void* const own = ::operator new(300001);
      EXPECT_NE(own, block) << "the freeing thread has a heap of its own";
      ::operator delete(own);
    });
    void* const again = ::operator new(300001);
    EXPECT_EQ(again, block);
    ::operator delete(again);
  });

  // A thread that has ended gives its heap, with the blocks kept there, to the next.
  void* kept = nullptr;
  thread([&] { ::operator delete(kept = ::operator new(300001)); }).join();
  thread([&] {
    void* const again = ::operator new(300001);
    EXPECT_EQ(again, kept);
    ::operator delete(again);
  }).join();

  // Many threads freeing what others took, at once.
  std::vector<void*> taken(8000);
  for (size_t i = 0; i < taken.size(); ++i) taken[i] = ::operator new(i % 7 ? 24 + i % 500 : keptFrom + i);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < 8; ++t) {
    threads.push_back(thread([&, t] {
      for (size_t i = t; i < taken.size(); i += 8) {
        ::operator delete(taken[i]);
        ::operator delete(::operator new(100 + i % 1000));
      }
    }));
  }
  for (std::thread& thread : threads) thread.join();
}

TEST(Heaps, WhatCannotBeHadFailsAsTheLanguageSays) {
  const std::size_t impossible[] = {SIZE_MAX, SIZE_MAX - 15, SIZE_MAX / 2, std::size_t{1} << 47};
  for (const std::size_t size : impossible) {
    EXPECT_EQ(::operator new(size, std::nothrow), nullptr) << size;
    EXPECT_EQ(::operator new[](size, std::nothrow), nullptr) << size;
    EXPECT_THROW(::operator delete(::operator new(size)), std::bad_alloc) << size;
    EXPECT_EQ(::operator new (size, std::align_val_t{64}, std::nothrow), nullptr) << size;
  }
  EXPECT_EQ(::operator new (16, std::align_val_t{std::size_t{1} << 21}, std::nothrow), nullptr) << "beyond 1 MB";
  EXPECT_THROW(::operator delete(::operator new (16, std::align_val_t{std::size_t{1} << 21})), std::bad_alloc);

  // The handler is asked until it gives up.
  static int calls;
  calls = 0;
  const std::new_handler before = std::set_new_handler([] {
    if (++calls == 3) std::set_new_handler(nullptr);
  });
  EXPECT_THROW(::operator delete(::operator new(SIZE_MAX)), std::bad_alloc);
  EXPECT_EQ(calls, 3);
  std::set_new_handler(before);
  ::operator delete(nullptr);
}
