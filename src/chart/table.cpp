// ZTMLTable, a table of text cells on a chart.
#include "chart/chart.h"

namespace zintaro {

// The table needs no state and no handlers of its own here: a plain Wrapper is constructed, and
// the whole class is the list of members below. Both statics are built on the first call and last
// as long as the program, so the reference returned stays valid.
const ClassInfo& tableClass() {
  // The makers take textBoxClass itself, not the result of calling it, to describe the object they
  // return. Cells are addressed by column first and row second, in setText, setCell and getCell
  // alike.
  static const Family members(
      "ZTMLTable",
      {
          procedure("setPos", {"x", "y", {"alignment", 7}}, "Puts the table's point of the alignment at (x, y)."),
          maker(textBoxClass, "insertCol", {"col"}, "Inserts a column; the style of its cells."),
          maker(textBoxClass, "appendCol", {}, "Adds a column at the right; the style of its cells."),
          function("getColCount", {}, "The number of columns."),
          maker(textBoxClass, "insertRow", {"row"}, "Inserts a row; the style of its cells."),
          maker(textBoxClass, "appendRow", {}, "Adds a row at the bottom; the style of its cells."),
          function("getRowCount", {}, "The number of rows."),
          maker(textBoxClass, "setText", {"col", "row", "text"}, "Sets the text of a cell, which may hold mark-up."),
          maker(textBoxClass, "setCell", {"col", "row", "width", "height", "text"},
                "Sets a cell that spans width columns and height rows."),
          maker(textBoxClass, "getCell", {"col", "row"}, "A cell, whose settings go before its row's and column's."),
          maker(textBoxClass, "getColStyle", {"col"}, "The style of a column's cells."),
          maker(textBoxClass, "getRowStyle", {"row"}, "The style of a row's cells, which goes before the column's."),
          maker(textBoxClass, "getStyle", {}, "The style of every cell, where nothing closer says otherwise."),
          procedure("layout", {}, "Lays the table out now; questions about its geometry do so anyway."),
          function("getColWidth", {"col"}, "The width of a column in pixels."),
          function("getRowHeight", {"row"}, "The height of a row in pixels."),
          function("getWidth", {}, "The width of the table in pixels."),
          function("getHeight", {}, "The height of the table in pixels."),
          procedure("setZOrder", {"z"}, "Sets where the table lies among the chart's parts; higher is nearer."),
      });
  // Built after members, which its initialiser reads. Designated initialisers must follow the
  // order in which ClassInfo declares its fields; one left out, such as the destroyRequest that
  // the chart classes give, keeps its default.
  static const ClassInfo info({
      .identity = {"ZTMLTable",
                   "103F7153-A45C-4D08-B3CE-2518C88F7484",
                   "6DDE24D9-357F-4650-A70D-4119A2EE2353",
                   {"4D7AC517-52AA-49A2-81FB-503047588687", "B48D7CF9-E9C7-426E-8BD5-0BB08378763C"}},
      .meaning = "A table of text cells on a chart, with styles for its columns, rows and cells.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), members.all()},
  });
  return info;
}

}  // namespace zintaro
