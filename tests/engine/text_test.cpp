// Format strings, mark-up and the layout of text.
#include "data/calendar.h"
#include "support/engine_support.h"
#include "text/format.h"
#include "text/markup.h"
#include "text/text_block.h"

// Tests text in three stages: expand fills fields into a format string, parseMarkup splits the
// result's kind of tagged text into spans, and TextBlock lays text out and reports its size. Field
// data must pass through unexpanded, and with escapedForMarkup its angle brackets are escaped
// while those of the format stay.
TEST(FormatStrings, NumbersDatesAndExpressions) {
  Notation european;
  european.thousands = ".", european.decimalPoint = ",";
  const double march5 = chartTime(2024, 3, 5, 14, 7, 9);
  const Fields fields = fieldsOf({{"value", Field(-1234.5678)},
                                  {"small", Field(0.0123456)},
                                  {"label", Field("Q{1}")},
                                  {"x", Field(march5)},
                                  {"gap", Field(gap)}});
  // The braces bind each temporary Notation() straight to a reference member, which keeps it alive
  // as long as the table. Building the rows through a constructor would leave those references
  // dangling.
  const struct {
    const char* format;
    const Notation& notation;
    const char* text;
  } cases[] = {
      {"{value}", Notation(), "-1234.5678"},
      {"{value|2}", Notation(), "-1234.57"},
      {"{value|2}", european, "-1.234,57"},
      {"{value|0,.}", Notation(), "-1,235"},
      {"{small|P3}", Notation(), "0.0123"},
      {"{={value}*-2|1}", Notation(), "2469.1"},
      {"{=(1+2)^2}", Notation(), "9"},
      {"{x|yyyy-mm-dd hh:nn:ss}", Notation(), "2024-03-05 14:07:09"},
      {"{x|mmm d, h:nna}", Notation(), "Mar 5, 2:07pm"},
      {"{x|ddd dd/mm/yy}", Notation(), "Tue 05/03/24"},
      {"{label} and {unknown}", Notation(), "Q{1} and {unknown}"},  // data is never expanded again
      {"[{gap|2}]", Notation(), "[]"},
      {"{value", Notation(), "{value"},
  };
  for (const auto& [format, notation, text] : cases) EXPECT_EQ(expand(format, fields, notation), text) << format;
  EXPECT_EQ(expand("{label}", fields, Notation(), escapedForMarkup), "Q{1}");
  EXPECT_EQ(expand("<{label}>", fieldsOf({{"label", Field("<b>")}}), Notation(), escapedForMarkup), "<&lt;b&gt;>");
}

TEST(Markup, TagsBreaksAndText) {
  const std::vector<Span> spans = parseMarkup("a<*font=bold,size=12,color=FF0000*>b<*/font*><*br*>c<<*d*> <*nothing*>");
  // Stops the test before the indexing below could run past the end.
  ASSERT_GE(spans.size(), 4u);
  EXPECT_EQ(spans[0].text, "a");
  EXPECT_EQ(spans[1].text, "b");
  EXPECT_EQ(spans[1].font, "bold");
  EXPECT_EQ(spans[1].size, 12);
  EXPECT_EQ(spans[1].color->bits, 0xFF0000u);
  EXPECT_EQ(spans[2].kind, Span::Kind::Break);
  // A break counts as one space, the doubled bracket in <<*d*> stands for a literal one, and an
  // unknown tag stays as text.
  EXPECT_EQ(plainText("a<*font=bold*>b<*/font*><*br*>c<<*d*> <*nothing*>"), "ab c<*d*> <*nothing*>");
}

using TextLayout = EngineTest;

TEST_F(TextLayout, WrapsTruncatesTurnsAndStacks) {
  const Theme theme;
  const std::string text = "The quick brown fox jumps over the lazy dog";
  const TextBlock line(theme, text, {.size = 10});
  const TextBlock wrapped(theme, text, {.size = 10, .maxWidth = 100});
  const TextBlock cut(theme, text, {.size = 10, .maxWidth = 100, .maxLines = 1});
  EXPECT_GT(line.size().width, 200);
  EXPECT_LE(wrapped.size().width, 100);
  // Text more than 200 wide cannot fit into two lines of at most 100, so three is the least.
  EXPECT_GE(wrapped.size().height, 3 * line.size().height);
  EXPECT_LE(cut.size().width, 100);
  EXPECT_EQ(cut.size().height, line.size().height) << "one line, ending in an ellipsis";

  const TextBlock upright(theme, "Upright", {.size = 10, .angle = 90});
  // A quarter turn swaps the sides, so the width must equal the height of the same word set level.
  EXPECT_EQ(upright.size().width, TextBlock(theme, "Upright", {.size = 10}).size().height);
  const TextBlock stacked(theme, "ABC", {.size = 10, .isVertical = true});
  // Three letters stand one below another, and the height of one level line serves as the measure.
  EXPECT_GT(stacked.size().height, 2.5 * line.size().height);
  EXPECT_LT(stacked.size().width, line.size().height);

  const TextBlock broken(theme, "one<*br*>two", {.size = 10});
  EXPECT_GE(broken.size().height, 2 * line.size().height);
  EXPECT_TRUE(TextBlock(theme, "", {.size = 10}).isEmpty());
  EXPECT_NE(errorOf([&] { TextBlock(theme, std::string(2'000'000, 'x'), {.size = 10}); }), "");
}
