/*
 * Registers a few requests on a small owner object and its part, then sends them by name to check
 * argument conversion, refused handles and object lifetime. The fixture fills the table in its
 * constructor, so every test starts with the same requests, and send adds the "T." prefix before
 * asking for the answer. The echo functions hand back what conversion made of an argument. The
 * calendar test uses none of this and calls the date functions directly.
 */
#include "data/calendar.h"
#include "support/engine_support.h"

namespace {

struct Part : Object {};

struct Whole : Root {
  static std::unique_ptr<Whole> create() { return std::make_unique<Whole>(); }
  Whole() { ++alive; }
  ~Whole() override { --alive; }
  Part& getPart() { return part; }
  void follow(Whole& other) { use(other); }

  // Counts constructions less destructions, so a test can tell a released handle from a destroyed
  // object.
  static inline int alive = 0;
  Part part;
};

int touch(Part&) { return 1; }
Series echoSeries(Series data) { return data; }
// 42 stands for "nothing given", so an argument read as absent shows in the answer.
Color echoColor(std::optional<Color> color) { return color.value_or(Color{42}); }
double echoSize(OrAuto<double> size) { return size.value_or(42); }

class Core : public EngineTest {
 protected:
  Core() {
    auto requests = table.of("T");
    requests.action<Whole::create>("create()");
    requests.destructor<Whole>();
    requests.action<&Whole::getPart>("getPart()");
    requests.setter<&Whole::follow>("follow(other)");
    requests.action<touch>("touch()");
    requests.action<echoSeries>("series(data)");
    requests.action<echoColor>("color(c)");
    requests.action<echoSize>("size(s)");
  }
  Value send(const std::string& name, List values = {}) { return table.answer("T." + name, values); }

  RequestTable table;
};

}  // namespace

TEST_F(Core, ArgumentsAreConvertedOrNamedInTheError) {
  const Value empty, infinite(Value::Kind::Real, INFINITY);
  EXPECT_EQ(numbersOf(send("series", {List{1, " 2.5", empty, noValue, infinite, true}})),
            (Series{1, 2.5, noValue, noValue, noValue, -1}));
  EXPECT_EQ(errorOf([&] { send("series", {List{1, 2, 3, "x"}}); }), "T.series: data(3) is not a number");
  EXPECT_EQ(errorOf([&] { send("series", {1, 2}); }), "T.series: too many arguments");
  EXPECT_EQ(errorOf([&] { send("nothing"); }), "T.nothing: there is no such request");

  // A Short keeps its 16 bits without a sign, so -256 becomes 0xFF00, while 4278190080 wraps to 32
  // bits: less 2^32 it is -0x1000000.
  const std::pair<Value, int> colors[] = {{Value(Value::Kind::Short, -256), 0xFF00},
                                          {-256, -256},
                                          {4278190080.0, -0x1000000},
                                          {Value(Value::Kind::Short, -1), 42},
                                          {omitted, 42}};
  for (const auto& [given, expected] : colors) EXPECT_EQ(send("color", {given}).number(), expected);
  for (const Value& open : List{omitted, -1, -2147483647, noValue, "skip}"})
    EXPECT_EQ(send("size", {open}).number(), 42);
}

TEST_F(Core, DeadForgedAndWrongHandlesAreErrors) {
  const Value whole = send("create"), part = send("getPart", {whole});
  EXPECT_EQ(send("getPart", {whole}).text(), part.text());
  EXPECT_EQ(session->objectCount(), 2u);
  EXPECT_EQ(errorOf([&] { send("touch", {whole}); }), "T.touch: handle is the handle of another kind of object");
  send("destroy", {whole});
  // New objects are made after the old ones died, so a reused handle would make the dead part look
  // live again.
  send("getPart", {send("create")});
  for (const Value& bad : List{part, whole, 1, "#", "#99999999999999999999999", "", omitted}) {
    EXPECT_EQ(errorOf([&] { send("touch", {bad}); }), "T.touch: handle is not the handle of a live object");
  }
}

TEST_F(Core, WhatIsUsedLivesOnAndACircleGoesTogether) {
  const Value a = send("create"), b = send("create"), c = send("create"), d = send("create");
  for (const List& link : {List{a, b}, List{b, c}, List{c, b}, List{c, d}}) send("follow", link);
  // Nothing dies yet: a still uses b, b and c use each other, and c uses d. Releasing a frees all
  // four, despite the circle.
  for (const Value& whole : {d, b, c}) send("destroy", {whole});
  EXPECT_EQ(Whole::alive, 4);
  EXPECT_NE(errorOf([&] { send("destroy", {b}); }), "");
  send("destroy", {a});
  EXPECT_EQ(Whole::alive, 0);
}

TEST(Calendar, AgreesWithKnownDays) {
  // Day numbers and week days from GNU date.
  const struct {
    int year, month, day, number, weekDay;
  } days[] = {{1, 1, 1, 0, 1},
              {1600, 2, 29, 584081, 2},
              {1900, 3, 1, 693654, 4},
              {1970, 1, 1, 719162, 4},
              {2100, 12, 31, 767008, 5}};
  for (const auto& known : days) {
    EXPECT_EQ(chartTime(known.year, known.month, known.day), known.number * 86400.0);
    // Half a second before midnight, so rounding up would give the next day.
    const DateTime date = dateTimeOf(known.number * 86400.0 + 86399.5);
    EXPECT_EQ(std::tie(date.year, date.month, date.day, date.weekDay),
              std::tie(known.year, known.month, known.day, known.weekDay));
    EXPECT_EQ(date.hour * 3600 + date.minute * 60 + date.second, 86399.5);
  }
}
