/*
 * Publishes the named constants from one table, in two passes that must agree. fields turns each
 * row into a member with a name, a number and a meaning, and initialConstants lists the values in
 * the same order. A member's number is therefore the index of its value, and nothing but the order
 * of the rows ties them together. The members are built once and shared, while the values are made
 * anew for each apartment, because the palettes and gradients are taken from its state.
 */
#include "api/root.h"

namespace zintaro {
namespace {

using startup::ApartmentState;

// One row of the table. Most rows give a value and leave table null. A row for a palette or
// gradient leaves the value empty and points to a member of ApartmentState instead, since its
// contents belong to an apartment and cannot stand in a constexpr table. The pointer names the
// member only; initialConstants supplies the object. As table comes last and has a default, plain
// rows need not mention it. Name and meaning point to string literals, which last as long as the
// program.
struct Constant {
  const char* name;
  Literal value;
  const char* meaning;
  Variant ApartmentState::*table = nullptr;  // in place of a value
};

// A row's place is its member's number, so a row added in the middle renumbers all those after it;
// both functions below read this table, so they stay in step. Values may repeat: Top and TopCenter
// are both 8. Palette colours are sums, so entry 8 is 0xFFFF0000 + 8 = 0xFFFF0008, the value of
// DataColor. The symmetry options are separate bits, and XYAxisAtOrigin is 1 + 2 = 3. PixelScale
// to EndPoints, 0 to 3, follow the order of VectorLayer::Scale, and the regression constants are
// the kinds that TrendLayer::setRegressionType takes, so neither can be renumbered alone.
constexpr Constant constants[] = {
    {"BottomLeft", 1, "Alignment: bottom left."},
    {"BottomCenter", 2, "Alignment: middle of the bottom."},
    {"BottomRight", 3, "Alignment: bottom right."},
    {"Left", 4, "Alignment: middle of the left side."},
    {"Center", 5, "Alignment: the centre."},
    {"Right", 6, "Alignment: middle of the right side."},
    {"TopLeft", 7, "Alignment: top left."},
    {"TopCenter", 8, "Alignment: middle of the top."},
    {"TopRight", 9, "Alignment: top right."},
    {"Top", 8, "Alignment: the same as TopCenter."},
    {"Bottom", 2, "Alignment: the same as BottomCenter."},
    {"TopLeft2", 10, "Alignment of an axis title: beyond the top or left end, reaching to the left."},
    {"TopRight2", 11, "Alignment of an axis title: beyond the top or right end, reaching to the right."},
    {"BottomLeft2", 12, "Alignment of an axis title: beyond the bottom or left end, reaching to the left."},
    {"BottomRight2", 13, "Alignment of an axis title: beyond the bottom or right end, reaching to the right."},

    {"Transparent", 0xFF000000, "The colour that draws nothing."},
    {"Palette", 0xFFFF0000, "Add n to this for the colour of palette entry n."},
    {"BackgroundColor", 0xFFFF0000, "The palette's background colour."},
    {"LineColor", 0xFFFF0001, "The palette's line colour."},
    {"textColor", 0xFFFF0002, "The palette's text colour."},
    {"DataColor", 0xFFFF0008, "The palette's first data colour."},
    {"SameAsMainColor", 0xFFFF0007, "As an edge or label colour: the fill colour of the object it belongs to."},

    {"HLOCDefault", 0, "HLOC symbols in one colour."},
    {"HLOCOpenClose", 1, "HLOC symbols coloured by close against open."},
    {"HLOCUpDown", 2, "HLOC symbols coloured by close against the previous close."},

    {"DiamondPointer", 0, "Meter pointer: a slim diamond."},
    {"TriangularPointer", 1, "Meter pointer: a triangle."},
    {"ArrowPointer", 2, "Meter pointer: an arrow with a square head."},
    {"ArrowPointer2", 3, "Meter pointer: an arrow with a swept head."},
    {"LinePointer", 4, "Meter pointer: a line."},
    {"PencilPointer", 5, "Meter pointer: a pencil."},
    {"TriangularPointer2", 6, "Meter pointer: a slim needle."},
    {"LinePointer2", 7, "Meter pointer: a slim line."},

    {"ChartBackZ", 256, "Z-order: just above the chart's background."},
    {"ChartFrontZ", 0xFFFF, "Z-order: in front of everything."},
    {"PlotAreaZ", 4096, "Z-order of the plot area's background."},
    {"GridLinesZ", 8192, "Z-order of the grid lines."},

    {"XAxisSymmetric", 1, "The x axis reaches equally far on both sides of zero."},
    {"XAxisSymmetricIfNeeded", 2, "The same, if the data lie on both sides."},
    {"YAxisSymmetric", 4, "The y axis reaches equally far on both sides of zero."},
    {"YAxisSymmetricIfNeeded", 8, "The same, if the data lie on both sides."},
    {"XYAxisSymmetric", 16, "Both axes are symmetric, with the same scale."},
    {"XYAxisSymmetricIfNeeded", 32, "The same, if any data are negative."},

    {"XAxisAtOrigin", 1, "The x axis passes through y = 0."},
    {"YAxisAtOrigin", 2, "The y axis passes through x = 0."},
    {"XYAxisAtOrigin", 3, "Both axes pass through the origin."},

    {"NoValue", 1.7e308, "A gap in a series; as an argument, leaves the choice to the engine."},
    {"LogTick", 1.6e308, "As a tick step: ticks at 1, 2 and 5 times the powers of ten."},
    {"MinorTickOnly", -1.7e308, "In a list of numeric labels: a minor tick without text."},
    {"MicroTickOnly", -1.6e308, "In a list of numeric labels: a micro tick without text."},
    {"LinearTick", 1.5e308, "As a tick step on a logarithmic axis: evenly spaced values."},
    {"tickInc", 1e200, "As the operand of Axis.setFormatCondition: the step between the major ticks."},
    {"TouchBar", -1.7e-100, "As a bar gap: neighbours share their border."},

    {"AutoGrid", -2, "As a grid colour: chosen to suit the plot area's background."},

    {"NoAntiAlias", 0, "Text in whole pixels."},
    {"AntiAlias", 1, "Smooth text, true to the outlines."},
    {"AutoAntiAlias", 2, "Smooth text, fitted to the pixel grid at small sizes."},
    {"ClearType", 3, "Text smoothed with the coloured stripes of a flat screen."},
    {"CompatAntiAlias", 6, "Large or bold text smooth, other text in whole pixels."},

    {"TryPalette", 0, "A PNG has a palette if 256 colours are enough."},
    {"ForcePalette", 1, "A PNG always has a palette, with colours reduced if need be."},
    {"NoPalette", 2, "A PNG is always true colour."},

    {"Quantize", 0, "Colour reduction takes the nearest colour."},
    {"OrderedDither", 1, "Colour reduction dithers in a regular pattern."},
    {"ErrorDiffusion", 2, "Colour reduction passes each pixel's error on to its neighbours."},

    {"BoxFilter", 0, "Resampling filter: nearest pixel, or the plain average when shrinking."},
    {"LinearFilter", 1, "Resampling filter: triangle."},
    {"QuadraticFilter", 2, "Resampling filter: quadratic spline."},
    {"BSplineFilter", 3, "Resampling filter: cubic B-spline."},
    {"HermiteFilter", 4, "Resampling filter: Hermite cubic."},
    {"CatromFilter", 5, "Resampling filter: Catmull-Rom cubic."},
    {"MitchellFilter", 6, "Resampling filter: Mitchell-Netravali cubic."},
    {"SincFilter", 7, "Resampling filter: truncated sinc."},
    {"LanczosFilter", 8, "Resampling filter: three-lobed Lanczos."},
    {"GaussianFilter", 9, "Resampling filter: Gaussian."},
    {"HanningFilter", 10, "Resampling filter: Hann window."},
    {"HammingFilter", 11, "Resampling filter: Hamming window."},
    {"BlackmanFilter", 12, "Resampling filter: Blackman-windowed sinc."},
    {"BesselFilter", 13, "Resampling filter: Bessel."},

    {"PNG", 0, "Image format: PNG."},
    {"GIF", 1, "Image format: GIF."},
    {"JPG", 2, "Image format: JPEG."},
    {"WMP", 3, "Image format: the black and white wireless bitmap."},
    {"BMP", 4, "Image format: Windows bitmap."},
    {"SVG", 5, "Image format: SVG."},
    {"SVGZ", 6, "Image format: SVG, compressed with gzip."},
    {"PDF", 7, "Image format: PDF."},

    {"Overlay", 0, "Data sets are drawn over each other."},
    {"Stack", 1, "Data sets are stacked."},
    {"depth", 2, "Data sets stand behind each other in 3-D."},
    {"Side", 3, "Data sets stand side by side."},
    {"Percentage", 4, "Data sets are stacked and scaled to add up to 100."},

    {"defaultPalette",
     {},
     "Forty colours for a white background; see BaseChart.setColors.",
     &ApartmentState::defaultPalette},
    {"whiteOnBlackPalette", {}, "Forty colours for a black background.", &ApartmentState::whiteOnBlackPalette},
    {"transparentPalette",
     {},
     "Forty colours, the data colours half transparent.",
     &ApartmentState::transparentPalette},

    {"NoSymbol", 0, "Symbol: none."},
    {"SquareSymbol", 1, "Symbol: a square."},
    {"DiamondSymbol", 2, "Symbol: a diamond."},
    {"TriangleSymbol", 3, "Symbol: a triangle pointing up."},
    {"RightTriangleSymbol", 4, "Symbol: a triangle pointing right."},
    {"LeftTriangleSymbol", 5, "Symbol: a triangle pointing left."},
    {"InvertedTriangleSymbol", 6, "Symbol: a triangle pointing down."},
    {"CircleSymbol", 7, "Symbol: a circle."},
    {"CrossSymbol", 8, "Symbol: an upright cross."},
    {"Cross2Symbol", 9, "Symbol: a diagonal cross."},

    {"NoShape", 0, "Shape: none."},
    {"SquareShape", 1, "Shape: a square."},
    {"DiamondShape", 2, "Shape: a diamond."},
    {"TriangleShape", 3, "Shape: a triangle pointing up."},
    {"RightTriangleShape", 4, "Shape: a triangle pointing right."},
    {"LeftTriangleShape", 5, "Shape: a triangle pointing left."},
    {"InvertedTriangleShape", 6, "Shape: a triangle pointing down."},
    {"CircleShape", 7, "Shape: a circle; as a bar, a shaded cylinder."},
    {"CircleShapeNoShading", 10, "Shape: a circle; as a bar, a cylinder without shading."},
    {"GlassSphereShape", 15, "Shape: a glass ball."},
    {"GlassSphere2Shape", 16, "Shape: a brighter glass ball."},
    {"SolidSphereShape", 17, "Shape: a solid ball."},
    {"NewShape", 0xB0000001, "In a list of polygon coordinates: another outline begins."},

    {"DashLine", 0x0505L, "Dash pattern: dashes."},
    {"DotLine", 0x0202L, "Dash pattern: dots."},
    {"DotDashLine", 0x05050205, "Dash pattern: a dash and a dot."},
    {"AltDashLine", 0x0A050505, "Dash pattern: a long and a short dash."},

    {"goldGradient", {}, "Positions and colours of gold, for gradientColor.", &ApartmentState::goldGradient},
    {"silverGradient", {}, "Positions and colours of silver, for gradientColor.", &ApartmentState::silverGradient},
    {"redMetalGradient",
     {},
     "Positions and colours of red metal, for gradientColor.",
     &ApartmentState::redMetalGradient},
    {"blueMetalGradient",
     {},
     "Positions and colours of blue metal, for gradientColor.",
     &ApartmentState::blueMetalGradient},
    {"greenMetalGradient",
     {},
     "Positions and colours of green metal, for gradientColor.",
     &ApartmentState::greenMetalGradient},

    {"SideLayout", 0, "Pie labels stand in two columns."},
    {"CircleLayout", 1, "Pie labels stand around the circle."},

    {"NormalLegend", 0, "A layer's legend keys follow its data sets."},
    {"ReverseLegend", 1, "A layer's legend keys are in reverse order."},
    {"NoLegend", 2, "A layer has no legend keys."},

    {"PixelScale", 0, "Lengths are in pixels; a polar chart's vector layer measures them on its radial axis."},
    {"XAxisScale", 1, "Lengths are in units of the x axis."},
    {"YAxisScale", 2, "Lengths are in units of the y axis."},
    {"EndPoints", 3, "A vector's length and direction are the coordinates of its end."},
    {"AngularAxisScale", 1, "Lengths are in units of the angular axis."},
    {"RadialAxisScale", 2, "Lengths are in units of the radial axis."},

    {"NormalGlare", 3, "Glass effect with a wide glare."},
    {"ReducedGlare", 2, "Glass effect with a narrow glare."},
    {"NoGlare", 1, "Glass effect without glare."},

    {"DefaultShading", 0, "Sector shading: flat on top, shaded sides in 3-D."},
    {"FlatShading", 1, "Sector shading: flat throughout."},
    {"LocalGradientShading", 2, "Sector shading: a gradient across each sector."},
    {"GlobalGradientShading", 3, "Sector shading: one gradient across the pie."},
    {"ConcaveShading", 4, "Sector shading: a hollow dish."},
    {"RoundedEdgeNoGlareShading", 5, "Sector shading: a rounded rim."},
    {"RoundedEdgeShading", 6, "Sector shading: a rounded rim with glare."},
    {"RadialShading", 7, "Sector shading: brighter towards the centre."},
    {"RingShading", 8, "Sector shading: a rounded ring."},

    {"MonotonicNone", 0, "A spline may overshoot in both directions."},
    {"MonotonicX", 1, "A spline does not overshoot in x."},
    {"MonotonicY", 2, "A spline does not overshoot in y."},
    {"MonotonicXY", 3, "A spline does not overshoot."},
    {"MonotonicAuto", 4, "A spline does not overshoot in a direction in which the data only rise or only fall."},

    {"ConstrainedLinearRegression", 0, "Trend: a line through the origin."},
    {"LinearRegression", 1, "Trend: a line."},
    {"ExponentialRegression", -1, "Trend: y = a * exp(b * x)."},
    {"LogarithmicRegression", -2, "Trend: y = a + b * log(x)."},

    {"SmoothShading", 0, "A surface is shaded smoothly."},
    {"TriangularShading", 1, "A surface is made of flat triangles."},
    {"RectangularShading", 2, "A surface is made of flat rectangles."},
    {"TriangularFrame", 3, "A surface is a wire frame of triangles."},
    {"RectangularFrame", 4, "A surface is a wire frame of rectangles."},

    {"DataBound", -1.7e-100, "As a bound on z: the lowest or highest value of the data."},

    {"AggregateSum", 0, "Aggregation: the sum."},
    {"AggregateAvg", 1, "Aggregation: the mean."},
    {"AggregateStdDev", 2, "Aggregation: the standard deviation."},
    {"AggregateMin", 3, "Aggregation: the lowest value."},
    {"AggregateMed", 4, "Aggregation: the median."},
    {"AggregateMax", 5, "Aggregation: the highest value."},
    {"AggregatePercentile", 6, "Aggregation: a percentile."},
    {"AggregateFirst", 7, "Aggregation: the first value."},
    {"AggregateLast", 8, "Aggregation: the last value."},
    {"AggregateCount", 9, "Aggregation: the number of values."},

    {"MouseUsageDefault", 0, "In a viewer, the mouse neither scrolls nor zooms."},
    {"MouseUsageScroll", 2, "In a viewer, the mouse scrolls."},
    {"MouseUsageZoomIn", 3, "In a viewer, the mouse zooms in."},
    {"MouseUsageZoomOut", 4, "In a viewer, the mouse zooms out."},

    {"DirectionHorizontal", 0, "Scrolling or zooming is horizontal."},
    {"DirectionVertical", 1, "Scrolling or zooming is vertical."},
    {"DirectionHorizontalVertical", 2, "Scrolling or zooming goes both ways."},

    {"TreeMapSquarify", 1, "Tree-map layout: cells as nearly square as can be."},
    {"TreeMapStrip", 2, "Tree-map layout: strips, keeping the order."},
    {"TreeMapBinaryBySize", 3, "Tree-map layout: halves of about equal value."},
    {"TreeMapBinaryByCount", 4, "Tree-map layout: halves with equally many nodes."},
    {"TreeMapSliceAndDice", 5, "Tree-map layout: slices, turning at each level."},
};

// Describes the constants without their values, which are not the same for every apartment in the
// rows that use table. Called once, from constantMembers.
std::vector<Member> fields() {
  std::vector<Member> members;
  for (const Constant& constant : constants) {
    // The size is read before the new member goes in, so it is the row's own index: BottomLeft
    // gets 0 and BottomCenter 1. This number is not the constant's value: Top is the tenth row and
    // so gets 9, while its value is 8. Skipping a row here, or adding a member that has no row,
    // would shift every later number away from its value in initialConstants.
    members.push_back(field(constant.name, static_cast<int>(members.size()), constant.meaning));
  }
  return members;
}

}  // namespace

// The family is built on the first call, and each later call returns the same object, so callers
// may keep the reference. The language guards the building of a local static, so two threads that
// arrive together still get one family.
const Family& constantMembers() {
  static const Family family(nullptr, fields());
  return family;
}

// Gives one value for each row, in the order of the table, so that the value at index i belongs to
// the member that fields numbered i. The apartment is only read. Nothing is cached, unlike in
// constantMembers: two apartments may hold different palettes, and each call returns a new vector
// that the caller owns.
std::vector<Variant> initialConstants(const ApartmentState& apartment) {
  std::vector<Variant> values;
  // The count is known beforehand, so the vector allocates once and does not move its values as it
  // fills.
  values.reserve(std::size(constants));
  for (const Constant& constant : constants) {
    // A non-null table decides, even though such a row also has an (empty) value. The operator .*
    // binds less tightly than the dot, so this reads as apartment.*(constant.table): for
    // defaultPalette, the defaultPalette member of this very apartment. The vector gets a Variant
    // of its own in either case, taken as the member stands at the time of the call, so giving the
    // apartment's member a new value later does not replace the one in the list.
    values.push_back(constant.table ? apartment.*constant.table : constant.value.toVariant());
  }
  return values;
}

}  // namespace zintaro
