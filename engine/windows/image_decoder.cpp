// Image files, through the Windows Imaging Component.
#include <windows.h>

#include <wincodec.h>

#include "automation/com_ptr.h"
#include "core/platform.h"

namespace vizire::platform {

// Decodes the first frame to four bytes a pixel, in rows without padding, straight into the memory
// that allocate returns. A false result can come before allocate is called or, if the copying
// fails, after it.
bool decodeImage(const Bytes& file, const std::function<void*(int width, int height)>& allocate) {
  using automation::ComPtr;
  ComPtr<IWICImagingFactory> factory;
  ComPtr<IWICStream> stream;
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  ComPtr<IWICBitmapSource> pixels;
  UINT width = 0, height = 0;
  // The chain stops at the first failure, so no step uses a pointer that an earlier one failed to
  // set. The stream reads the file's bytes in place, without a copy.
  const bool isReadable =
      SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                 factory.putVoid())) &&
      SUCCEEDED(factory->CreateStream(stream.put())) &&
      SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE*>(file.data()), static_cast<DWORD>(file.size()))) &&
      SUCCEEDED(
          factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.put())) &&
      SUCCEEDED(decoder->GetFrame(0, frame.put())) && SUCCEEDED(frame->GetSize(&width, &height)) &&
      SUCCEEDED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.get(), pixels.put()));
  // In unsigned arithmetic 0 - 1 wraps to 4294967295, so one comparison turns away both an empty
  // side and one too long for an int.
  if (!isReadable || width - 1 >= INT_MAX || height - 1 >= INT_MAX) return false;
  auto* const target = static_cast<BYTE*>(allocate(static_cast<int>(width), static_cast<int>(height)));
  return SUCCEEDED(pixels->CopyPixels(nullptr, width * 4, width * 4 * height, target));
}

}  // namespace vizire::platform
