/*
 * Keeps the look of the plot area and paints it in three separate steps: background, grid and
 * edge. The background is built up in layers, each covering the last: plain colour, image,
 * quadrants, then alternate bands. Bands and grid lines take their positions from the ticks of the
 * axes passed in, so the axes must be laid out and place set before painting.
 */
#include "xy/plot_area.h"

namespace vizire {

void PlotArea::setBackground(Color color, std::optional<Color> altBgColor, std::optional<Color> edgeColor) {
  background = color;
  // An absent second colour removes the bands, while an absent edge colour keeps the edge as it
  // was.
  alternateBackground = altBgColor;
  if (edgeColor) edge = *edgeColor;
}

void PlotArea::setGridColor(Color hGridColor, Color vGridColor, std::optional<Color> minorHGridColor,
                            std::optional<Color> minorVGridColor) {
  hGrid = hGridColor, vGrid = vGridColor;
  // Without a minor colour, the lines at minor ticks are painted transparent.
  minorHGrid = minorHGridColor, minorVGrid = minorVGridColor;
}

void PlotArea::setGridWidth(Length hWidth, OrAuto<Length> vWidth, OrAuto<Length> minorHWidth,
                            OrAuto<Length> minorVWidth) {
  hGridWidth = hWidth;
  vGridWidth = vWidth.value_or(hWidth);
  // The minor widths fall back to the major ones just stored, so these must be set first: widths 2
  // and 3 alone give minor widths 2 and 3.
  minorHGridWidth = minorHWidth.value_or(Length{hGridWidth});
  minorVGridWidth = minorVWidth.value_or(Length{vGridWidth});
}

void PlotArea::set4QBgColor(Color q1, Color q2, Color q3, Color q4, std::optional<Color> edgeColor) {
  quadrants = {q1, q2, q3, q4};
  if (edgeColor) edge = *edgeColor;
}

void PlotArea::setAltBgColor(bool horizontal, Color color1, Color color2, std::optional<Color> edgeColor) {
  // The first colour fills the whole plot area, and the second is laid over every other band.
  background = color1;
  alternateBackground = color2;
  alternatesHorizontally = horizontal;
  if (edgeColor) edge = *edgeColor;
}

void PlotArea::setBackground2(std::string img, Alignment align) {
  image = theme_->loadPicture(img);
  imageAlignment = align;
}

void PlotArea::paintBackground(Painter painter, const Axis& x, const Axis& y) const {
  painter.fill(place, background);
  if (image) {
    const Point share = shareOf(imageAlignment);
    // The alignment's share of the plot area: with left at 50, a width of 200 and a share of 0.5,
    // the anchor is at 150.
    const Point anchor{place.left + share.x * place.width(), place.top + share.y * place.height()};
    // The image keeps its own size, so it may reach beyond the plot area.
    painter.clipped(Path::rectangle(place), [&](Painter inside) {
      inside.picture(image, Rect::at(anchor, image.size, imageAlignment).topLeft());
    });
  }
  if (quadrants) {
    // Counterclockwise from the top right, about the origin of the axes.
    const double cx = std::clamp(x.pixelOf(0), place.left, place.right),
                 cy = std::clamp(y.pixelOf(0), place.top, place.bottom);
    // An origin off the plot area is held at its border, which leaves the quadrants on that side
    // with no extent.
    painter.fill(Rect{cx, place.top, place.right, cy}, (*quadrants)[0]);
    painter.fill(Rect{place.left, place.top, cx, cy}, (*quadrants)[1]);
    painter.fill(Rect{place.left, cy, cx, place.bottom}, (*quadrants)[2]);
    painter.fill(Rect{cx, cy, place.right, place.bottom}, (*quadrants)[3]);
  }
  if (!alternateBackground) return;
  // Bands between the major ticks, every other one in the second colour.
  const Axis& across = alternatesHorizontally ? y : x;
  std::vector<double> edges;
  for (const Axis::Tick& tick : across.ticks()) {
    if (tick.isMajor) edges.push_back(std::round(across.pixelOf(tick.value)));
  }
  // Pixels may fall as values rise, and each band needs its lower edge first.
  std::sort(edges.begin(), edges.end());
  // Edges at 10, 60, 110 and 160 give bands from 10 to 60 and from 110 to 160; the stretch between
  // keeps the background.
  for (std::size_t i = 1; i < edges.size(); i += 2) {
    const Rect band = alternatesHorizontally ? Rect{place.left, edges[i - 1], place.right, edges[i]}
                                             : Rect{edges[i - 1], place.top, edges[i], place.bottom};
    painter.fill(band.intersection(place), *alternateBackground);
  }
}

// The horizontal grid follows the y axis and the vertical one the x axis, whichever way the chart stands.
void PlotArea::paintGrid(Painter painter, const Axis& x, const Axis& y) const {
  const auto lines = [&](const Axis& axis, Color major, std::optional<Color> minor, double width, double minorWidth) {
    // Grid lines run at right angles to their axis.
    const bool isHorizontal = !axis.isHorizontal();
    for (const Axis::Tick& tick : axis.ticks()) {
      const Color color = tick.isMajor ? major : minor.value_or(colors::transparent);
      const double at = std::floor(axis.pixelOf(tick.value));
      // Lines on the outermost pixels are left out, where the edge is drawn: from 10 to 110, only
      // positions 11 to 108 get one.
      if (isHorizontal && at > place.top && at < place.bottom - 1) {
        painter.line({place.left, at}, {place.right - 1, at}, color, tick.isMajor ? width : minorWidth);
      } else if (!isHorizontal && at > place.left && at < place.right - 1) {
        painter.line({at, place.top}, {at, place.bottom - 1}, color, tick.isMajor ? width : minorWidth);
      }
    }
  };
  lines(y, hGrid, minorHGrid, hGridWidth, minorHGridWidth);
  lines(x, vGrid, minorVGrid, vGridWidth, minorVGridWidth);
}

void PlotArea::paintEdge(Painter painter) const {
  // Half a pixel inward centres the stroke on the outermost pixels of the plot area instead of
  // astride its border.
  if (!painter.palette().isInvisible(edge)) painter.stroke(Path::rectangle(place.grown(-0.5)), edge);
}

}  // namespace vizire
