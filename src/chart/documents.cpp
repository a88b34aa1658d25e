// MultiPagePDF, a document of many pages, and ImageMapHandler, which reads an image map back.
#include "chart/chart.h"

namespace zintaro {
namespace {

// Lets the chart draw itself through makeChart3 and hands the resulting surface to addPage2, so
// both ways of adding a page end in the one request that addPage2 sends.
Variant addPage(Call& call) {
  const Variant& chart = call[0];
  // Nothing in place of a chart adds no page and raises no error; without this test makeChart3
  // would be called on no object.
  if (chart.isNothing()) return {};
  const Variant surface = chart.call("makeChart3");
  call.own("addPage2", {surface});
  return {};
}

// Sends the surface's ptr in place of the wrapper object. The member table gives this request the
// name addPage, and Nothing sends no request at all.
Variant addPage2(Call& call) {
  const Variant& surface = call[0];
  if (surface.isNothing()) return {};
  return send(call, {surface.call("ptr")});
}

}  // namespace

const ClassInfo& multiPagePdfClass() {
  // Both statics are built on the first call and shared by later ones; members comes first because
  // info takes its runs from it.
  static const Family members(
      "MultiPagePDF", {
                          procedure("addPage", {"c"}, "Adds the picture of a chart as a page.").computedBy(addPage),
                          procedure("addPage2", {"d"}, "Adds the picture of a drawing surface as a page.")
                              .sends("addPage")
                              .handledBy(addPage2),
                          function("outPDF", {"pathname"}, "Writes the document into a file; 0 if it cannot."),
                          function("outPDF2", {}, "The document as the bytes of a PDF file."),
                      });
  static const ClassInfo info({
      .identity = {"MultiPagePDF",
                   "84C2A296-5D8A-4568-9883-E18C727F61B6",
                   "A9C53061-9828-480D-87B4-D181A9C9E314",
                   {"BAFCFD81-A285-4022-B116-993B8DF5B176"}},
      .meaning = "A PDF document of many pages, each the picture of a chart or a drawing surface.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), members.all()},
      .destroyRequest = "MultiPagePDF.destroy",
  });
  return info;
}

// getHotSpot has to come before getKey and getValue, which speak of the area it found. If it gives
// 3, the indexes to ask for are 0, 1 and 2; if it gives 0, there is no key to ask for.
const ClassInfo& imageMapHandlerClass() {
  static const Family members(
      "ImageMapHandler",
      {
          function("getHotSpot", {"x", "y"},
                   "Finds the first area that holds the point: the number of its keys, which are its attributes and "
                   "the fields of its link's query; 0 if no area holds it."),
          function("getKey", {"i"}, "The name of key i, counted from 0, of the area that getHotSpot found."),
          function("getValue", {"i"}, "The value of key i, counted from 0, of the area that getHotSpot found."),
      });
  static const ClassInfo info({
      .identity = {"ImageMapHandler",
                   "2A666D9B-1895-4B6A-AB13-E2D6D02B48A0",
                   "230D2753-BB82-4D8B-8C7F-2299C4553318",
                   {"31AD11B6-F326-4D5F-9ACA-39885AB23F6C"}},
      .meaning = "An HTML image map, read back to tell which area a point lies in and what that area holds.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), members.all()},
      .destroyRequest = "ImageMapHandler.destroy",
  });
  return info;
}

}  // namespace zintaro
