/*
 * Reads a record set through late-bound calls into one array per field, and hands the data out by
 * column or by row. init gathers names and values in local arrays and stores both in the table as
 * its last step; the getters only read what it stored. Rows follow either the order of the records
 * or the numbers in an index field.
 */
#include <algorithm>

#include "api/root.h"

namespace zintaro {
namespace {

class DbTable : public Object {
 public:
  using Object::Object;

  // One inner array per field, in the order of colNames and all of one length.
  Variant colData = Variant::array(0);
  Variant colNames = Variant::array(0);
};

// One more than the largest index, within a limit that keeps a stray large one from sizing the table.
long indexedRowCount(const Variant& rows, long indexColumn) {
  // With 10 records the limit is 99999, so an index of 5000000 counts as 99999 and the result is
  // 100000 rows. With 60001 records the limit is 120000.
  const long lastRecord = rows.upperBound(2), limit = std::max(99999L, 2 * lastRecord);
  long largest = -1;
  for (long record = 0; record <= lastRecord && largest < limit; ++record) {
    const Variant index = rows.at(indexColumn, record);
    if (index > largest) largest = std::min(index.toLong(), limit);
  }
  return largest + 1;
}

Variant init(Call& call) {
  const Variant& records = call[0];
  const Variant fields = records.call("fields");
  // A negative count would turn into a huge unsigned vector size, hence the floor of 0.
  std::vector<Variant> names(std::max(fields.call("count").toLong(), 0L));
  const auto columnCount = static_cast<long>(names.size());
  for (long i = 0; i < columnCount; ++i) names[i] = fields.item(i).call("name");

  long indexColumn = call[1].toLong();
  const long wanted = call[2].toLong();
  // An index field can send a late record to an early row, so the fetch is cut short only when
  // rows follow record order.
  const bool limitsFetch = wanted > 0 && (indexColumn < 0 || indexColumn >= columnCount);
  const Variant rows = limitsFetch ? records.call("GetRows", {call[2]}) : records.call("GetRows");
  // An index past the last field means none, and the caller's variable is told so: with 3 fields,
  // 3 becomes -1.
  if (indexColumn >= columnCount) {
    indexColumn = -1;
    call.writeBack(1, short{-1});
  }

  const long recordCount = rows.upperBound(2) + 1;
  // Indexes 0, 2 and 5 give 6 rows. A positive noOfRecords overrides both other counts.
  const long rowCount = wanted > 0 ? wanted : indexColumn < 0 ? recordCount : indexedRowCount(rows, indexColumn);
  std::vector<Variant> columns(columnCount);
  for (Variant& column : columns) column = Variant::array(rowCount);
  for (long record = 0; record < recordCount; ++record) {
    const long row = indexColumn < 0 ? record : rows.at(indexColumn, record).toLong();
    // Records outside the table are dropped; of two with the same index, the later overwrites the
    // earlier.
    if (row < 0 || row >= rowCount) continue;
    for (long i = 0; i < columnCount; ++i) columns[i].setAt(row, rows.at(i, record));
  }

  DbTable& table = call.self<DbTable>();
  table.colNames = Variant::array(std::move(names));
  table.colData = Variant::array(std::move(columns));
  return {};
}

Variant getRow(Call& call) {
  const Variant& columns = call.self<DbTable>().colData;
  const auto column = [&](long index) { return dereferenced(columns.referenceAt(index)); };
  const long index = call[0].toLong();
  Variant row = Variant::array(columns.upperBound() + 1);
  // Column 0 can speak for the others because init gives them one length.
  if (index > Variant::view(column(0)).upperBound()) return row;
  for (long i = 0; i <= columns.upperBound(); ++i) row.setAt(i, Variant::view(column(i)).at(index));
  return row;
}

}  // namespace

const ClassInfo& dbTableClass() {
  static const Family members(
      nullptr,
      {
          procedure(
              "Init", {"rs", {"indexCol", -1}, {"noOfRecords", 0}},
              "Reads a record set, into noOfRecords rows if that is given. Field number indexCol, if there is one, "
              "says in which row each record goes.")
              .computedBy(init),
          function("getColNames", {}, "The names of the fields.").computedBy([](Call& call) {
            return call.self<DbTable>().colNames;
          }),
          function("getCol", {"i"}, "Column i as an array.").computedBy([](Call& call) {
            return call.self<DbTable>().colData.at(call[0].toLong());
          }),
          function("getRow", {"i"}, "Row i as an array; Empty values beyond the last row.").computedBy(getRow),
      });
  static const ClassInfo info({
      .identity = {"DBTable", "9A2C2298-2296-4D92-A666-D588B702D72D", "91F1EDD9-5558-4575-BD4F-FF39F2F6A1BE", {}},
      .meaning = "A database record set, read into columns that can be given to a chart.",
      .construct = instanceOf<DbTable>,
      .runs = {members.all()},
  });
  return info;
}

}  // namespace zintaro
