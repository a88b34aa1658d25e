#include "treemap/tilings.h"

#include <algorithm>
#include <numeric>

namespace vizire::tiling {
namespace {

struct Item {
  std::size_t index;
  double value;
};
using Items = std::vector<Item>;

double sumOf(std::span<const Item> items) {
  return std::accumulate(items.begin(), items.end(), 0.0,
                         [](double sum, const Item& item) { return sum + item.value; });
}

// Cells along a strip of the rectangle's top edge (or left edge if `isColumn`), returning what is left.
Rect layRow(std::span<const Item> row, const Rect& area, double total, bool isColumn, std::vector<Rect>& cells) {
  const double share = total > 0 ? sumOf(row) / total : 0;
  const double rowValue = sumOf(row);
  if (isColumn) {
    const double width = area.width() * share;
    double y = area.top;
    for (const Item& item : row) {
      const double height = rowValue > 0 ? area.height() * item.value / rowValue : 0;
      cells[item.index] = {area.left, y, area.left + width, y + height};
      y += height;
    }
    return {area.left + width, area.top, area.right, area.bottom};
  }
  const double height = area.height() * share;
  double x = area.left;
  for (const Item& item : row) {
    const double width = rowValue > 0 ? area.width() * item.value / rowValue : 0;
    cells[item.index] = {x, area.top, x + width, area.top + height};
    x += width;
  }
  return {area.left, area.top + height, area.right, area.bottom};
}

// The worst aspect of the cells of a row laid along a side of this length, each taking `areaPerValue` per unit: a
// cell's aspect only grows as its value moves away from the row's square one, so the least and greatest values
// decide it, and a row grows one cell at a time at no cost of its length.
double worstAspect(double sum, double least, double greatest, double side, double areaPerValue) {
  const double rowArea = sum * areaPerValue;
  if (rowArea <= 0 || side <= 0) return 1e300;
  const double thickness = rowArea / side;
  const auto aspect = [&](double value) {
    const double length = value * areaPerValue / thickness;
    return std::max(length / thickness, thickness / length);
  };
  return std::max({1.0, aspect(least), aspect(greatest)});
}

// Rows along the shorter side, each as long as keeps its cells nearest to squares. With `keepsDirection` every row
// runs the same way, which keeps the order easy to read.
void squarify(std::span<const Item> items, Rect area, std::vector<Rect>& cells, bool keepsDirection) {
  double total = sumOf(items);
  std::size_t first = 0;
  while (first < items.size()) {
    const bool isColumn = keepsDirection ? false : area.width() > area.height();
    const double side = isColumn ? area.height() : area.width();
    const double areaPerValue = total > 0 ? area.width() * area.height() / total : 0;
    std::size_t end = first + 1;
    double sum = items[first].value, least = sum, greatest = sum;
    double worst = worstAspect(sum, least, greatest, side, areaPerValue);
    for (; end < items.size(); ++end) {
      const double value = items[end].value;
      const double longer =
          worstAspect(sum + value, std::min(least, value), std::max(greatest, value), side, areaPerValue);
      if (longer > worst) break;
      sum += value, least = std::min(least, value), greatest = std::max(greatest, value), worst = longer;
    }
    const std::span<const Item> row = items.subspan(first, end - first);
    area = layRow(row, area, total, isColumn, cells);
    total -= sumOf(row);
    first = end;
  }
}

void binary(std::span<const Item> items, const Rect& area, std::vector<Rect>& cells, bool bySize) {
  if (items.empty()) return;
  if (items.size() == 1) return void(cells[items[0].index] = area);
  std::size_t split = items.size() / 2;
  const double total = sumOf(items);
  if (bySize) {
    double running = 0, best = 1e300;
    for (std::size_t i = 1; i < items.size(); ++i) {
      running += items[i - 1].value;
      if (std::abs(total / 2 - running) < best) best = std::abs(total / 2 - running), split = i;
    }
  }
  const double share = total > 0 ? sumOf(items.first(split)) / total : 0.5;
  Rect a = area, b = area;
  if (area.width() >= area.height()) {
    a.right = b.left = area.left + area.width() * share;
  } else {
    a.bottom = b.top = area.top + area.height() * share;
  }
  binary(items.first(split), a, cells, bySize);
  binary(items.subspan(split), b, cells, bySize);
}

}  // namespace

std::vector<Rect> tile(const Rect& area, std::span<const double> values, const Options& options) {
  std::vector<Rect> cells(values.size(), Rect{area.left, area.top, area.left, area.top});
  Items items;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] > 0) items.push_back({i, values[i]});
  }
  if (items.empty() || area.width() <= 0 || area.height() <= 0) return cells;

  // Laid out from the top left in a frame where the cells should be square, then mirrored and stretched back.
  const double ratio = options.aspectRatio > 0 ? options.aspectRatio : 1;
  const Size frame{area.width() / ratio, area.height()};
  const Rect local = options.swapXY ? Rect{0, 0, frame.height, frame.width} : Rect{0, 0, frame.width, frame.height};
  std::vector<Rect> laid(values.size());
  switch (options.method) {
    case Method::Strip: squarify(items, local, laid, true); break;
    case Method::BinaryBySize: binary(items, local, laid, true); break;
    case Method::BinaryByCount: binary(items, local, laid, false); break;
    case Method::SliceAndDice: {
      double rest = sumOf(items);
      Rect free = local;
      for (const Item& item : items) {
        free = layRow(std::span(&item, 1), free, rest, !options.isVertical, laid);
        rest -= item.value;
      }
      break;
    }
    default: squarify(items, local, laid, false); break;
  }
  const int corner = static_cast<int>(options.start);
  const bool mirrorX = corner % 3 == 0, mirrorY = corner <= 3;
  for (const Item& item : items) {
    Rect cell = laid[item.index];
    if (options.swapXY) cell = {cell.top, cell.left, cell.bottom, cell.right};
    if (mirrorX) cell = {frame.width - cell.right, cell.top, frame.width - cell.left, cell.bottom};
    if (mirrorY) cell = {cell.left, frame.height - cell.bottom, cell.right, frame.height - cell.top};
    cells[item.index] = {area.left + cell.left * ratio, area.top + cell.top, area.left + cell.right * ratio,
                         area.top + cell.bottom};
  }
  return cells;
}

}  // namespace vizire::tiling
