// The meters, through their requests: where values lie, which ticks and labels a scale has, and pixels at known
// places.
#include <set>

#include "support/engine_support.h"
#include "support/layout_check.h"

namespace {

// The cast makes the colour a negative int; the literal by itself is unsigned, and the values here
// are made from an int or a double.
const Value transparent = static_cast<int>(0xFF000000);
// Passed for arguments that are left out. It also means "no value": a pointer set to it is not
// drawn, and as a stop's value it breaks a colour scale in two.
const Value none = 1.7e308;
constexpr int white = 0xFFFFFF, red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF;

// The helpers give a test a meter of known geometry, so that expected pixels can be worked out by
// hand. A later request replaces what a helper set: tests call setMeter or setScale again to move
// the arc or change the scale.
class Meters : public EngineTest {
 protected:
  // A white dial on the upper half of a circle, centred at (100, 100) with a radius of 80, from 0 to 100.
  Handle dial() const {
    // Angles run clockwise from straight up, so the value v lies at -90 + 1.8 v degrees: 0 at the
    // left, 50 at the top, 100 at the right. The step of 10 gives 11 ticks.
    const Handle meter = create("AngularMeter", {200, 200, 0xFFFFFF, transparent, 0});
    meter("AngularMeter.setMeter", {100, 100, 80, -90, 90});
    meter("BaseMeter.setScale", {0, 100, 10, 0, 0});
    return meter;
  }
  // A white horizontal meter from x = 20 to 220, from y = 20 to 40, from 0 to 100.
  Handle bar(bool isReversed = false) const {
    // Two pixels to a unit: the value v lies at x = 20 + 2 v, or at 220 - 2 v when reversed. Side
    // 2 puts the scale's line along the bottom, y = 40, with its labels below.
    const Handle meter = create("LinearMeter", {240, 80, 0xFFFFFF, transparent, 0});
    meter("LinearMeter.setMeter", {20, 20, 200, 20, 2, isReversed});
    meter("BaseMeter.setScale", {0, 100, 10, 0, 0});
    return meter;
  }
  // Without ticks and labels, which would lie over what a test looks at.
  static void bare(const Handle& meter) {
    meter("BaseMeter.setTickLength", {0, 0, 0});
    meter("BaseMeter.setMeterColors", {0x000000, transparent, -1});
  }
  // Format 4 is read as a BMP; format 5, used further down, gives SVG, whose texts can be
  // searched. The result is a picture of the meter at this moment, so a test must ask again after
  // changing a setting.
  static Pixels pixels(const Handle& meter) { return pixelsOfBmp(meter("BaseChart.makeChart2", {4}).bytes()); }
  // Lists labels in the order of the ticks and ends at the first blank one, whether that is past
  // the last tick or a label left out for crowding. A test whose scale has blanks in the middle
  // must go through the indices itself. The limit of 100 keeps the loop finite.
  static std::vector<std::string> labels(const Handle& meter) {
    std::vector<std::string> texts;
    for (int i = 0; i < 100; ++i) {
      const std::string text = meter.text("BaseMeter.getLabel", {i});
      if (text.empty()) break;
      texts.push_back(text);
    }
    return texts;
  }
};

}  // namespace

TEST_F(Meters, ValuesLieOnTheArcOrTheLineAndRestAtTheEndsBeyondIt) {
  const Handle angular = dial();
  // The wider arc replaces the one from dial() while the scale of 0 to 100 stays, so a unit is now
  // 2.7 degrees: 25 lies at -135 + 67.5 = -67.5. For a dial getCoor answers an angle, for a linear
  // meter a pixel coordinate.
  angular("AngularMeter.setMeter", {100, 100, 80, -135, 135});
  for (const auto& [value, angle] :
       std::vector<std::pair<double, double>>{{0, -135}, {50, 0}, {100, 135}, {25, -67.5}, {150, 135}, {-10, -135}}) {
    EXPECT_DOUBLE_EQ(angular.number("BaseMeter.getCoor", {value}), angle) << value;
  }
  const Handle straight = bar(), reversed = bar(true);
  EXPECT_EQ(straight.number("BaseMeter.getCoor", {0}), 20);
  // 20 + 200 x 25 / 100 = 70; on the reversed meter below, 220 - 50 = 170.
  EXPECT_EQ(straight.number("BaseMeter.getCoor", {25}), 70);
  EXPECT_EQ(straight.number("BaseMeter.getCoor", {1e6}), 220);
  EXPECT_EQ(reversed.number("BaseMeter.getCoor", {25}), 170);
  const Handle upright = create("LinearMeter", {80, 240, 0xFFFFFF, transparent, 0});
  upright("LinearMeter.setMeter", {20, 20, 20, 200, 4, false});
  // The lower limit lies at the bottom edge, y = 20 + 200 = 220, and 0, halfway up the scale, at
  // 120.
  upright("BaseMeter.setScale", {-50, 50, 0, 0, 0});
  EXPECT_EQ(upright.number("BaseMeter.getCoor", {-50}), 220) << "a vertical scale rises";
  EXPECT_EQ(upright.number("BaseMeter.getCoor", {0}), 120);
}

// A step of 2 from 0 to 100 crowds the labels of a dial with a radius of 80, and of a bar 200 pixels long: some are
// left out when drawn, and getLabel answers "" for them, so that what it lists is what the picture shows.
TEST_F(Meters, TheLabelsListedAreThoseDrawn) {
  for (const bool isLinear : {false, true}) {
    const Handle meter = isLinear ? bar() : dial();
    meter("BaseMeter.setScale", {0, 100, 2, 0, 0});
    // The steps of 2 give 51 ticks, all at even values. 51 falls between two of them, so this
    // label brings a tick of its own, the 52nd.
    meter("BaseMeter.addLabel", {51, "Mid"});
    const Bytes svg = meter("BaseChart.makeChart2", {5}).bytes();
    const std::string text(svg.begin(), svg.end());
    // Multisets, because the SVG need not hold the texts in the order of the ticks, while a text
    // drawn twice must still count twice.
    std::multiset<std::string> drawn, listed;
    for (std::size_t at = text.find("<text"); at != std::string::npos; at = text.find("<text", at + 1)) {
      // The text starts after the bracket that closes the opening tag, whatever attributes the tag
      // has.
      const std::size_t start = text.find('>', at) + 1;
      drawn.insert(text.substr(start, text.find("</text>", start) - start));
    }
    const std::size_t ticks = numbersOf(meter("BaseMeter.getTicks")).size();
    ASSERT_EQ(ticks, 52u) << "with the added label's";
    int blank = 0;
    // Goes one index past the 52 ticks, which must answer blank too. That one is included in the
    // count of blanks below.
    for (int i = 0; i < 53; ++i) {
      const std::string label = meter.text("BaseMeter.getLabel", {i});
      // The comma expression gives both branches the type int, which the conditional operator
      // needs; insert alone returns an iterator.
      label.empty() ? ++blank : (listed.insert(label), 0);
    }
    EXPECT_EQ(listed, drawn) << (isLinear ? "bar" : "dial");
    EXPECT_GT(blank, 10) << "crowded labels are left out";
    EXPECT_EQ(meter.text("BaseMeter.getLabel", {0}), "0");
    EXPECT_TRUE(listed.count("100") && listed.count("Mid")) << "the ends, and what the client added";
  }
}

TEST_F(Meters, ScalesHaveStepsOrLabels) {
  const Handle meter = dial();
  // The minor step of 5 adds no entries to getTicks, which lists major ticks: five values, not 21.
  meter("BaseMeter.setScale", {0, 100, 25, 5, 1});
  EXPECT_EQ(numbersOf(meter("BaseMeter.getTicks")), (Series{0, 25, 50, 75, 100}));
  EXPECT_EQ(labels(meter), (std::vector<std::string>{"0", "25", "50", "75", "100"}));
  meter("BaseMeter.setLabelFormat", {"{value}%"});
  EXPECT_EQ(meter.text("BaseMeter.getLabel", {1}), "25%");
  // An added text is shown as it stands: the format of the numbers does not turn it into "half%".
  meter("BaseMeter.addLabel", {50, "half"});
  EXPECT_EQ(labels(meter), (std::vector<std::string>{"0%", "25%", "half", "75%", "100%"})) << "in place of 50";

  // The entries are spread evenly from limit to limit, here at 0, 25, 50, 75 and 100. The label
  // added at 50 still wins over "mid".
  meter("BaseMeter.setScale2", {0, 100, List{"low", "-", "mid", "-", "high"}});
  EXPECT_EQ(numbersOf(meter("BaseMeter.getTicks")), (Series{0, 50, 100})) << "a \"-\" is a minor tick";
  EXPECT_EQ(labels(meter), (std::vector<std::string>{"low", "half", "high"})) << "added labels stay";
  // The last argument formats the numbers in the list with two decimals, and "top" is kept as
  // text. The label added at 50 lies outside 0 to 1 and does not show.
  meter("BaseMeter.setScale3", {0, 1, List{0, 0.5, "top"}, "2"});
  EXPECT_EQ(labels(meter), (std::vector<std::string>{"0.00", "0.50", "top"}));
  meter("BaseMeter.setScale2", {0, 1, List{}});
  EXPECT_EQ(numbersOf(meter("BaseMeter.getTicks")), Series{}) << "an empty list leaves a bare scale";
  // (100, 20) is the top of the arc, 80 above the centre. The limit is well above black because a
  // thin line may cover the pixel only in part.
  EXPECT_LT(pixels(meter).red(100, 20), 160) << "whose line is still drawn";
}

TEST_F(Meters, AScaleLeftToTheEngineIsLabelledAtBothEndsWithStepsThatItsLabelsFit) {
  // The ranges include tiny ones, one across zero, one far from zero and one whose limits are
  // given high to low. Ticks and labels are expected in ascending order for that one too.
  const std::vector<std::pair<double, double>> ranges{{0, 1000}, {-3, 7},  {0, 0.05}, {100, 0},
                                                      {0, 160},  {0, 240}, {-50, 50}, {950, 1050}};
  for (const auto& [lower, upper] : ranges) {
    for (const bool isLinear : {false, true}) {
      const Handle meter = isLinear ? bar() : dial();
      meter("BaseMeter.setScale", {lower, upper, 0, 0, 0});
      const Series ticks = numbersOf(meter("BaseMeter.getTicks"));
      const std::vector<std::string> texts = labels(meter);
      // An assertion that stops the test, since the step is taken from the first two ticks below.
      ASSERT_GE(ticks.size(), 3u) << lower << " to " << upper;
      EXPECT_LE(ticks.size(), 11u);
      EXPECT_EQ(parseNumber(texts.front()), std::min(lower, upper)) << texts.front();
      // Because labels() ends at the first blank, this also fails when a label before the upper
      // end was left out.
      EXPECT_EQ(parseNumber(texts.back()), std::max(lower, upper)) << texts.back();
      // Splits the step into a power of ten and a mantissa: 0.005 gives 0.001 and 5. The 1e-9
      // keeps a logarithm that falls a hair short of a whole number from being floored to the
      // power below, which would make the mantissa 10 instead of 1.
      const double step = ticks[1] - ticks[0], power = std::pow(10, std::floor(std::log10(step) + 1e-9));
      // Rounded to six decimals so that it can be looked up among exact doubles: 0.3 / 0.1 is
      // slightly less than 3 in floating point.
      const double mantissa = std::round(step / power * 1e6) / 1e6;
      const std::set<double> round{1, 1.5, 2, 2.5, 3, 4, 5, 6, 8};
      EXPECT_TRUE(round.count(mantissa)) << step;
      for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[i - 1], step, step * 1e-9);
    }
  }
}

TEST_F(Meters, ALinearMeterDrawsEveryLabelItListsAndAWideZoneLabelBesideIt) {
  // Takes texts and their boxes from the picture's scene rather than from pixels, which could not
  // tell where one label ends and another begins.
  const auto inksOf = [](const Handle& meter) {
    std::vector<layout_check::Ink> inks;
    collectInk(*layout_check::chartOf(meter.value)->picture().scene, {}, inks);
    return inks;
  };
  // 260 pixels for 0.001 to 0.0035: a step of 0.00025 takes labels of five decimals, some 35 pixels and a gap of 8
  // each, and eleven of them do not fit. The step chosen is one whose labels all fit, and each one listed is drawn.
  const Handle meter = create("LinearMeter", {300, 80, white, transparent, 0});
  meter("LinearMeter.setMeter", {20, 20, 260, 25, 2, false});
  meter("BaseMeter.setScale", {0.001, 0.0035, 0, 0, 0});
  std::vector<std::string> listed = labels(meter), drawn;
  for (const layout_check::Ink& ink : inksOf(meter)) drawn.push_back(ink.text);
  // Sorted because the scene need not hold the labels in the order of the ticks. The two lists can
  // be compared whole since this meter has no other text.
  std::sort(listed.begin(), listed.end());
  std::sort(drawn.begin(), drawn.end());
  EXPECT_GE(listed.size(), 3u);
  EXPECT_EQ(drawn, listed);

  // An upright meter 20 wide from x 35 to 55, its scale at the left: "High" is wider than the meter, so it stands
  // right of it, level with the middle of its zone from 80 to 100, y 20 + 260 x 10 / 100 = 46.
  const Handle upright = create("LinearMeter", {90, 300, white, transparent, 0});
  upright("LinearMeter.setMeter", {35, 20, 20, 260, 4, false});
  upright("BaseMeter.setScale", {0, 100, 0, 0, 0});
  upright("LinearMeter.addZone", {80, 100, 0xFF8080, "High"});
  const std::vector<layout_check::Ink> inks = inksOf(upright);
  const auto high = std::find_if(inks.begin(), inks.end(), [](const auto& ink) { return ink.text == "High"; });
  // Must stop the test when the label is missing, as the iterator is dereferenced below.
  ASSERT_NE(high, inks.end());
  EXPECT_GE(high->box.left, 55);
  EXPECT_LE(high->box.right, 90);
  EXPECT_NEAR(high->box.center().y, 46, 3);
  for (const layout_check::Ink& ink : inks) {
    // Compared by address, to leave out the label itself, which would overlap its own box.
    if (&ink != &*high) {
      EXPECT_FALSE(ink.box.overlaps(high->box)) << ink.text;
    }
  }
}

// A zone's label that does not fit in its zone stands beside the meter, away from the scale's labels where there is
// room, and wraps or gets smaller to stay whole in the picture: every word is drawn, inside the picture, clear of the
// meter and of each scale label.
TEST_F(Meters, AZoneLabelThatDoesNotFitStandsWholeBesideTheMeter) {
  struct Case {
    const char* name;
    double width, height;
    List meter;  // left, top, width, height, side of the labels
    double lower, upper, from, to;
    const char* label;
    int awayFromScale;  // which way from the meter the label stands: +1 right or down, -1 left or up
  };
  const Case cases[] = {
      {"upright, scale left", 220, 320, {95, 20, 30, 280, 4}, 0, 100, 20, 50, "A zone label that is too wide", 1},
      {"upright, scale right", 220, 320, {95, 20, 30, 280, 6}, 0, 100, 20, 50, "A zone label that is too wide", -1},
      {"level, scale below", 320, 100, {20, 50, 280, 25, 2}, 0, 100, 20, 30, "Wide label of a narrow zone", -1},
      {"level, scale above", 320, 100, {20, 20, 280, 25, 8}, 0, 100, 20, 30, "Wide label of a narrow zone", 1},
      // 17 pixels left of the meter are too few: the label stands beyond the scale's labels.
      {"narrow, scale right", 140, 320, {20, 20, 30, 280, 6}, -50, 50, -50, 0, "A zone label that is far too wide", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Handle meter = create("LinearMeter", {c.width, c.height, white, transparent, 0});
    meter("LinearMeter.setMeter", {c.meter[0], c.meter[1], c.meter[2], c.meter[3], c.meter[4], false});
    // A fixed step of 10, so that the scale's labels do not depend on a step chosen by the engine.
    meter("BaseMeter.setScale", {c.lower, c.upper, 10, 0, 0});
    meter("LinearMeter.addZone", {c.from, c.to, 0x9999FF, c.label});
    std::vector<layout_check::Ink> inks;
    collectInk(*layout_check::chartOf(meter.value)->picture().scene, {}, inks);
    // The scale's own labels serve to tell its texts from those of the zone, so a zone's label
    // must not read like a number of the scale.
    const std::vector<std::string> scale = labels(meter);
    const Rect box{c.meter[0].number(), c.meter[1].number(), c.meter[0].number() + c.meter[2].number(),
                   c.meter[1].number() + c.meter[3].number()};
    const bool upright = box.height() > box.width();
    std::string words;
    Rect label = Rect::none();
    for (const layout_check::Ink& ink : inks) {
      if (std::find(scale.begin(), scale.end(), ink.text) != scale.end()) continue;
      // A wrapped label comes as several inks. Joined by spaces in the order of the scene they
      // must give back the whole text, and their boxes together make up the label's box.
      words += (words.empty() ? "" : " ") + ink.text;
      label.include(ink.box);
    }
    // Also catches a label that is not drawn at all, for which the box would still be the empty
    // one it started as.
    EXPECT_EQ(words, c.label);
    EXPECT_GE(label.left, 0);
    EXPECT_GE(label.top, 0);
    EXPECT_LE(label.right, c.width);
    EXPECT_LE(label.bottom, c.height);
    if (upright) {
      EXPECT_TRUE(c.awayFromScale > 0 ? label.left >= box.right : label.right <= box.left) << label.left;
    } else {
      EXPECT_TRUE(c.awayFromScale > 0 ? label.top >= box.bottom : label.bottom <= box.top) << label.top;
    }
    // A second pass, because the label's box is complete only after the first.
    for (const layout_check::Ink& ink : inks) {
      if (std::find(scale.begin(), scale.end(), ink.text) == scale.end()) continue;
      EXPECT_FALSE(ink.box.overlaps(label)) << ink.text;
    }
  }
}

TEST_F(Meters, LabelsOfManyDecimalsOnADialKeepClearOfItsMiddle) {
  // 0 to 1E-9 is written with nine or ten decimals. Both ends are labelled, no label is left out of the picture for
  // crowding, and none reaches the middle of the dial, the 20-pixel square about the centre at (100, 100) where the
  // pointers turn.
  const Handle meter = dial();
  meter("BaseMeter.setScale", {0, 1E-9, 0, 0, 0});
  std::vector<std::string> listed = labels(meter), drawn;
  ASSERT_GE(listed.size(), 2u);
  // The ends are read before the sort below, which orders by text and not by value. The check of
  // the last one also shows that the list was not cut short at a blank.
  EXPECT_EQ(parseNumber(listed.front()), 0);
  EXPECT_EQ(parseNumber(listed.back()), 1E-9);
  std::vector<layout_check::Ink> inks;
  collectInk(*layout_check::chartOf(meter.value)->picture().scene, {}, inks);
  for (const layout_check::Ink& ink : inks) {
    drawn.push_back(ink.text);
    // The square reaches from y = 80 to 100, so the dial's centre is in the middle of its bottom
    // edge: a half dial has its labels above that.
    EXPECT_FALSE(ink.box.overlaps(Rect{90, 80, 110, 100})) << ink.text;
  }
  std::sort(listed.begin(), listed.end());
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, listed);
}

TEST_F(Meters, WrongSettingsSayWhatIsWrong) {
  const Handle meter = dial();
  const Handle pointer = meter.part("BaseMeter.addPointer", {50, 0xFF0000, -1});
  struct Case {
    std::string request;
    List values;
    std::string message;
  };
  // The minor step of 1e-6 would make 100 million ticks, and the three colour stops leave the last
  // value without a colour. Each message begins with the name of the request that failed.
  const Case cases[] = {
      {"BaseMeter.setScale",
       {5, 5, 0, 0, 0},
       "BaseMeter.setScale: lowerLimit and upperLimit are equal, which leaves no room for a scale"},
      {"BaseMeter.setScale", {0, 100, -5, 0, 0}, "BaseMeter.setScale: majorTickInc is negative"},
      {"BaseMeter.setScale", {0, 100, 10, 1e-6, 0}, "BaseMeter.setScale: minorTickInc gives too many ticks"},
      {"AngularMeter.setMeter",
       {100, 100, 80, 90, 90},
       "AngularMeter.setMeter: endAngle equals startAngle, which leaves no room for a scale"},
      {"BaseMeter.addColorScale",
       {List{0, 1, 2}, none, none, none, none, -1},
       "BaseMeter.addColorScale: colorStops does not alternate values and colours"},
  };
  for (const Case& wrong : cases) {
    EXPECT_EQ(errorOf([&] { meter(wrong.request, wrong.values); }), wrong.message);
  }
  EXPECT_EQ(errorOf([&] {
              pointer("MeterPointer.setShape", {8, none, none});
            }),
            "MeterPointer.setShape: pointerType is not one of 0 to 7");
  // Three numbers make one whole point and an x left over.
  EXPECT_EQ(errorOf([&] {
              pointer("MeterPointer.setShape2", {List{0, 0, 1}, none, none});
            }),
            "MeterPointer.setShape2: pointerCoor has an x without its y");
  // Still the 11 ticks of dial(), from 0 to 100 in steps of 10.
  EXPECT_EQ(numbersOf(meter("BaseMeter.getTicks")).size(), 11u) << "a failed request changes nothing";
}

TEST_F(Meters, PointersShowTheirValueAndAGapShowsNone) {
  const Handle meter = dial();
  const Handle pointer = meter.part("BaseMeter.addPointer", {50, red, -1});
  // 72 is 0.9 of the radius and 8 is 0.1 of it. Pointing straight up, the line reaches from y =
  // 100 to 28 and so covers (100, 50), where the test looks.
  pointer("MeterPointer.setShapeAndOffset", {4, 0, 0.9, 0.1});  // a line 8 pixels wide, 72 long
  EXPECT_EQ(pixels(meter).at(100, 50), red) << "straight up";
  // 250 is beyond the upper limit of 100, so the pointer lies at 90 degrees, along y = 100.
  pointer("MeterPointer.setPos", {250});
  Pixels picture = pixels(meter);
  EXPECT_EQ(picture.at(150, 100), red) << "beyond the scale it rests at its end, on the right";
  EXPECT_EQ(picture.at(100, 50), white);
  pointer("MeterPointer.setPos", {none});
  EXPECT_EQ(pixels(meter).at(150, 100), white);

  // Of two pointers at one place, the later lies in front unless the z-order says otherwise.
  pointer("MeterPointer.setPos", {50});
  const Handle other = meter.part("BaseMeter.addPointer", {50, blue, -1});
  // The list holds x and y in turn, x across the pointer and y from the centre to the tip. This
  // rectangle, with the same two factors, covers the red line completely, so the pixel tells which
  // pointer is in front.
  other("MeterPointer.setShape2", {List{-0.5, 0, 0.5, 0, 0.5, 1, -0.5, 1}, 0.9, 0.1});
  EXPECT_EQ(pixels(meter).at(100, 50), std::uint32_t(blue));
  // The greater z-order lies further back, so the earlier pointer shows again.
  other("MeterPointer.setZOrder", {100});
  EXPECT_EQ(pixels(meter).at(100, 50), std::uint32_t(red));
  pointer("MeterPointer.setColor", {green, -1});
  EXPECT_EQ(pixels(meter).at(100, 50), std::uint32_t(green));
}

TEST_F(Meters, RingsZonesAndColourScalesLieBetweenTheirRadiiAndValues) {
  const Handle meter = dial();
  // The labels and ticks within the dial would otherwise cover places probed below.
  bare(meter);
  meter("AngularMeter.addRing", {60, 70, blue, -1});
  meter("AngularMeter.addZone", {0, 50, 20, 40, green, -1});
  // The sector takes angles, the zone above takes values: its 0 to 50 are -90 to 0 degrees.
  meter("AngularMeter.addRingSector", {45, 55, 0, 90, red, -1});
  // Values and colours alternate. The stop whose value is none ends the red part at 75, so nothing
  // blends from red to blue up to 90. The band is 8 wide inwards from radius 80, and the probes at
  // 76 are in its middle.
  meter("BaseMeter.addColorScale", {List{50, red, 75, red, none, 0, 90, blue, 100, blue}, 80, 8, none, none, -1});
  const Pixels picture = pixels(meter);
  EXPECT_EQ(picture.at(100, 35), blue) << "the ring, straight up";
  // 42 pixels from the centre: inside the ring's 60, and between the zone's outer 40 and the ring
  // sector's inner 45.
  EXPECT_EQ(picture.at(100, 58), white) << "inside it";
  // The pixel at an angle clockwise from straight up; the cosine is subtracted because y grows
  // downwards. Dropping the fractions moves a probe by less than a pixel each way, so probes
  // should keep a few pixels from an edge.
  const auto polar = [&](double angle, double radius) {
    const double a = angle * 3.14159265358979 / 180;
    return picture.at(static_cast<int>(100 + radius * std::sin(a)), static_cast<int>(100 - radius * std::cos(a)));
  };
  EXPECT_EQ(polar(-45, 30), green) << "the value 25, between the radii";
  EXPECT_EQ(polar(45, 30), white) << "beyond the zone's values";
  EXPECT_EQ(polar(45, 50), red) << "the ring sector";
  // (20 + 90) / 1.8 is about 61; likewise 63 degrees is the value 85 and 85 degrees about 97.
  EXPECT_EQ(polar(20, 76), red) << "the colour scale at 61";
  EXPECT_EQ(polar(63, 76), white) << "the gap between 75 and 90";
  EXPECT_EQ(polar(85, 76), blue);
}

TEST_F(Meters, CapsGlareAndRelativeGradientsFollowTheDial) {
  const Handle meter = dial();
  bare(meter);
  // The request answers a number that is then passed as a colour. Its stops run from 0 at the
  // centre to 256 at the rim, so 75 of 80 pixels out the red channel is about 239, and 5 pixels
  // out about 16.
  const double gradient = meter.number("AngularMeter.relativeRadialGradient", {List{0, 0x000000, 256, 0xFFFFFF}, -1});
  meter("AngularMeter.addRing", {0, 80, gradient, -1});
  Pixels picture = pixels(meter);
  EXPECT_LT(picture.red(100, 95), 40) << "dark at the centre";
  EXPECT_GT(picture.red(100, 25), 200) << "bright at the rim";
  meter("AngularMeter.setMeter", {100, 150, 40, -90, 90});
  picture = pixels(meter);
  EXPECT_LT(picture.red(100, 145), 40) << "the gradient moves with the centre";
  // 60 pixels above the new centre, beyond the new radius of 40. A gradient still 80 long would
  // leave a grey of about 191 here.
  EXPECT_EQ(picture.at(100, 90), white) << "and shrinks with the radius";

  meter("AngularMeter.setCap", {10, red, -1});
  EXPECT_EQ(pixels(meter).at(104, 150), red);
  // The back disc takes 0.25 of the radius of 40, the front disc 0.5 of the back one.
  meter("AngularMeter.setCap2", {blue, green, blue, none, 0.25, 0.5, 0.1});  // 10 pixels, then 5
  EXPECT_EQ(pixels(meter).at(102, 150), green) << "the front disc";
  // 8 pixels from the centre, between the two discs. Light raises the other channels, so just the
  // blue one is compared.
  EXPECT_EQ(pixels(meter).at(100, 142) & 0xFF, 0xFFu) << "the lit back disc";

  const Handle plain = dial();
  bare(plain);
  // A black dial, on which any light from the glare raises the red channel from 0.
  plain("AngularMeter.addRing", {0, 80, 0x000000, -1});
  plain("AngularMeter.addGlare", {none, 135, 0, none, 0.5});
  picture = pixels(plain);
  EXPECT_GT(picture.red(100, 25), 40) << "light at the top";
  EXPECT_EQ(picture.red(100, 80), 0) << "none lower down";
}

TEST_F(Meters, LinearMetersHaveZonesBarsRailsAndColourScales) {
  const Handle meter = bar();
  // From x = 20 to 120, half the meter; the bar on the next line ends at x = 80 and is narrower
  // than the meter.
  const Handle label = meter.part("LinearMeter.addZone", {0, 50, green, "safe"});
  meter("LinearMeter.addBar", {0, 30, red, 0, 0});
  meter("LinearMeter.setRail", {blue, 2, 16});  // from y = 22 to 24
  // 80, 90, 95 and 100 lie at x = 180, 200, 210 and 220. The band covers the four pixels above the
  // scale's line, y = 36 to 40, and x = 205 falls in the break.
  meter("BaseMeter.addColorScale", {List{80, red, 90, blue, none, 0, 95, blue, 100, blue}, 0, 4, none, none, -1});
  Pixels picture = pixels(meter);
  EXPECT_EQ(picture.at(150, 30), white);
  EXPECT_EQ(picture.at(80, 21), green) << "the zone across the meter";
  EXPECT_EQ(picture.at(45, 30), red) << "the bar within it";
  EXPECT_EQ(picture.at(45, 21), green) << "which leaves its edges";
  EXPECT_EQ(picture.at(150, 23), blue) << "the rail";
  EXPECT_GT(picture.red(181, 38), 200) << "the colour scale by the scale's line, from red";
  EXPECT_EQ(picture.at(181, 34), white) << "four pixels wide";
  EXPECT_EQ(picture.at(205, 37), white) << "and its gap";
  EXPECT_EQ(picture.at(216, 37), blue);
  EXPECT_NEAR(label.number("Box.getLeftX") + label.number("Box.getWidth") / 2, 70, 1) << "the label in the middle";
  EXPECT_NEAR(label.number("Box.getTopY") + label.number("Box.getHeight") / 2, 30, 1);

  const Handle reversed = bar(true);
  reversed("LinearMeter.addZone", {0, 50, green, ""});
  picture = pixels(reversed);
  // Reversed, 0 to 50 covers x = 220 down to 120, so x = 60, the value 80, is outside the zone.
  EXPECT_EQ(picture.at(195, 30), green);
  EXPECT_EQ(picture.at(60, 30), white);
}

TEST_F(Meters, LabelsStandInsideOrBeyondTheScale) {
  // Counts the dark pixels of a box whose right and bottom edges are excluded. Black text on white
  // is what it can see.
  const auto inkIn = [](const Pixels& picture, int left, int top, int right, int bottom) {
    int dark = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) dark += picture.red(x, y) < 128;
    }
    return dark;
  };
  const Handle angular = dial();
  // With a step of 50 the middle label stands alone at the top of the dial, its neighbours being
  // at the two ends.
  angular("BaseMeter.setScale", {0, 100, 50, 0, 0});
  Pixels picture = pixels(angular);
  EXPECT_GT(inkIn(picture, 90, 28, 110, 45), 10) << "the 50 within the dial";
  EXPECT_EQ(inkIn(picture, 90, 0, 110, 19), 0);
  angular("BaseMeter.setLabelPos", {false, 0});
  picture = pixels(angular);
  EXPECT_EQ(inkIn(picture, 90, 28, 110, 45), 0);
  EXPECT_GT(inkIn(picture, 90, 0, 110, 19), 10) << "and beyond it";

  const Handle straight = bar();
  straight("BaseMeter.setScale", {0, 100, 50, 0, 0});
  picture = pixels(straight);
  EXPECT_GT(inkIn(picture, 110, 42, 130, 60), 10) << "below the line along the bottom";
  // Ends at x = 118 to leave out the tick of 50, which stands at x = 120.
  EXPECT_EQ(inkIn(picture, 110, 20, 118, 29), 0);
  straight("BaseMeter.setLabelPos", {true, 0});
  picture = pixels(straight);
  EXPECT_EQ(inkIn(picture, 110, 42, 130, 60), 0);
  EXPECT_GT(inkIn(picture, 100, 0, 140, 30), 10) << "above the ticks, within the meter";
}

TEST_F(Meters, AnAddedLabelReplacesTheOneAtItsValueAndIsAlwaysDrawn) {
  // The texts that a picture shows, from its SVG.
  const auto drawn = [](const Handle& meter) {
    const Bytes svg = meter("BaseChart.makeChart2", {5}).bytes();
    const std::string text(svg.begin(), svg.end());
    std::vector<std::string> texts;
    for (std::size_t at = text.find("<text"); at != std::string::npos; at = text.find("<text", at + 1)) {
      const std::size_t start = text.find('>', at) + 1;
      texts.push_back(text.substr(start, text.find("</text>", start) - start));
    }
    return texts;
  };
  const auto has = [](const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  for (const bool isLinear : {false, true}) {
    const Handle meter = isLinear ? bar() : dial();
    meter("BaseMeter.addLabel", {50, "Halfway there"});
    meter("BaseMeter.addLabel", {70, "Seventy"});
    meter("BaseMeter.addLabel", {70, "High"});
    // With a step of 10 the tick of 50 has index 5 and that of 70 index 7. The added labels took
    // over these ticks and shifted no index.
    EXPECT_EQ(meter.text("BaseMeter.getLabel", {5}), "Halfway there");
    EXPECT_EQ(meter.text("BaseMeter.getLabel", {7}), "High") << "the later label in place of the earlier";
    const std::vector<std::string> texts = drawn(meter);
    EXPECT_TRUE(has(texts, "Halfway there") && has(texts, "High")) << "drawn though they crowd their neighbours";
    EXPECT_FALSE(has(texts, "50") || has(texts, "Seventy") || has(texts, "70"));
    EXPECT_TRUE(has(texts, "0") && has(texts, "100")) << "both ends still labelled";
  }
}
