// WebChartViewer: what kind of request a page has received, the viewer's state in the engine's attribute store, its
// HTML, and chart images streamed into the page's response.
#include <stdexcept>

#include "web/web.h"

namespace zintaro {
namespace {

// How a property reaches the attribute store of the engine's viewer.
struct Attribute {
  // A text such as ":id", or a whole number, which Literal holds as a 16-bit integer because the
  // ones used here are small.
  Literal key;
  // Describes the value, not the key: SelectionBorderColor has the numeric key 9 and a text value.
  // It selects getAttrF and putAttrF when true, getAttrS and putAttrS when false.
  bool isNumber;
  // Goes out as the second argument of each read; nothing here writes it to the store.
  Literal fallback;
  // Affects reading only: a written value goes to the engine as the caller gave it.
  bool roundsToShort = false;
  bool mustBePositive = false;
};

struct Property {
  const char* name;
  Attribute attribute;
  const char* meaning;
};

// The position of an entry is the tag of its getter and setter, so both find their attribute again
// by indexing this table. Entries may be moved, since positions are looked up by name when the
// members are built, but a renamed one must be renamed in the getter and setter calls too. For
// example, ZoomInRatio reads as key 13, a number, fallback 2, not rounded, and positive values
// only.
const Property properties[] = {
    {"id", {":id", false, ""}, "The viewer's id, which names its elements in the page."},
    {"ImageUrl", {":url", false, ""}, "The address of the chart's image; none makes the page stream it itself."},
    {"ImageMap", {":map", false, ""}, "The image map of the chart's hot spots, as HTML areas."},
    {"ChartMetrics", {":metrics", false, ""}, "The chart's geometry for the browser, as getChartMetrics gives it."},
    {"ChartModel", {":model", false, ""}, "What the chart shows, for the browser, as getJsChartModel gives it."},
    {"ViewPortLeft", {4, true, 0}, "The left of the view port, as a fraction of the full range."},
    {"ViewPortTop", {5, true, 0}, "The top of the view port, as a fraction of the full range."},
    {"ViewPortWidth", {6, true, 1}, "The width of the view port, as a fraction of the full range."},
    {"ViewPortHeight", {7, true, 1}, "The height of the view port, as a fraction of the full range."},
    {"SelectionBorderWidth", {8, true, 2, true}, "The width in pixels of the line around a zoom selection."},
    {"SelectionBorderColor", {9, false, "Black"}, "The colour of the line around a zoom selection, as CSS names it."},
    {"MouseUsage", {10, true, 0, true}, "What dragging does in the browser: 0 nothing, 1 scroll, 2 zoom in, 3 out."},
    {"ScrollDirection", {11, true, 0, true}, "Which way dragging scrolls: 0 horizontally, 1 vertically, 2 both."},
    {"ZoomDirection", {12, true, 0, true}, "Which way zooming works: 0 horizontally, 1 vertically, 2 both."},
    {"ZoomInRatio", {13, true, 2, false, true}, "How much one click zooms in; only a value above 0 is taken."},
    {"ZoomOutRatio", {14, true, 0.5, false, true}, "How much one click zooms out; only a value above 0 is taken."},
    {"ZoomInWidthLimit", {15, true, 0.01}, "The narrowest view port that zooming in reaches."},
    {"ZoomOutWidthLimit", {16, true, 1}, "The widest view port that zooming out reaches."},
    {"ZoomInHeightLimit", {17, true, 0.01}, "The lowest view port that zooming in reaches."},
    {"ZoomOutHeightLimit", {18, true, 1}, "The highest view port that zooming out reaches."},
    {"MinimumDrag", {19, true, 5, true}, "How many pixels the mouse must move before a click becomes a drag."},
    {"ZoomInCursor", {20, false, ""}, "The CSS cursor over the chart while zooming in."},
    {"ZoomOutCursor", {21, false, ""}, "The CSS cursor over the chart while zooming out."},
    {"ScrollCursor", {22, false, ""}, "The CSS cursor over the chart while scrolling."},
    {"NoZoomCursor", {26, false, ""}, "The CSS cursor over the chart where it can zoom no further."},
};

// The match is exact, including case. A name that is not in the table throws while the family of
// members is being built, that is, on the first use of the class and not when the property is
// called.
int indexOf(std::string_view name) {
  for (int i = 0; i < static_cast<int>(std::size(properties)); ++i) {
    if (properties[i].name == name) return i;
  }
  throw std::logic_error("no viewer property " + std::string(name));
}

// Serves each property made by getter. With tag 7, ViewPortWidth, it sends the key 6 and the
// fallback 1; with tag 0, id, it sends ":id" and "". The request itself, getAttrF or getAttrS, was
// fixed by getter.
Variant readAttribute(Call& call) {
  const Attribute& attribute = properties[call.tag()].attribute;
  const Variant value = send(call, {attribute.key.toVariant(), attribute.fallback.toVariant()});
  return attribute.roundsToShort ? value.convertedTo(VT_I2) : value;
}

Variant writeAttribute(Call& call) {
  const Attribute& attribute = properties[call.tag()].attribute;
  const Variant& value = call[0];
  if (attribute.mustBePositive && !(value.isNumeric() && value.toDouble() > 0)) return {};
  send(call, {attribute.key.toVariant(), value});
  return {};
}

Member getter(std::string_view name) {
  const int index = indexOf(name);
  const Property& property = properties[index];
  // The tag has to be the table position, because readAttribute uses it as an index without
  // checking it. The member keeps the name from the table, which lives as long as the program, and
  // not the view that was passed in.
  return tagged(index, propertyGet(property.name, readAttribute, property.meaning)
                           .sends(property.attribute.isNumber ? "getAttrF" : "getAttrS"));
}

Member setter(std::string_view name) {
  const int index = indexOf(name);
  const Property& property = properties[index];
  return tagged(index, propertyLet(property.name, writeAttribute, property.meaning)
                           .sends(property.attribute.isNumber ? "putAttrF" : "putAttrS"));
}

// Adds to the engine's viewer what has to stay alive or be remembered on this side: the page's
// request, the chart, its format and the synchronized axes. Init2 fills the request, setChart the
// chart and format, and syncAxis the axes.
class WebChartViewer : public Wrapper {
 public:
  using Wrapper::Wrapper;
  // The engine's viewer goes before the chart and the axes that it was told to use.
  ~WebChartViewer() override { destroyEngineObject(); }

  // False until Init2 has stored a request object, and for good if it was given none. Code that
  // calls lookUp has to test this first, directly or through isGiven.
  bool hasRequest() const { return !request.isNothing(); }
  // A named value of the request, as the request's default member finds it.
  Variant lookUp(const Variant& name) const { return request.item(name).value(); }
  // Without a request the answer is false and lookUp is not reached. A value that is present but
  // equal to "" counts as not given.
  bool isGiven(const char* name) const { return hasRequest() && lookUp(name) != Variant(L""); }

  Variant request = Variant::nothing();
  // streamChart draws from this object directly, so it must be held here and not only by its
  // handle in the engine.
  Variant chart = Variant::nothing();
  Variant format;
  // Grows by one with each synchronized axis and is not cleared before the viewer goes. It holds
  // references only; the code here does not read it back.
  std::vector<Variant> syncedAxes;
};

// The cast is unchecked, so this is only for handlers of members that the WebChartViewer class
// alone has. renderHtml is shared with the view-port control and therefore tests the type itself.
WebChartViewer& viewerOf(Call& call) { return call.self<WebChartViewer>(); }

// Follows the viewer's id in the name of the posted state: the id "cv" gives
// "cv_JsChartViewerState". init2 looks for the whole name, isFullUpdateRequest for any name with
// this ending.
constexpr wchar_t stateSuffix[] = L"_JsChartViewerState";

// Empty, Null and an omitted argument are accepted and leave the viewer without a request; any
// other value that is no object raises an error before the engine has been sent anything. The id
// is stored in both accepted cases, and the state only when there is a request to take it from.
Variant init2(Call& call) {
  WebChartViewer& self = viewerOf(call);
  const Variant& request = call[0];
  if (request.isObject()) {
    self.request = request;
  } else if (!request.isEmpty() && !request.isNull() && !request.isMissing()) {
    throw Error(RuntimeError::ObjectRequired);
  }
  send(call, {":id", call[1]});
  if (!self.hasRequest()) return {};
  const Variant key = concatenate({call[1], stateSuffix});
  // A missing or empty state is not sent, so the engine's viewer then keeps the attributes it was
  // created with.
  if (self.lookUp(byReference(key)) != Variant(L"")) send(call, {":state", self.lookUp(byReference(key))});
  return {};
}

Variant request(Call& call) { return viewerOf(call).request; }

Variant renderHtml(Call& call) {
  // The view-port control has this member too, but its object is a plain Wrapper. The checked cast
  // yields null for it, and it takes the same path as a viewer without a request: two empty texts
  // in place of the script name and the query, followed by extraAttrs.
  const auto* viewer = dynamic_cast<const WebChartViewer*>(&call.self());
  if (!viewer || !viewer->hasRequest()) return send(call, {L"", L"", call[0]});
  const Variant scriptName = viewer->lookUp("SCRIPT_NAME");
  const Variant query = viewer->lookUp("QUERY_STRING");
  return send(call, {scriptName, query, call[0]});
}

// Argument 1 is ImageMap; sess and compress do not affect the result.
Variant makeDelayedMap(Call& call) { return call[1]; }

Variant isPartialUpdateRequest(Call& call) { return viewerOf(call).isGiven("ztPartialUpdate"); }
Variant isStreamRequest(Call& call) { return viewerOf(call).isGiven("ztDirectStream"); }
Variant isAttachmentRequest(Call& call) { return viewerOf(call).isGiven("ztAttachment"); }

// A partial update is ruled out first, so the two kinds of request exclude each other. Otherwise
// the names in the query string and then in the form are searched for one that ends in the state
// suffix. Only the ending counts, so the answer does not depend on this viewer's own id.
Variant isFullUpdateRequest(Call& call) {
  const WebChartViewer& self = viewerOf(call);
  const bool isPartial = call.own("IsPartialUpdateRequest").toBool();
  if (!self.hasRequest() || isPartial) return false;
  bool found = false;
  for (const char* collection : {"QueryString", "Form"}) {
    self.request.call(collection).forEach([&](const Variant& name) {
      found = name.value().toText().ends_with(stateSuffix);
      // Ends the walk at the first match. If it went on, the next name would overwrite found and
      // the match would be lost.
      return !found;
    });
    if (found) return true;
  }
  return false;
}

// The request's value is itself the id. If both values are present, the one for the partial update
// is returned. The two tests also make sure that there is a request before lookUp uses it.
Variant senderClientId(Call& call) {
  const WebChartViewer& self = viewerOf(call);
  if (call.own("IsPartialUpdateRequest").toBool()) return self.lookUp("ztPartialUpdate");
  if (call.own("IsStreamRequest").toBool()) return self.lookUp("ztDirectStream");
  return L"";
}

// The fallback 0 makes a viewer without this attribute answer False; any value other than 0
// answers True.
Variant isViewPortChangedEvent(Call& call) { return send(call, {25_i2, 0_i2}) != Variant(0_i2); }

// The caller passes only the key, while getAttrS is sent a fallback as well, so the empty text is
// added here.
Variant getCustomAttr(Call& call) { return send(call, {call[0], L""}); }

// Both properties are read through callOwn, so each gets its usual fallback: with nothing set, the
// right edge is 0 + 1 = 1; with a left of 0.25 and a width of 0.5 it is 0.75. The first is read in
// a statement of its own because C++ does not fix the order in which the operands of + are
// evaluated.
Variant sumOf(Call& call, const char* first, const char* second) {
  const Variant start = call.own(first);
  return start + call.own(second);
}
Variant viewPortRight(Call& call) { return sumOf(call, "ViewPortLeft", "ViewPortWidth"); }
Variant viewPortBottom(Call& call) { return sumOf(call, "ViewPortTop", "ViewPortHeight"); }

// The tag is the kind of scale that the engine gives the axis.
Variant syncAxis(Call& call) {
  // Argument 0 is the id and 1 the axis, but the engine is sent the axis handle first:
  // syncLogAxisWithViewPort sends the handle, the id and 4.
  const Variant& axis = call[1];
  const Variant handle = axis.call("ptr");
  send(call, {handle, call[0], static_cast<short>(call.tag())});
  // The engine knows the axis only by its handle, so the reference keeps the axis object from
  // being released while the viewer may still use it. It is added after the request, so an axis
  // whose request throws is not kept.
  viewerOf(call).syncedAxes.push_back(axis);
  return {};
}

// The chart is kept twice over: as an object for streamChart, and as a handle in the engine's
// viewer. An omitted format arrives here as its declared default, 0.
Variant setChart(Call& call) {
  WebChartViewer& self = viewerOf(call);
  self.chart = call[0];
  self.format = call[1];
  const Variant handle = call[0].call("ptr");
  return send(call, {handle, call[1]});
}

// Both streaming members call this before they write the image, since a response that has begun to
// send its body takes no more headers. For the name "a.png" the value is attachment;
// filename="a.png" if the browser asked to save the image, and inline; filename="a.png" if not.
// Without a name, a request to save gives a bare attachment, and any other request adds no header.
void addContentDisposition(Call& call, const Variant& response, const Variant& filename) {
  const bool isAttachment = call.own("isAttachmentRequest").toBool();
  if (filename != Variant(L"")) {
    const std::wstring value = std::wstring(isAttachment ? L"attachment" : L"inline") + L"; filename=\"" +
                               quotedHeaderText(filename.toText()) + L"\"";
    response.run("AddHeader", {L"Content-Disposition", value});
  } else if (isAttachment) {
    response.run("AddHeader", {L"Content-Disposition", L"attachment"});
  }
}

// Uses the chart and format that setChart stored, so setChart has to come first. The content type
// is chosen from the format code before the image is made, and the two must agree or the browser
// is told the wrong type.
Variant streamChart(Call& call) {
  WebChartViewer& self = viewerOf(call);
  const Variant& response = call[0];
  addContentDisposition(call, response, call[1]);
  const auto is = [&](short code) { return self.format == Variant(code); };
  const wchar_t* type = L"image/png";
  if (is(5)) {
    type = L"image/svg+xml";
  } else if (is(6)) {
    // Format 6 differs from 5 only in this header, which tells the browser to unpack the bytes
    // before it reads them as SVG.
    response.run("AddHeader", {L"Content-Encoding", L"gzip"});
    type = L"image/svg+xml";
  } else if (is(1)) {
    type = L"image/gif";
  } else if (is(4)) {
    type = L"image/bmp";
  } else if (is(2)) {
    type = L"image/jpeg";
  } else if (is(7)) {
    type = L"application/pdf";
  } else {
    // Reached for 0 and for each code not listed above. Storing 0 makes makeChart2 produce the
    // image that the preset type image/png announces. The change stays in the viewer, so later
    // calls start from 0 as well.
    self.format = 0_i2;
  }
  response.assign("ContentType", {type});
  // The argument refers to the viewer's own format, so it sees the 0 that may just have been
  // stored.
  const Variant bytes = self.chart.call("makeChart2", {byReference(self.format)});
  response.run("BinaryWrite", {bytes});
  return {};
}

// Here the image comes from the caller and not from setChart, so its format is recognized from its
// first four bytes. Bytes that match no test are still sent, as application/octet-stream.
Variant streamChart2(Call& call) {
  const Variant& response = call[0];
  const Variant& image = call[1];
  addContentDisposition(call, response, call[2]);
  // The array need not start at 0, so the bytes are counted from its lower bound.
  const long first = image.lowerBound(), last = image.upperBound();
  const wchar_t* type = L"application/octet-stream";
  // Four bytes are needed for the tests below. A zero-based array of four has last = 3 and passes;
  // an empty one has last = -1 and keeps the general type.
  if (last >= 3 && last - first >= 3) {
    // Wide enough for values up to 0xFF; in a signed char the comparisons with 0xFF, 0xD8 and 0x8B
    // would fail.
    int b[4];
    for (int i = 0; i < 4; ++i) b[i] = static_cast<int>(image.at(first + i).toLong());
    if (b[0] == 0x47 && b[1] == 0x49) {
      type = L"image/gif";
    } else if (b[1] == 0x50 && b[2] == 0x4E) {
      // The test looks at the second and third bytes, "PN". A PDF also has 0x50 in second place,
      // but 0x44 in third, so it goes on to its own test.
      type = L"image/png";
    } else if (b[0] == 0x42 && b[1] == 0x4D) {
      type = L"image/bmp";
    } else if (b[0] == 0xFF && b[1] == 0xD8) {
      type = L"image/jpeg";
    } else if (b[0] == 0x00 && b[1] == 0x00) {
      type = L"image/vnd.wap.wbmp";
    } else if (b[0] == 0x25 && b[1] == 0x50 && b[2] == 0x44 && b[3] == 0x46) {
      type = L"application/pdf";
    } else if (b[0] == 0x3C && b[1] == 0x3F && b[2] == 0x78 && b[3] == 0x6D) {
      // The bytes are "<?xm", the start of an XML declaration. SVG text that begins directly with
      // its svg element does not match and keeps the general type.
      type = L"image/svg+xml";
    } else if (b[0] == 0x1F && b[1] == 0x8B) {
      // 0x1F 0x8B opens any gzip data. It is taken to be compressed SVG, as format 6 is in
      // streamChart, without looking inside.
      response.run("AddHeader", {L"Content-Encoding", L"gzip"});
      type = L"image/svg+xml";
    }
  }
  response.assign("ContentType", {type});
  response.run("BinaryWrite", {image});
  return {};
}

// The order of this list matters: webChartViewerClass takes stretches of it by first and last
// name, so a member added between two others becomes part of that stretch and moves those behind
// it. Members without a handler, such as partialUpdateChart and setFullRange, are forwarded to the
// engine. The tags 3, 4 and 5 on the axis members are read by syncAxis alone and have nothing to
// do with positions in the property table.
const Family& ownMembers() {
  static const Family family(
      "WebChartViewer",
      {
          procedure("Init2", {"Request", "id"},
                    "Keeps the page's request object and the viewer's id, and takes the state that the browser "
                    "posted. The library calls it; clients need not.")
              .sends("putAttrS")
              .handledBy(init2),
          propertyGet("Request", request, "The page's request object that the viewer was made with, or Nothing."),
          setter("ImageMap"),
          getter("ImageMap"),
          function("makeDelayedMap", {"sess", "ImageMap", {"compress", false}}, "Returns the image map as it is.")
              .computedBy(makeDelayedMap),
          function("partialUpdateChart", {{"msg", ""}, {"timeout", 0}},
                   "The answer to a partial update: the viewer's new image, map, metrics, model and state, with a "
                   "message that the browser shows for timeout seconds (0: until the next update)."),
          propertyGet("IsPartialUpdateRequest", isPartialUpdateRequest,
                      "Whether the browser asks for a partial update of a viewer."),
          propertyGet("IsFullUpdateRequest", isFullUpdateRequest,
                      "Whether the page is posted back whole with the state of a viewer."),
          propertyGet("IsStreamRequest", isStreamRequest, "Whether the browser asks for a viewer's image."),
          propertyGet("IsViewPortChangedEvent", isViewPortChangedEvent,
                      "Whether the visitor moved or resized the view port.")
              .sends("getAttrF"),
          propertyGet("SenderClientId", senderClientId,
                      "The id of the viewer that asked for a partial update or an image; \"\" for none."),
          getter("ViewPortLeft"),
          setter("ViewPortLeft"),
          getter("ViewPortTop"),
          setter("ViewPortTop"),
          getter("ViewPortWidth"),
          setter("ViewPortWidth"),
          getter("ViewPortHeight"),
          setter("ViewPortHeight"),
          getter("SelectionBorderWidth"),
          setter("SelectionBorderWidth"),
          getter("SelectionBorderColor"),
          setter("SelectionBorderColor"),
          getter("MouseUsage"),
          setter("MouseUsage"),
          getter("ScrollDirection"),
          setter("ScrollDirection"),
          getter("ZoomDirection"),
          setter("ZoomDirection"),
          getter("ZoomInRatio"),
          setter("ZoomInRatio"),
          getter("ZoomOutRatio"),
          setter("ZoomOutRatio"),
          getter("ZoomInWidthLimit"),
          setter("ZoomInWidthLimit"),
          getter("ZoomOutWidthLimit"),
          setter("ZoomOutWidthLimit"),
          getter("ZoomInHeightLimit"),
          setter("ZoomInHeightLimit"),
          getter("ZoomOutHeightLimit"),
          setter("ZoomOutHeightLimit"),
          getter("MinimumDrag"),
          setter("MinimumDrag"),
          getter("ZoomInCursor"),
          setter("ZoomInCursor"),
          getter("ZoomOutCursor"),
          setter("ZoomOutCursor"),
          getter("ScrollCursor"),
          setter("ScrollCursor"),
          getter("NoZoomCursor"),
          setter("NoZoomCursor"),
          function("getCustomAttr", {"key"}, "A value that the page or the browser keeps in the viewer; \"\" for none.")
              .sends("getAttrS")
              .handledBy(getCustomAttr),
          procedure("setCustomAttr", {"key", "value"},
                    "Keeps a value in the viewer, which travels to the browser and back with its state.")
              .sends("putAttrS"),
          setter("ChartModel"),
          getter("ChartModel"),
          procedure("setFullRange", {"id", "minValue", "maxValue"},
                    "Names the full range of values of which the view port shows a part."),
          function("getValueAtViewPort", {"id", "ratio", {"isLogScale", false}},
                   "The value of the full range id at a position of the view port, 0 at its start and 1 at its end."),
          function("getViewPortAtValue", {"id", "value", {"isLogScale", false}},
                   "Where a value of the full range id lies, 0 at its start and 1 at its end."),
          tagged(3, procedure("syncLinearAxisWithViewPort", {"id", "Axis"},
                              "Gives a linear axis the part of the full range id that the view port shows; without "
                              "a full range, the axis's own range becomes it.")
                        .sends("syncAxisWithViewPort")
                        .handledBy(syncAxis)),
          tagged(4, procedure("syncLogAxisWithViewPort", {"id", "Axis"},
                              "Gives a logarithmic axis the part of the full range id that the view port shows.")
                        .sends("syncAxisWithViewPort")
                        .handledBy(syncAxis)),
          tagged(5, procedure("syncDateAxisWithViewPort", {"id", "Axis"},
                              "Gives a date axis the part of the full range id that the view port shows.")
                        .sends("syncAxisWithViewPort")
                        .handledBy(syncAxis)),
          propertyGet("isAttachmentRequest", isAttachmentRequest,
                      "Whether the browser asks for the image to be saved rather than shown."),
          procedure("setChart", {"c", {"format", 0}},
                    "The chart that the viewer shows, and the image format in which it is streamed.")
              .handledBy(setChart),
          procedure("streamChart", {"responseObj", {"filename", ""}},
                    "Writes the chart's image into the page's response, with its content type and, given a file "
                    "name, the name to show or save it under. A chart set with WMP is streamed as a PNG.")
              .computedBy(streamChart),
          procedure("streamChart2", {"responseObj", "image", {"filename", ""}},
                    "Writes image bytes into the page's response, with the content type of their format.")
              .computedBy(streamChart2),
          propertyGet("ViewPortRight", viewPortRight, "The right of the view port: its left plus its width."),
          propertyGet("ViewPortBottom", viewPortBottom, "The bottom of the view port: its top plus its height."),
      });
  return family;
}

}  // namespace

// Control characters are left out, as a line break would end the header, and a quote or backslash
// gets a backslash before it so that it does not close the quoted text: a"b becomes a\"b. All
// other characters, including those beyond ASCII, pass unchanged.
std::wstring quotedHeaderText(std::wstring_view name) {
  std::wstring quoted;
  for (const wchar_t unit : name) {
    if (unit < 0x20 || unit == 0x7F) continue;
    if (unit == L'"' || unit == L'\\') quoted += L'\\';
    quoted += unit;
  }
  return quoted;
}

// One family serves both classes, so a handler here must not assume a WebChartViewer. The id has
// no setter, because it is written by each class's Init2.
const Family& webViewerMembers() {
  static const Family family("WebChartViewer",
                             {
                                 getter("id"),
                                 setter("ImageUrl"),
                                 getter("ImageUrl"),
                                 setter("ChartMetrics"),
                                 getter("ChartMetrics"),
                                 function("renderHTML", {{"extraAttrs", ""}},
                                          "The viewer's HTML for the page: its image and map, its metrics, model and "
                                          "state. extraAttrs go into the image's tag as they are.")
                                     .handledBy(renderHtml),
                             });
  return family;
}

const ClassInfo& webChartViewerClass() {
  // Both families are static and cannot be copied, so the member pointers in the runs below stay
  // valid. The runs put the interface together in their order, with shared members placed between
  // the viewer's own; changing that order would move members for clients that are bound to their
  // positions.
  const Family &own = ownMembers(), &shared = webViewerMembers();
  static const ClassInfo info({
      .identity = {"WebChartViewer",
                   "7E808458-58B0-41BB-BA84-5290A82CE16B",
                   "C435FE4C-89F8-4C5F-A0EB-A7C8B4128378",
                   {"1484EAE8-BBC4-4795-983A-D6182BDCD5F0", "7AF50B4A-08B3-4F85-BCCF-AC3AEBF027C9",
                    "40ED7975-449E-4E5C-B411-DF1FE3F3038E"}},
      .meaning = "The server side of a chart viewer in the browser: the request's kind, the view port, the viewer's "
                 "HTML, and the chart's image.",
      .construct = instanceOf<WebChartViewer>,
      .runs = {binding(), own.run("Init2", "Request"), shared.one("id"), shared.one("ImageUrl"), own.one("ImageMap"),
               shared.one("ChartMetrics"), own.one("makeDelayedMap"), shared.one("renderHTML"),
               own.run("partialUpdateChart", "ViewPortBottom")},
      .destroyRequest = "WebChartViewer.destroy",
  });
  return info;
}

}  // namespace zintaro
