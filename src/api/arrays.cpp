// Members of the root object that work on arrays and record sets without the engine.
#include <algorithm>

#include "api/root.h"

namespace zintaro {
namespace {

// Halves the span while everything before low is less than value and nothing from high on is,
// which needs an ascending array. In 10, 20, 30 the value 25 gives 2, and 35 gives 3, one past the
// end.
long LowerBoundIndex(const Variant& array, const Variant& value) {
  long low = 0, high = array.upperBound() + 1;
  while (low < high) {
    const long middle = low + (high - low) / 2;
    if (array.at(middle) < value) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

Variant bSearch(Call& call) {
  const Variant &array = call[0], &value = call[1];
  if (!array.isArray() || array.upperBound() < 0) return short{-1};
  const long index = LowerBoundIndex(array, value);
  const double position = index;
  // Past the end the index is one too high, so this is the last index.
  if (index > array.upperBound()) return position - 1;
  const Variant above = array.at(index);
  if (above == value || index == 0) return position;
  // Here the value lies strictly between two neighbours, so the divisor is not zero. For 25 in 10,
  // 20, 30: 2 - (30 - 25) / (30 - 20) = 1.5.
  return (position - (above - value) / (above - array.at(index - 1))).toDouble();
}

// A negative start counts as 0. Of five elements, a start of 3 and a length of 10 give two; a
// start of 8 gives an empty array. The sum is done in long long so that it cannot overflow, and
// the limit is kept at 0 or more because clamp needs its bounds in order.
Variant arraySlice(Call& call) {
  const Variant& array = call[0];
  const long start = call[1] < 0 ? 0 : call[1].toLong();
  const auto length =
      static_cast<long>(std::clamp<long long>(array.upperBound() + 1LL - start, 0, std::max(call[2].toLong(), 0L)));
  Variant slice = Variant::array(length);
  for (long i = 0; i < length; ++i) slice.setAt(i, array.at(start + i));
  return slice;
}

Variant RecordSetToArray(Call& call) {
  // An index value sizes the columns, so a stray large one must not.
  constexpr long largestGrowingIndex = 49999;

  const Variant& records = call[0];
  const long wanted = call[1].toLong();
  const bool grows = wanted <= 0;
  long capacity = grows ? 100 : wanted;

  const Variant fields = records.call("fields");
  std::vector<Variant> columns(std::max(fields.call("count").toLong(), 0L));
  long indexColumn = -1;
  for (long i = 0; i < std::ssize(columns); ++i) {
    const Variant name = fields.item(i).call("name");
    if (name == L"Index" || name == L"ArrayIndex") indexColumn = i;
    columns[i] = Variant::array(capacity);
  }

  long lastRow = -1;
  // MoveNext stands in the loop's head so that a skipped record moves on too.
  for (long row = -1; !records.call("EOF").isTrue(); records.run("MoveNext")) {
    const Variant current = records.call("fields");
    row = indexColumn < 0 ? row + 1 : current.item(indexColumn).value().toLong();
    if (row >= capacity && grows && (indexColumn < 0 || row <= largestGrowingIndex)) {
      // Doubling keeps resizes rare; an index further out gets 100 to spare. From 100, row 150
      // makes 200 and row 500 makes 600.
      capacity = row < 2 * capacity ? 2 * capacity : row + 100;
      for (Variant& column : columns) startup::ResizeArray(column, capacity - 1);
    }
    // Drops records beyond a size the caller fixed, and indices too large to grow for.
    if (row >= capacity) continue;
    lastRow = std::max(lastRow, row);
    for (long i = 0, count = current.call("count").toLong(); i < count; ++i) {
      if (i >= std::ssize(columns)) throw Error(RuntimeError::SubscriptOutOfRange);
      columns[i].setAt(row, current.item(i).value());
    }
  }
  if (grows) {
    // Cuts off the unused rows; a size given by the caller is kept.
    for (Variant& column : columns) startup::ResizeArray(column, lastRow);
  }
  return Variant::array(std::move(columns));
}

}  // namespace

const Family& arrayMembers() {
  static const Family family(
      nullptr,
      {
          function("RecordSetToArray", {"rs", {"noOfRecords", 0}},
                   "Reads a record set into one array for each field, of noOfRecords entries if that is given. A field "
                   "named Index or ArrayIndex says where each record goes.")
              .computedBy(RecordSetToArray),
          function("bSearch", {"a", "v"},
                   "The fractional index of v in an ascending array, held at its ends; -1 if it is empty.")
              .computedBy(bSearch),
          function("arraySlice", {"a", "startIndex", "length"},
                   "A new array of up to length elements, from startIndex on.")
              .computedBy(arraySlice),
      });
  return family;
}

}  // namespace zintaro
