// WebViewPortControl: the server side of the small control beside a viewer that shows where its view port lies.
#include "web/web.h"

namespace zintaro {
namespace {

// The engine's object is a viewer marked as a view-port control.
Variant init2(Call& call) {
  sendAs(call, "WebChartViewer.putAttrF", {":vpc", 1_i2});
  sendAs(call, "WebChartViewer.putAttrS", {":id", call[0]});
  return {};
}

}  // namespace

const ClassInfo& webViewPortControlClass() {
  static const Family own("WebChartViewer",
                          {
                              procedure("Init2", {"id"},
                                        "Marks the engine's object as a view-port control with this id. The library "
                                        "calls it; clients need not.")
                                  .sends("putAttrF")
                                  .orSends("putAttrS")
                                  .handledBy(init2),
                          });
  const Family& shared = webViewerMembers();
  static const ClassInfo info({
      .identity =
          {"WebViewPortControl", "3C789CD9-254C-48EC-A06A-2B8EC810133A", "83FE4DA8-5CD9-4A62-ADD6-795F39CC2DF9", {}},
      .meaning = "The server side of a view-port control in the browser, which shows the whole chart and where the "
                 "viewer's view port lies on it.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.all(), shared.one("id"), shared.one("ImageUrl"), shared.one("ChartMetrics"),
               shared.one("renderHTML")},
      .destroyRequest = "WebChartViewer.destroy",
  });
  return info;
}

namespace {

// A new viewer is bound first, and then given what only it knows what to do with.
Variant makeViewer(Call& call) {
  const Variant viewer = send(call, {});
  viewer.run("Init2", {call[0], call[1]});
  return viewer;
}

Variant makeViewPortControl(Call& call) {
  const Variant control = send(call, {});
  control.run("Init2", {call[0]});
  return control;
}

}  // namespace

const Family& webFactoryMembers() {
  static const Family family(
      nullptr, {
                   maker(webChartViewerClass, "WebChartViewer", {"Request", "id"},
                         "A new chart viewer for the page whose request object is given; id names it in the page.")
                       .returning(Result::ObjectInVariant)
                       .sends("WebChartViewer.create")
                       .handledBy(makeViewer),
                   maker(webViewPortControlClass, "WebViewPortControl", {"id"},
                         "A new view-port control; id names it in the page.")
                       .returning(Result::ObjectInVariant)
                       .sends("WebChartViewer.create")
                       .handledBy(makeViewPortControl),
               });
  return family;
}

}  // namespace zintaro
