/*
 * Draws the mark of one data point with the first of three that the data set has: its image, at
 * its own size and centred; its polygon, whose corners are fractions of the given size; or its
 * shape.
 */
#include "xy/data_symbol.h"

#include "paint/symbol.h"

namespace vizire {

void paintDataSymbol(Painter painter, const DataSet& set, Point at, Size size, Color fill, Color edge) {
  if (set.symbolImage) {
    painter.picture(set.symbolImage, Rect::at(at, set.symbolImage.size, Alignment::Center).topLeft());
  } else if (!set.symbolPolygon.empty()) {
    std::vector<Point> corners;
    for (const Point& corner : set.symbolPolygon)
      corners.push_back(at + Point{corner.x * size.width, corner.y * size.height});
    painter.shape(Path::polygon(corners), fill, edge, set.symbolEdgeWidth);
  } else if (set.symbol && set.symbol->kind != ShapeCode::None) {
    paintSymbol(painter, *set.symbol, at, size, fill, edge, set.symbolEdgeWidth);
  }
}

}  // namespace vizire
