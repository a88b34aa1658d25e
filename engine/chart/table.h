// A table of text cells: columns and rows sized to what they hold, cells that span others, and styles that cells take
// from their row, their column and the table.
#pragma once

#include "chart/elements.h"

namespace vizire {

class ZtmlTable : public Object {
 public:
  ZtmlTable(const LaidOut& owner, const Theme& theme, Point position, Alignment alignment, int columns, int rows);

  void setPos(double x, double y, Alignment alignment);
  TextBox& insertCol(int col);
  TextBox& appendCol() { return insertCol(getColCount()); }
  int getColCount() const { return static_cast<int>(columnStyles_.size()); }
  TextBox& insertRow(int row);
  TextBox& appendRow() { return insertRow(getRowCount()); }
  int getRowCount() const { return static_cast<int>(rowStyles_.size()); }
  TextBox& setText(int col, int row, std::string text);
  TextBox& setCell(int col, int row, int width, int height, std::string text);
  TextBox& getCell(int col, int row);
  TextBox& getColStyle(int col);
  TextBox& getRowStyle(int row);
  TextBox& getStyle() { return *style_; }
  // The owner's layout, and the table's own where the owner has not laid it out since it changed.
  void layout() const {
    owner_->layOut();
    if (widths_.size() != columnStyles_.size() || heights_.size() != rowStyles_.size()) layOut();
  }
  int getColWidth(int col) const;
  int getRowHeight(int row) const;
  int getWidth() const;
  int getHeight() const;
  void setZOrder(int order) { z = order; }

  // For the owner, whenever it lays itself out.
  void layOut() const;
  const Rect& place() const { return place_; }
  void paint(Painter painter) const;

  int z = 0;

 private:
  struct Cell {
    std::unique_ptr<TextBox> box;  // none until the client asks for it
    int columns = 1, rows = 1;
    bool isCovered = false;  // by a cell that spans it
  };
  Cell& cellAt(int col, int row);
  TextBox& boxOf(Cell& cell);
  TextBox styled(int col, int row) const;  // as it is drawn

  const LaidOut* owner_;
  const Theme* theme_;
  Point position_;
  Alignment alignment_;
  std::unique_ptr<TextBox> style_;
  std::vector<std::unique_ptr<TextBox>> columnStyles_, rowStyles_;
  std::vector<std::vector<Cell>> cells_;  // by row, then column

  mutable std::vector<double> widths_, heights_;
  mutable Rect place_;
};

}  // namespace vizire
