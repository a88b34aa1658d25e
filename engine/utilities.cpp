// The requests without a class.
#include "core/request_table.h"
#include "data/calendar.h"
#include "paint/codes.h"
#include "scale/label_filter.h"
#include "text/fonts.h"
#include "text/text_block.h"

namespace vizire {
namespace {

int getVersion() { return 0x07000000; }
std::string getDescription() { return "Zintaro rendering engine 7.0"; }
std::string getCopyright() { return "Copyright (c) the Zintaro authors"; }
std::string styleOf(const Font& font) {
  return font.isBold ? (font.isItalic ? "bold italic" : "bold") : (font.isItalic ? "italic" : "regular");
}

std::string getBootLog() {
  const auto font = findFont(Theme(), "", 0, NamedBy::Author);
  // The pointer size in bits tells which build answers: 8 bytes give "64-bit".
  return getDescription() + ", " + std::to_string(sizeof(void*) * 8) + "-bit\ndefault font: " + font->family + " " +
         styleOf(*font) + "\n";
}

// Which font a name leads to, and how large a sample text in it is.
std::string testFont(std::string font, std::optional<int> fontIndex, std::optional<FontSize> fontHeight,
                     std::optional<FontSize> fontWidth, std::optional<double> angle) {
  const Theme theme;
  // An omitted or negative index becomes 0, here and again in the style below, so that the font
  // reported and the font measured come from the same name and index.
  const auto found = findFont(theme, font, std::max(fontIndex.value_or(0), 0), NamedBy::Author);
  constexpr char sample[] = "The quick brown fox jumps over the lazy dog";
  const TextStyle style{.font = font,
                        .faceIndex = std::max(fontIndex.value_or(0), 0),
                        .size = fontHeight.value_or(FontSize{8}),
                        .width = fontWidth.value_or(FontSize{0}),
                        .angle = angle.value_or(0)};
  // The block is built just to be measured. With no height or width given it uses sizes 8 and 0.
  const Size size = TextBlock(theme, sample, style).size();
  return "font: " + found->family + " " + styleOf(*found) + "\nsample: \"" + sample +
         "\"\nsize: " + numberText(size.width) + " x " + numberText(size.height) + " pixels\n";
}

// The year is the one required part. Month and day count from 1, so they fall back to 1, while the
// time of day falls back to 0: a call with just 2024 passes on 2024, 1, 1, 0, 0, 0.
double chartTimeOf(int year, std::optional<int> month, std::optional<double> day, std::optional<double> hour,
                   std::optional<double> minute, std::optional<double> second) {
  return chartTime(year, month.value_or(1), day.value_or(1), hour.value_or(0), minute.value_or(0), second.value_or(0));
}

// A date has become chart time already.
double chartTimeOfUnixTime(const Argument& time) {
  // Anything other than a time value is taken as an offset from the Unix epoch, so the epoch's own
  // chart time is added. Adding it to a date as well would move the date by the epoch a second
  // time.
  return time.value().kind() == Value::Kind::Time ? time.number() : unixEpoch + time.datum();
}

int getChartYMD(double time) {
  const DateTime date = dateTimeOf(time);
  // Keeps the packed number within a 32-bit int: 200,000 * 10,000 is 2,000,000,000 and month and
  // day add at most 1,231, while a year of 214,749 would already pass 2,147,483,647.
  require(std::abs(date.year) <= 200'000, "t is out of range");
  // Packs the date into decimal digits, two each for month and day: 9 March 2024 gives 20,240,000
  // + 300 + 9 = 20240309. The time of day is dropped.
  return date.year * 10000 + date.month * 100 + date.day;
}

int xySize(double width, double height) {
  // Zero passes, and a NaN is refused too because its comparison with 0 is false.
  require(width >= 0 && height >= 0, "a size is negative");
  return SymbolSize{width, height}.encode();
}

Color metalColor(Color base, std::optional<double> angle) {
  require(base.isPlain(), "c is not a plain colour");
  return Metal{base, angle.value_or(90)}.encode();
}

// The mode is a template argument, so one body yields a separate function for each mode, with
// gamma as its sole parameter. An omitted gamma is 0.
template <TextSmoothing::Mode mode>
int textSmoothing(std::optional<double> gamma) {
  return TextSmoothing{mode, gamma.value_or(0)}.encode();
}

// Omitted values are those that the root object's members give by default.
int glassEffect(std::optional<int> glare, std::optional<int> direction, std::optional<int> thickness) {
  // Designated members must follow their order in Effect, which is not that of the parameters, so
  // mind the pairing when adding one. The request's raisedEffect lands in thickness.
  return Effect{.kind = Effect::Kind::Glass,
                .thickness = thickness.value_or(5),
                .direction = direction.value_or(8),
                .glare = glare.value_or(3)}
      .encode();
}

int softLighting(std::optional<int> direction, std::optional<int> thickness) {
  return Effect{.kind = Effect::Kind::SoftLight, .thickness = thickness.value_or(4), .direction = direction.value_or(8)}
      .encode();
}

int barLighting(std::optional<double> start, std::optional<double> end) {
  return Effect{
      .kind = Effect::Kind::BarLight, .startBrightness = start.value_or(0.75), .endBrightness = end.value_or(1.5)}
      .encode();
}

Lighting lightingOf(std::optional<double> ambient, std::optional<double> diffuse, std::optional<double> specular,
                    std::optional<double> shininess) {
  // The fallbacks are read from a default Lighting, so a change to its initial values reaches both
  // cylinderEffect and phongLighting without an edit here.
  const Lighting usual;
  return {ambient.value_or(usual.ambient), diffuse.value_or(usual.diffuse), specular.value_or(usual.specular),
          shininess.value_or(usual.shininess)};
}

int cylinderEffect(std::optional<int> orientation, std::optional<double> ambient, std::optional<double> diffuse,
                   std::optional<double> specular, std::optional<double> shininess) {
  // The orientation travels in the direction member, with 5 as its fallback where glass and soft
  // light have 8.
  return Effect{.kind = Effect::Kind::Cylinder,
                .direction = orientation.value_or(5),
                .lighting = lightingOf(ambient, diffuse, specular, shininess)}
      .encode();
}

int flatBorder(int thickness) { return Effect{.kind = Effect::Kind::FlatBorder, .thickness = thickness}.encode(); }

int phongLighting(std::optional<double> ambient, std::optional<double> diffuse, std::optional<double> specular,
                  std::optional<double> shininess) {
  return Effect{.kind = Effect::Kind::Phong, .lighting = lightingOf(ambient, diffuse, specular, shininess)}.encode();
}

int arrowShape(std::optional<double> angle, std::optional<double> widthRatio, std::optional<double> stemWidthRatio,
               std::optional<double> stemLengthRatio) {
  return ShapeCode::encodeArrow(angle.value_or(0), widthRatio.value_or(1), stemWidthRatio.value_or(0.5),
                                stemLengthRatio.value_or(0.5));
}

double encodeFilter(LabelFilter::Kind kind, int step, double margin) {
  // A step of 0 is accepted. The code is returned as a double, whereas the effect codes above are
  // ints.
  require(step >= 0, "labelStep is negative");
  return LabelFilter{kind, step, margin}.encode();
}

}  // namespace

// Ties each function to the signature text under which callers ask for it. The text lists the
// parameters in the function's own order, though names may differ: chartTimeOf answers to
// chartTime and chartTimeOfUnixTime to chartTime2. Keep both sides in step when a parameter is
// added or moved.
void addUtilityRequests(RequestTable& table) {
  auto requests = table.withoutClass();
  requests.action<getVersion>("getVersion()");
  requests.action<getDescription>("getDescription()");
  requests.action<getCopyright>("getCopyright()");
  requests.action<getBootLog>("getBootLog()");
  requests.action<testFont>("testFont(font, fontIndex, fontHeight, fontWidth, angle)");
  requests.action<chartTimeOf>("chartTime(y, m, d, h, N, s)");
  requests.action<chartTimeOfUnixTime>("chartTime2(t)");
  requests.action<getChartYMD>("getChartYMD(t)");
  requests.action<arrowShape>("arrowShape(angle, widthRatio, stemWidthRatio, stemLengthRatio)");
  requests.action<xySize>("xySize(w, h)");
  requests.action<metalColor>("metalColor(c, angle)");
  requests.action<textSmoothing<TextSmoothing::Grey>>("ClearTypeMono(gamma)");
  requests.action<textSmoothing<TextSmoothing::Striped>>("ClearTypeColor(gamma)");
  requests.action<glassEffect>("glassEffect(glareSize, glareDirection, raisedEffect)");
  requests.action<softLighting>("softLighting(direction, raisedEffect)");
  requests.action<barLighting>("barLighting(startBrightness, endBrightness)");
  requests.action<cylinderEffect>(
      "cylinderEffect(orientation, ambientIntensity, diffuseIntensity, specularIntensity, shininess)");
  requests.action<flatBorder>("flatBorder(thickness)");
  requests.action<phongLighting>("phongLighting(ambientIntensity, diffuseIntensity, specularIntensity, shininess)");
  requests.action<encodeFilter>("encodeFilter(kind, labelStep, initialMargin)");
}

}  // namespace vizire
