/*
 * Keeps a grid of cells with a style box for each column, each row and the whole table, and turns
 * them into sizes and drawn text. Edits only change the stored grid. layOut then merges the styles
 * of each visible cell, measures it and stores the column widths, row heights and the table's
 * place, which paint and the size getters read. Painting therefore relies on a layout made after
 * the last edit.
 */
#include "chart/table.h"

#include <numeric>

#include "core/limits.h"

namespace vizire {
namespace {

std::unique_ptr<TextBox> styleBox(const LaidOut& owner, const Theme& theme) {
  return std::make_unique<TextBox>(owner, theme);
}

void checkCount(std::size_t columns, std::size_t rows) {
  // With no rows the product is 0 whatever the number of columns, so each count is limited on its
  // own too.
  require(columns * rows <= limits::tableCells && columns <= limits::tableCells && rows <= limits::tableCells,
          "the table would have too many cells");
}

}  // namespace

ZtmlTable::ZtmlTable(const LaidOut& owner, const Theme& theme, Point position, Alignment alignment, int columns,
                     int rows)
    : owner_(&owner), theme_(&theme), position_(position), alignment_(alignment), style_(styleBox(owner, theme)) {
  require(columns >= 0 && rows >= 0, "a count of columns or rows is negative");
  checkCount(columns, rows);
  style_->margins = {3, 3, 2, 2};
  style_->alignment = Alignment::Left;
  style_->background.edge = colors::line;
  // Columns come before rows, so each new row is made at its full width. Both loops go through the
  // public methods and so keep the style lists and the grid in step.
  for (int i = 0; i < columns; ++i) insertCol(i);
  for (int i = 0; i < rows; ++i) insertRow(i);
}

void ZtmlTable::setPos(double x, double y, Alignment alignment) {
  position_ = {x, y};
  alignment_ = alignment;
}

TextBox& ZtmlTable::insertCol(int col) {
  require(col >= 0 && col <= getColCount(), "col is out of range");
  checkCount(columnStyles_.size() + 1, rowStyles_.size());
  // Every row gets a cell at the same place, which keeps the grid rectangular and its width equal
  // to the number of column styles.
  for (std::vector<Cell>& row : cells_) row.insert(row.begin() + col, Cell());
  // The list holds pointers to the boxes, so a reference returned here stays valid when later
  // insertions move the list's elements.
  return **columnStyles_.insert(columnStyles_.begin() + col, styleBox(*owner_, *theme_));
}

TextBox& ZtmlTable::insertRow(int row) {
  require(row >= 0 && row <= getRowCount(), "row is out of range");
  checkCount(columnStyles_.size(), rowStyles_.size() + 1);
  cells_.insert(cells_.begin() + row, std::vector<Cell>(columnStyles_.size()));
  return **rowStyles_.insert(rowStyles_.begin() + row, styleBox(*owner_, *theme_));
}

ZtmlTable::Cell& ZtmlTable::cellAt(int col, int row) {
  require(col >= 0 && col < getColCount(), "col is out of range");
  require(row >= 0 && row < getRowCount(), "row is out of range");
  return cells_[row][col];
}

TextBox& ZtmlTable::boxOf(Cell& cell) {
  // Cells nobody has asked for keep no box; styled() uses a fresh one for them instead.
  if (!cell.box) cell.box = styleBox(*owner_, *theme_);
  return *cell.box;
}

TextBox& ZtmlTable::getCell(int col, int row) { return boxOf(cellAt(col, row)); }

TextBox& ZtmlTable::setText(int col, int row, std::string text) {
  TextBox& box = getCell(col, row);
  box.text = std::move(text);
  return box;
}

TextBox& ZtmlTable::setCell(int col, int row, int width, int height, std::string text) {
  require(width >= 1 && height >= 1, "a cell spans at least one column and one row");
  Cell& cell = cellAt(col, row);
  // A span is cut at the table's edge: a width of 5 at column 2 of a table with 4 columns becomes
  // 2.
  cell.columns = std::min(width, getColCount() - col);
  cell.rows = std::min(height, getRowCount() - row);
  cell.isCovered = false;
  for (int r = row; r < row + cell.rows; ++r) {
    for (int c = col; c < col + cell.columns; ++c) {
      // A covered cell loses its box and its text, and any span of its own is reset to one by one.
      if (r != row || c != col) cells_[r][c] = {nullptr, 1, 1, true};
    }
  }
  return setText(col, row, std::move(text));
}

TextBox& ZtmlTable::getColStyle(int col) {
  require(col >= 0 && col < getColCount(), "col is out of range");
  return *columnStyles_[col];
}

TextBox& ZtmlTable::getRowStyle(int row) {
  require(row >= 0 && row < getRowCount(), "row is out of range");
  return *rowStyles_[row];
}

TextBox ZtmlTable::styled(int col, int row) const {
  const Cell& cell = cells_[row][col];
  // Works on a copy, so merging the styles leaves the client's box as it was.
  TextBox box = cell.box ? *cell.box : TextBox(*owner_, *theme_);
  box.inheritFrom(*rowStyles_[row]);
  box.inheritFrom(*columnStyles_[col]);
  box.inheritFrom(*style_);
  // Margins, alignment and background that are still not marked as set come straight from the
  // table's style, whatever that style's own settings say.
  if (!(box.settings & Box::margins)) box.margins = style_->margins;
  if (!(box.settings & Box::alignment)) box.alignment = style_->alignment;
  if (!(box.settings & Box::backgroundSetting)) box.background = style_->background;
  return box;
}

void ZtmlTable::layOut() const {
  const int columns = getColCount(), rows = getRowCount();
  // These members are mutable because a const layout refills them from nothing each time, so
  // columns can also shrink.
  widths_.assign(columns, 0), heights_.assign(rows, 0);
  for (int c = 0; c < columns; ++c) {
    // A set width is a minimum: a cell that needs more still widens the column.
    if (columnStyles_[c]->width) widths_[c] = *columnStyles_[c]->width;
  }
  for (int r = 0; r < rows; ++r) {
    if (rowStyles_[r]->height) heights_[r] = *rowStyles_[r]->height;
  }
  // Single cells first; then what a spanning cell needs beyond its columns and rows is shared among them.
  for (const bool spanning : {false, true}) {
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        const Cell& cell = cells_[r][c];
        if (cell.isCovered || (cell.columns > 1 || cell.rows > 1) != spanning) continue;
        const Size size = styled(c, r).size();
        // Shares what is missing equally, rounded up. Columns of 20 and 30 under a cell that needs
        // 61 lack 11, so each gains 6. The sum is taken once before the loop, so that every column
        // gets the same share.
        const auto widen = [](std::vector<double>& lengths, int first, int count, double needed) {
          const double has = std::accumulate(lengths.begin() + first, lengths.begin() + first + count, 0.0);
          for (int i = first; i < first + count && needed > has; ++i) lengths[i] += std::ceil((needed - has) / count);
        };
        widen(widths_, c, cell.columns, size.width);
        widen(heights_, r, cell.rows, size.height);
      }
    }
  }
  // The extra unit holds the closing line at the right and bottom, since paint draws each cell one
  // unit past its own size.
  const Size size{std::accumulate(widths_.begin(), widths_.end(), 0.0) + 1,
                  std::accumulate(heights_.begin(), heights_.end(), 0.0) + 1};
  place_ = Rect::at(position_, size, alignment_).snapped();
}

void ZtmlTable::paint(Painter painter) const {
  double y = place_.top;
  for (int r = 0; r < getRowCount(); ++r) {
    double x = place_.left;
    for (int c = 0; c < getColCount(); ++c) {
      const Cell& cell = cells_[r][c];
      if (!cell.isCovered) {
        const double width = std::accumulate(widths_.begin() + c, widths_.begin() + c + cell.columns, 0.0);
        const double height = std::accumulate(heights_.begin() + r, heights_.begin() + r + cell.rows, 0.0);
        // Neighbours share the line between them.
        styled(c, r).paint(painter, Rect{x, y, x + width + 1, y + height + 1});
      }
      // Advances for covered cells as well, or the cells after a span would be drawn too far left.
      x += widths_[c];
    }
    y += heights_[r];
  }
}

int ZtmlTable::getColWidth(int col) const {
  require(col >= 0 && col < getColCount(), "col is out of range");
  // layout() makes the stored widths match the number of columns, so the index checked above is
  // valid for them.
  layout();
  return roundToInt(widths_[col]);
}

int ZtmlTable::getRowHeight(int row) const {
  require(row >= 0 && row < getRowCount(), "row is out of range");
  layout();
  return roundToInt(heights_[row]);
}

// The comma runs the layout before place_ is read.
int ZtmlTable::getWidth() const { return layout(), roundToInt(place_.width()); }
int ZtmlTable::getHeight() const { return layout(), roundToInt(place_.height()); }

}  // namespace vizire
