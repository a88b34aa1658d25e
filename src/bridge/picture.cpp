/*
 * Turns an array of encoded image bytes into an OLE picture. The bytes are copied into a movable
 * block of global memory, a stream is laid over that block, and OLE decodes the picture from the
 * stream. The block belongs to GlobalBlock until the stream exists and to the stream from then on.
 */
#include "bridge/picture.h"

#include "automation/error.h"

namespace zintaro {
namespace {

[[noreturn]] void fail(RuntimeError number, const wchar_t* description) {
  throw Error(statusOf(number), L"PictureFromBytes", description);
}

// Frees a block of global memory until a stream takes it over.
class GlobalBlock {
 public:
  explicit GlobalBlock(SIZE_T size) : handle_(GlobalAlloc(GMEM_MOVEABLE, size)) {}
  GlobalBlock(const GlobalBlock&) = delete;
  ~GlobalBlock() {
    if (handle_) GlobalFree(handle_);
  }
  HGLOBAL get() const { return handle_; }
  HGLOBAL release() { return std::exchange(handle_, nullptr); }

 private:
  HGLOBAL handle_;
};

}  // namespace

ComPtr<IPicture> PictureFromBytes(const Variant& bytes) {
  IID pictureId;
  if (CLSIDFromString(L"{7BF80980-BF32-101A-8BBB-00AA00300CAB}", &pictureId) != S_OK)
    fail(RuntimeError::Internal, L"Cannot obtain IID_IPicture");

  // A by-reference variant holds the address of the array pointer, so it takes one more step to
  // reach the array.
  const SAFEARRAY* array = bytes.isArray() ? (bytes.vt & VT_BYREF ? *bytes.pparray : bytes.parray) : nullptr;
  if (!array || array->cDims == 0) throw Error(RuntimeError::SubscriptOutOfRange);
  const long long count = static_cast<long long>(array->rgsabound[0].cElements);
  if (count > 0x7FFFFFFF) throw Error(RuntimeError::Overflow);

  GlobalBlock block(static_cast<SIZE_T>(count));
  if (!block.get()) {
    throw Error(statusOf(RuntimeError::OutOfMemory), L"PictureFromBytes", Error(RuntimeError::OutOfMemory).description);
  }
  void* const address = GlobalLock(block.get());
  if (!address) fail(RuntimeError::Internal, L"Unable to lock memory");
  SafeArrayLock(const_cast<SAFEARRAY*>(array));
  CopyMemory(address, array->pvData, static_cast<SIZE_T>(count));
  SafeArrayUnlock(const_cast<SAFEARRAY*>(array));
  GlobalUnlock(block.get());

  ComPtr<IStream> stream;
  // TRUE has the stream free the block on its final release. GlobalBlock gives the block up only
  // after this has succeeded: given up before, a failure here would leak it, and never given up,
  // it would be freed twice.
  if (CreateStreamOnHGlobal(block.get(), TRUE, stream.put()) != S_OK)
    fail(RuntimeError::Internal, L"Cannot create IStream");
  block.release();

  ComPtr<IPicture> picture;
  if (OleLoadPicture(stream.get(), static_cast<LONG>(count), FALSE, pictureId, picture.putVoid()) != S_OK)
    fail(RuntimeError::Internal, L"Cannot create Picture");
  return picture;
}

}  // namespace zintaro
