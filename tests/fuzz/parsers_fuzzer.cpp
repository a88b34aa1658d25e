// Feeds one input to each of the parsers that read a visitor's or a file's text: mark-up, format strings, image maps,
// the state that a browser posts, and image files (the wireless bitmap is decoded here; the others are only checked
// for being whole, since the system decodes them).
#include <fuzzer/FuzzedDataProvider.h>

#include "core/session.h"
#include "document/image_map_handler.h"
#include "image/codecs.h"
#include "text/format.h"
#include "text/markup.h"
#include "viewer/state.h"

using namespace vizire;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::shared_ptr<Session> session = Session::join();
  FuzzedDataProvider input(data, size);
  const int parser = input.ConsumeIntegralInRange(0, 4);
  const std::string text = input.ConsumeRemainingBytesAsString();
  try {
    switch (parser) {
      case 0: {
        for (const Span& span : parseMarkup(text)) (void)span.text.size();
        (void)plainText(text);
        break;
      }
      case 1: {
        Notation notation;
        notation.thousands = ",";
        const Fields fields = fieldsOf({{"value", Field(1234.5678)},
                                        {"label", Field(std::string("{value}<b>&"))},
                                        {"x", Field(63'000'000'000.0)},
                                        {"percent", Field(12.5)},
                                        {"gap", Field(gap)}});
        (void)expand(text, fields, notation);
        (void)expand(text, fields, notation, [](std::string_view raw) { return "[" + std::string(raw) + "]"; });
        for (const double value : {0.0, -1.5, 1e300, 63'000'000'000.0, gap})
          (void)formatNumber(value, text, notation, 3);
        (void)formatValue(Field(-0.001), text, notation);
        break;
      }
      case 2: {
        ImageMapHandler handler(text);
        for (const double x : {0.0, 5.0, 50.0, -1.0, 1e9}) {
          const int keys = handler.getHotSpot(x, x / 2);
          for (int i = -1; i <= keys; ++i) (void)(handler.getKey(i).size() + handler.getValue(i).size());
        }
        break;
      }
      case 3: {
        ViewerStore store;
        if (restoreState(store, text)) {
          const std::string again = stateText(store);
          ViewerStore copy;
          if (!restoreState(copy, again) || stateText(copy) != again) __builtin_trap();
        }
        break;
      }
      case 4: {
        const Bytes file(text.begin(), text.end());
        if (const auto bitmap = decodeImage(file)) (void)bitmap->width();
        (void)decodeImage(file, ImageFormat::WirelessBitmap);
        break;
      }
    }
  } catch (const Error&) {
  }
  return 0;
}
