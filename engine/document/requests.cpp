// The requests of multi-page documents and image-map handlers.
#include "core/request_table.h"
#include "document/image_map_handler.h"
#include "document/multi_page_pdf.h"

namespace vizire {
namespace {

// Documents start empty; pages come through addPage.
std::unique_ptr<MultiPagePdf> createDocument() { return std::make_unique<MultiPagePdf>(); }
// The constructor copies what it keeps into strings and numbers of its own, so the map's text need
// not outlive this call.
std::unique_ptr<ImageMapHandler> createHandler(WholeText map) { return std::make_unique<ImageMapHandler>(map.text); }

}  // namespace

void addDocumentRequests(RequestTable& table) {
  // Clients write PDF in capitals, unlike the C++ class.
  auto pdf = table.of("MultiPagePDF");
  pdf.action<createDocument>("create()");
  pdf.destructor<MultiPagePdf>();
  pdf.action<&MultiPagePdf::addPage>("addPage(d)");
  // Gives 1 or 0 for success, while outPDF2 returns the document's bytes.
  pdf.action<&MultiPagePdf::outPDF>("outPDF(pathname)");
  pdf.action<&MultiPagePdf::outPDF2>("outPDF2()");

  auto handler = table.of("ImageMapHandler");
  handler.action<createHandler>("create(map)");
  handler.destructor<ImageMapHandler>();
  handler.action<&ImageMapHandler::getHotSpot>("getHotSpot(x, y)");
  handler.action<&ImageMapHandler::getKey>("getKey(i)");
  handler.action<&ImageMapHandler::getValue>("getValue(i)");
}

}  // namespace vizire
