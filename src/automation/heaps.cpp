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

// Before each block: its heap (null for the C runtime's) and where the allocation began. Sixteen bytes keep the
// block as aligned as the heap's own blocks are, on either bitness.
struct Header {
  HANDLE heap;
  void* start;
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
  bool isReady() const { return ready_.load(std::memory_order_relaxed) && !isClosed(); }
  void processIsEnding() { processEnding_ = true; }

  // The heap of the calling thread, made when the first thread given it asks; null before the heaps are set up or
  // once they are closed, or if no heap can be made. The thread's last error stays as it was.
  HANDLE own() {
    if (!isReady()) return nullptr;
    const DWORD lastError = GetLastError();
    Shared& shared = heaps_[home()];
    SetLastError(lastError);
    HANDLE heap = shared.heap.load(std::memory_order_acquire);
    if (heap) return heap;
    HANDLE const made = HeapCreate(0, 0, 0);
    if (!made) return nullptr;
    if (shared.heap.compare_exchange_strong(heap, made, std::memory_order_acq_rel)) return made;
    HeapDestroy(made);  // another thread made it first
    return heap;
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
  struct Shared {
    std::atomic<HANDLE> heap = nullptr;
    std::atomic<int> threads = 0;  // living threads given it
  };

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

  Shared heaps_[heapCount];
  const DWORD slot_;
  std::atomic<bool> ready_ = false, closed_ = false;
  bool processEnding_ = false;
};

// Made before any other static object of the DLL, so destroyed after all of them.
__attribute__((init_priority(101))) Heaps heaps;

// A block as aligned as the heap's own, or to `alignment` where that asks for more.
void* allocate(std::size_t size, std::size_t alignment = 0) noexcept {
  const std::size_t slack = alignment > headerSize ? headerSize + alignment - 1 : headerSize;
  if (size > SIZE_MAX - slack) return nullptr;
  HANDLE const heap = heaps.own();
  void* const start = heap ? HeapAlloc(heap, 0, size + slack) : std::malloc(size + slack);
  if (!start) return nullptr;
  std::uintptr_t block = reinterpret_cast<std::uintptr_t>(start) + headerSize;
  if (alignment > headerSize) block = (block + alignment - 1) / alignment * alignment;
  *reinterpret_cast<Header*>(block - headerSize) = {heap, start};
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
  if (!header.heap) return std::free(header.start);
  if (!heaps.isClosed()) HeapFree(header.heap, 0, header.start);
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
