// The memory of an in-process server. Every C++ allocation of the DLL is taken from one of a few private heaps, the
// one that its thread was given, so that threads drawing at once do not all queue for the lock of the C runtime's
// single heap. A block begins with the heap that it came from, so that any thread can free it.
//
// A thread is given the heap that the fewest living threads have, and gives it back when it ends: apartments started
// one after another all use the first heap, and eight at once have one each.
//
// The heaps are destroyed with the DLL's last static object. A block freed after that was in a heap that no longer
// exists and is left alone; a block asked for after it comes from the C runtime. When the process is ending, what it
// holds is left to the system.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr unsigned heapCount = 16;

// A freed block of this many bytes is kept, a few to a heap and a few megabytes in all, for the next one asked for of
// about its size. The heap would give such memory back to the system at once, and each page of fresh memory costs a
// fault when it is first touched: a chart takes and frees several such blocks.
constexpr std::size_t spareSmallest = 64 << 10, spareLargest = 4 << 20, spareBytesPerHeap = 8 << 20;
constexpr int sparesPerHeap = 8;

// Before each block. Sixteen bytes keep the block as aligned as the heap's own blocks are, on either bitness.
struct Header {
  HANDLE heap;              // null for the C runtime's
  std::uint32_t offset;     // from where the allocation began
  std::uint32_t spareSize;  // the size of the allocation, where it may be kept when freed; else 0
};
constexpr std::size_t headerSize = 16;
static_assert(sizeof(Header) <= headerSize);

class Heaps {
 public:
  Heaps() : slot_(TlsAlloc()) { ready_.store(true); }
  Heaps(const Heaps&) = delete;
  Heaps& operator=(const Heaps&) = delete;
  ~Heaps() {
    closed_.store(true);
    if (processEnding_) return;
    for (Shared& shared : heaps_) {
      if (HANDLE const heap = shared.heap.exchange(nullptr)) HeapDestroy(heap);
    }
    if (slot_ != TLS_OUT_OF_INDEXES) TlsFree(slot_);
  }

  bool isClosed() const { return closed_.load(std::memory_order_relaxed); }
  void processIsEnding() { processEnding_ = true; }

  struct Allocation {
    HANDLE heap;  // null for the C runtime's
    void* start;  // null if there is no memory
    std::size_t size;
  };
  // At least `size` bytes for the calling thread: from its heap, a kept block of up to twice the size if there is
  // one; from the C runtime before the heaps are set up or once they are closed, or if no heap can be made.
  Allocation take(std::size_t size) {
    Shared* const own = this->own();
    if (!own) return {nullptr, std::malloc(size), size};
    HANDLE const heap = own->heap.load(std::memory_order_relaxed);
    if (size >= spareSmallest && size <= spareLargest) {
      Shared& shared = *own;
      AcquireSRWLockExclusive(&shared.lock);
      int best = -1;
      for (int i = 0; i < shared.spareCount; ++i) {
        const std::size_t spare = shared.spares[i].size;
        if (spare >= size && spare / 2 <= size && (best < 0 || spare < shared.spares[best].size)) best = i;
      }
      if (best >= 0) {
        const Spare spare = shared.spares[best];
        shared.spares[best] = shared.spares[--shared.spareCount];
        shared.spareBytes -= spare.size;
        ReleaseSRWLockExclusive(&shared.lock);
        return {heap, spare.start, spare.size};
      }
      ReleaseSRWLockExclusive(&shared.lock);
    }
    return {heap, HeapAlloc(heap, 0, size), size};
  }

  // Frees an allocation, or keeps it.
  void give(const Header& header, void* start) {
    if (!header.heap) return std::free(start);
    if (isClosed()) return;
    if (Shared* const kept = header.spareSize ? sharedOf(header.heap) : nullptr) {
      Shared& shared = *kept;
      AcquireSRWLockExclusive(&shared.lock);
      const bool keeps = shared.spareCount < sparesPerHeap && shared.spareBytes + header.spareSize <= spareBytesPerHeap;
      if (keeps) {
        shared.spares[shared.spareCount++] = {start, header.spareSize};
        shared.spareBytes += header.spareSize;
      }
      ReleaseSRWLockExclusive(&shared.lock);
      if (keeps) return;
    }
    HeapFree(header.heap, 0, start);
  }

  // The calling thread ends: its heap goes to the next thread that needs one.
  void leave() {
    if (!isReady() || slot_ == TLS_OUT_OF_INDEXES) return;
    if (const auto home = reinterpret_cast<std::uintptr_t>(TlsGetValue(slot_))) {
      heaps_[home - 1].threads.fetch_sub(1, std::memory_order_relaxed);
      TlsSetValue(slot_, nullptr);
    }
  }

 private:
  struct Spare {
    void* start;
    std::size_t size;
  };
  struct Shared {
    std::atomic<HANDLE> heap = nullptr;
    std::atomic<int> threads = 0;  // living threads given it
    SRWLOCK lock = SRWLOCK_INIT;   // over the kept blocks
    Spare spares[sparesPerHeap] = {};
    int spareCount = 0;
    std::size_t spareBytes = 0;
  };

  bool isReady() const { return ready_.load(std::memory_order_relaxed) && !isClosed(); }

  // The record of the calling thread's heap, the heap made when the first thread given it asks; null before the
  // heaps are set up or once they are closed, or if no heap can be made. The thread's last error stays as it was.
  Shared* own() {
    if (!isReady()) return nullptr;
    const DWORD lastError = GetLastError();
    Shared& shared = heaps_[home()];
    SetLastError(lastError);
    HANDLE heap = shared.heap.load(std::memory_order_acquire);
    if (heap) return &shared;
    HANDLE const made = HeapCreate(0, 0, 0);
    if (!made) return nullptr;
    if (!shared.heap.compare_exchange_strong(heap, made, std::memory_order_acq_rel))
      HeapDestroy(made);  // another thread made it first
    return &shared;
  }

  // The index of the calling thread's heap, the one that the fewest threads have when it first asks. Two threads
  // that ask at once may be given the same one.
  unsigned home() {
    if (slot_ == TLS_OUT_OF_INDEXES) return 0;
    if (const auto home = reinterpret_cast<std::uintptr_t>(TlsGetValue(slot_))) return static_cast<unsigned>(home - 1);
    unsigned fewest = 0;
    for (unsigned i = 1; i < heapCount; ++i) {
      if (heaps_[i].threads.load(std::memory_order_relaxed) < heaps_[fewest].threads.load(std::memory_order_relaxed))
        fewest = i;
    }
    if (!TlsSetValue(slot_, reinterpret_cast<void*>(std::uintptr_t{fewest} + 1))) return fewest;
    heaps_[fewest].threads.fetch_add(1, std::memory_order_relaxed);
    return fewest;
  }

  // The record of one of the heaps, which is there as long as the heap is.
  Shared* sharedOf(HANDLE heap) {
    for (Shared& shared : heaps_) {
      if (shared.heap.load(std::memory_order_relaxed) == heap) return &shared;
    }
    return nullptr;
  }

  Shared heaps_[heapCount];
  const DWORD slot_;
  std::atomic<bool> ready_ = false, closed_ = false;
  bool processEnding_ = false;
};

// Made before any other static object of the DLL, so destroyed after all of them.
__attribute__((init_priority(101))) Heaps heaps;

// A block as aligned as the heap's own, or to `alignment` where that asks for more.
void* allocate(std::size_t size, std::size_t alignment = 0) noexcept {
  if (alignment > (std::size_t{1} << 20)) return nullptr;
  const std::size_t slack = alignment > headerSize ? headerSize + alignment - 1 : headerSize;
  if (size > SIZE_MAX - slack) return nullptr;
  const Heaps::Allocation allocation = heaps.take(size + slack);
  if (!allocation.start) return nullptr;
  std::uintptr_t block = reinterpret_cast<std::uintptr_t>(allocation.start) + headerSize;
  if (alignment > headerSize) block = (block + alignment - 1) / alignment * alignment;
  const bool mayBeKept = allocation.heap && allocation.size >= spareSmallest && allocation.size <= spareLargest;
  *reinterpret_cast<Header*>(block - headerSize) = {
      allocation.heap, static_cast<std::uint32_t>(block - reinterpret_cast<std::uintptr_t>(allocation.start)),
      mayBeKept ? static_cast<std::uint32_t>(allocation.size) : 0};
  return reinterpret_cast<void*>(block);
}

void* allocateOrThrow(std::size_t size, std::size_t alignment = 0) {
  for (;;) {
    if (void* const block = allocate(size, alignment)) return block;
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void release(void* block) noexcept {
  if (!block) return;
  const Header header = *reinterpret_cast<const Header*>(static_cast<char*>(block) - headerSize);
  heaps.give(header, static_cast<char*>(block) - header.offset);
}

}  // namespace

void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }
void operator delete(void* block, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { release(block); }

// The DLL's entry point, here for the heaps alone: it is told of each thread that ends, and of the process ending.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  if (reason == DLL_THREAD_DETACH) heaps.leave();
  if (reason == DLL_PROCESS_DETACH && reserved) heaps.processIsEnding();
  return TRUE;
}
