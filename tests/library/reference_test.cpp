// The reference that the build writes, read back against the registered type library and the declarations.
#include <fstream>
#include <sstream>

#include "server/catalog.h"
#include "support/library_support.h"

using namespace zintaro;

namespace {

// Reads in binary mode so that line ends arrive as written, since a later test looks for a line
// together with its "\n". A page that cannot be opened reads as an empty text.
std::string pageOf(std::string_view name) {
  std::ifstream file(std::string(REFERENCE_FOLDER "/") + std::string(name) + ".md", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The table's rows, without the Markdown escapes, so that they read as the type library's texts do.
std::vector<std::string> rowsOf(const std::string& page) {
  std::vector<std::string> rows;
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    // Keeps only lines whose first cell starts with a digit, which leaves out the table's heading
    // and the rule under it. The cast is needed because isdigit is undefined for negative char
    // values, which bytes beyond ASCII can be.
    if (!line.starts_with("| ") || !std::isdigit(static_cast<unsigned char>(line[2]))) continue;
    std::string plain;
    for (size_t i = 0; i < line.size(); ++i) {
      // Drops the backslash and lets the character after it through as plain text, so "a\|b"
      // becomes "a|b".
      if (line[i] == '\\') ++i;
      // An entity is four characters long: three are skipped here and the fourth by the loop's own
      // step.
      if (line.compare(i, 4, "&lt;") == 0)
        plain += '<', i += 3;
      else if (line.compare(i, 4, "&gt;") == 0)
        plain += '>', i += 3;
      else
        plain += line[i];
    }
    rows.push_back(plain);
  }
  return rows;
}

}  // namespace

// Walks the type library and the page side by side, so the rows must stand in the order of the
// records as well as match them in number. A property that can be both read and written has a
// record, and so a row, for each.
TEST(Reference, HasARowForEveryRecordOfTheTypeLibrary) {
  const auto kindOf = [](INVOKEKIND kind) {
    return kind == INVOKE_FUNC          ? "method"
           : kind == INVOKE_PROPERTYGET ? "get"
           : kind == INVOKE_PROPERTYPUT ? "let"
                                        : "set";
  };
  for (ClassRef declared : allClasses()) {
    const ClassInfo& info = declared();
    SCOPED_TRACE(info.name());
    const ComPtr<ITypeInfo> type = dualOf(*registeredType(info.interfaceId()));
    const std::vector<std::string> rows = rowsOf(pageOf(info.name()));
    const UINT records = TypeAttributes(*type)->cFuncs;
    // Has to stop the test, not just note a failure, because the loop below takes rows by the
    // index of the record.
    ASSERT_EQ(rows.size(), records);

    for (UINT index = 0; index < records; ++index) {
      const FunctionDescription function(*type, index);
      ASSERT_TRUE(function);
      // The first name is the member's own and the rest are its parameters, hence one more place
      // than the largest number of arguments.
      Bstr names[maxArguments + 1], help;
      UINT count = 0;
      // Bstr holds nothing but its BSTR, so the array is one the type library can fill.
      check(type->GetNames(function->memid, names->put(), maxArguments + 1, &count));
      check(type->GetDocumentation(function->memid, nullptr, help.put(), nullptr, nullptr));
      char start[64];
      // Rows count from 7 because a dual interface begins with the three methods of IUnknown and
      // the four of IDispatch: record 0 is row 7, record 3 is row 10. Member numbers are shown as
      // eight hexadecimal digits, and the cast makes a negative one print as its bit pattern, -4
      // as FFFFFFFC.
      std::snprintf(start, sizeof start, "| %u | %08lX | `%s` | %s | ", 7 + index,
                    static_cast<unsigned long>(function->memid), narrow(names[0].view()).c_str(),
                    kindOf(function->invkind));
      const std::string& row = rows[index];
      EXPECT_TRUE(row.starts_with(start)) << row << "\n  should start " << start;
      // The help text is the last cell, so comparing the end of the row also shows that nothing
      // follows it.
      EXPECT_TRUE(row.ends_with(" | " + narrow(help.view()) + " |")) << row;
      // A property's value has no name in the type library.
      for (UINT name = 1; name < count; ++name) EXPECT_NE(row.find("`" + narrow(names[name].view()) + "`"), row.npos);
    }
  }
}

// A row for each way of showing a parameter, a default or a result.
TEST(Reference, ShowsParametersWithTheirTypedDefaultsAndResults) {
  // Each fragment begins after the row and member numbers, so adding a member to a class does not
  // upset it. Square brackets mark a parameter that may be left out, with its default and type
  // where it has one.
  const struct {
    const char* page;
    const char* row;
  } cases[] = {
      {"Box",
       "| `setRoundedCorners` | method | [`r1` = 10 (Integer)], [`r2` = -1 (Integer)], [`r3` = -1 (Integer)], "
       "[`r4` = -1 (Integer)] |  | "},
      {"LegendBox", "| `setReverse` | method | [`b` = True (Boolean)] |  | "},
      {"MeterPointer",
       "| `setShape` | method | `pointerType`, [`lengthRatio` = 1.7E+308 (Double)], "
       "[`widthRatio` = 1.7E+308 (Double)] |  | "},
      {"API",
       "| `XYChart` | method | `width`, `height`, [`bgColor` = &HFFFF0000 (Long)], [`edgeColor` = &HFF000000 "
       "(Long)], [`raisedEffect` = 0 (Integer)] | Variant: [XYChart](XYChart.md) | "},
      {"API", "| `testFont` | method | [`font` = \"\" (String)], "},
      {"API", "| `DrawArea` | method |  | Variant: [DrawArea](DrawArea.md) | "},
      {"XYChart", "| `addBarLayer3` | method | `data`, [`colors`], [`names`], [`depth`] | [BarLayer](BarLayer.md) | "},
      {"DrawArea", "| `setInterlace` | method | `i` As Boolean |  | "},
      {"DrawArea", "| `loadPNG` | method | `filename` | Boolean | "},
      {"Axis", "| `Init` | method | `myAPI` As Object, `myPtr` |  | "},
      {"TextBox", "| `ptr` | let | `value` |  | "},
      {"API", "| `Transparent` | get |  | Variant: &HFF000000 (Long) | "},
      {"API", "| `NoValue` | get |  | Variant: 1.7E+308 (Double) | "},
      {"API", "| `goldGradient` | get |  | Variant: an array | "},
  };
  // Searches the page as written, escapes included, and not the rows that rowsOf has cleaned.
  for (const auto& [page, row] : cases) EXPECT_NE(pageOf(page).find(row), std::string::npos) << page << ": " << row;
}

TEST(Reference, SaysWhichMembersHandEachClassOut) {
  EXPECT_NE(pageOf("API").find("`CreateObject(\"Zintaro.API\")`"), std::string::npos);
  EXPECT_NE(pageOf("DrawArea").find("- `DrawArea` of [API](API.md)\n"), std::string::npos);
  const std::string dataSet = pageOf("DataSet");
  // Members that hand out the same class are gathered into one entry for the class they belong to,
  // and the closing comma shows that further classes follow.
  EXPECT_NE(dataSet.find("- `addDataSet`, `getDataSet`, `getDataSetByZ` of [AreaLayer](AreaLayer.md), "), dataSet.npos);
  EXPECT_EQ(pageOf("Box").find("Handed out by"), std::string::npos);
}

// Lists every class and member that lacks its line, so that they can all be written at once.
TEST(Reference, HasALineOfMeaningForEveryClassAndMember) {
  std::string missing;
  // A line counts when it has more than one character, ends with a full stop and does not start
  // with a space. A null text is treated as an empty one and so fails.
  const auto isLine = [](const char* text) {
    const std::string_view line = text ? text : "";
    return line.size() > 1 && line.ends_with('.') && line.find_first_not_of(' ') == 0;
  };
  for (ClassRef declared : allClasses()) {
    const ClassInfo& info = declared();
    if (!isLine(info.meaning())) missing += std::string("\n  ") + info.name();
    const char* last = nullptr;
    for (const Slot& slot : info.slots()) {
      // The getter and setter of a property share a name, so remembering the last one reported
      // keeps a property from being listed twice in a row.
      if (slot.member->name == last || isLine(slot.member->meaning)) continue;
      missing += std::string("\n  ") + info.name() + "." + slot.member->name;
      last = slot.member->name;
    }
  }
  EXPECT_EQ(missing, "") << "without a line of meaning";
}
