// TrendLayer: a line or curve fitted to the points, with its bands and statistics.
#include "bridge/startup.h"
#include "xylayers/xylayers.h"

namespace zintaro {

// Describes the trend layer in a single shared object, joining the members for the fit and its
// bands with the common layer members.
const ClassInfo& trendLayerClass() {
  static const Family own(
      "TrendLayer",
      {
          procedure("addConfidenceBand",
                    {"confidence",
                     "upperFillColor",
                     {"upperEdgeColor", transparent},
                     {"upperLineWidth", 1},
                     {"lowerFillColor", -1},
                     {"lowerEdgeColor", -1},
                     {"lowerLineWidth", -1}},
                    "Shades where the true curve lies with this probability, such as 0.95; the lower side as the "
                    "upper where its colours and width are -1."),
          procedure("addPredictionBand",
                    {"confidence",
                     "upperFillColor",
                     {"upperEdgeColor", transparent},
                     {"upperLineWidth", 1},
                     {"lowerFillColor", -1},
                     {"lowerEdgeColor", -1},
                     {"lowerLineWidth", -1}},
                    "Shades where a new point lies with this probability, such as 0.95; the lower side as the upper "
                    "where its colours and width are -1."),
          function("getSlope", {}, "The slope of the fitted line: b of a + b x, of a exp(b x) and of a + b log(x)."),
          function("getIntercept", {}, "The value of the fitted curve at 0; a of the exponential and the logarithm."),
          function("getCorrelation", {},
                   "The correlation of the fit: the root of the share of the variance it explains, with the sign of "
                   "its slope."),
          function("getStdError", {}, "The standard error of the estimate, from the residuals."),
          procedure("setImageMapWidth", {"width"}, "The width in pixels of the hot spot along each fitted line."),
          function("getLine", {}, "What stands for the fitted line, for an inter-line layer."),
          procedure("setRegressionType", {"regressionType"},
                    "LinearRegression, ConstrainedLinearRegression (through the origin), ExponentialRegression, "
                    "LogarithmicRegression or PolynomialRegression(N)."),
          function("getCoefficient", {"i"},
                   "The coefficient of x to the power i; a and b of the exponential and the logarithm."),
      });
  const Family& layer = layerMembers();
  // The layer members come in two runs, setSize to alignLayer and moveFront to getXIndexOf, with
  // the regression members between them. The family own is split after getLine, so a new member
  // declared last, after getCoefficient, is left out until the end of the second run is moved to
  // it.
  static const ClassInfo info({
      .identity = {"TrendLayer",
                   "9D5FF68C-3A92-4AF8-A368-7180547EF68E",
                   "F937039D-7AED-4D8B-BAD2-53465DD55D5E",
                   {"59309337-CC8B-4C69-86F6-ABDA1EBE9E27", "9FCC6CC5-0B8C-41BB-9489-5F788128073A",
                    "A03F7009-6425-49FE-A7D9-486CE8424081", "E22977F0-001D-4221-A668-6BB64CD4737D",
                    "FDBF9846-CDAD-482D-930A-665EBF0E4AB4"}},
      .meaning = "A layer of a line or curve fitted by least squares to the points of each data set.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.run("addConfidenceBand", "getLine"), layer.run("setSize", "alignLayer"),
               own.run("setRegressionType", "getCoefficient"), layer.run("moveFront", "getXIndexOf")},
  });
  return info;
}

}  // namespace zintaro
