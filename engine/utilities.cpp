// The requests without a class.
#include "core/request_table.h"
#include "data/calendar.h"
#include "paint/codes.h"
#include "scale/label_filter.h"

namespace vizire {
namespace {

int getVersion() { return 0x07000000; }
std::string getDescription() { return "Zintaro rendering engine 7.0"; }
std::string getCopyright() { return "Copyright (c) the Zintaro authors"; }
std::string getBootLog() { return getDescription() + ", " + std::to_string(sizeof(void*) * 8) + "-bit\n"; }

// A date has become chart time already.
double chartTimeOfUnixTime(const Argument& time) {
  return time.value().kind() == Value::Kind::Time ? time.number() : unixEpoch + time.datum();
}

int getChartYMD(double time) {
  const DateTime date = dateTimeOf(time);
  require(std::abs(date.year) <= 200'000, "t is out of range");
  return date.year * 10000 + date.month * 100 + date.day;
}

int xySize(double width, double height) {
  require(width >= 0 && height >= 0, "a size is negative");
  return SymbolSize{width, height}.encode();
}

Color metalColor(Color base, double angle) {
  require(base.isPlain(), "c is not a plain colour");
  return Metal{base, angle}.encode();
}

template <TextSmoothing::Mode mode>
int textSmoothing(double gamma) {
  return TextSmoothing{mode, gamma}.encode();
}

int glassEffect(int glare, int direction, int thickness) {
  return Effect{.kind = Effect::Kind::Glass, .thickness = thickness, .direction = direction, .glare = glare}.encode();
}

int softLighting(int direction, int thickness) {
  return Effect{.kind = Effect::Kind::SoftLight, .thickness = thickness, .direction = direction}.encode();
}

int barLighting(double start, double end) {
  return Effect{.kind = Effect::Kind::BarLight, .startBrightness = start, .endBrightness = end}.encode();
}

int cylinderEffect(int orientation, double ambient, double diffuse, double specular, double shininess) {
  return Effect{
      .kind = Effect::Kind::Cylinder, .direction = orientation, .lighting = {ambient, diffuse, specular, shininess}}
      .encode();
}

int flatBorder(int thickness) { return Effect{.kind = Effect::Kind::FlatBorder, .thickness = thickness}.encode(); }

int phongLighting(double ambient, double diffuse, double specular, double shininess) {
  return Effect{.kind = Effect::Kind::Phong, .lighting = {ambient, diffuse, specular, shininess}}.encode();
}

double encodeFilter(LabelFilter::Kind kind, int step, double margin) {
  require(step >= 0, "labelStep is negative");
  return LabelFilter{kind, step, margin}.encode();
}

}  // namespace

void addUtilityRequests(RequestTable& table) {
  auto requests = table.withoutClass();
  requests.action<getVersion>("getVersion()");
  requests.action<getDescription>("getDescription()");
  requests.action<getCopyright>("getCopyright()");
  requests.action<getBootLog>("getBootLog()");
  requests.action<chartTime>("chartTime(y, m, d, h, N, s)");
  requests.action<chartTimeOfUnixTime>("chartTime2(t)");
  requests.action<getChartYMD>("getChartYMD(t)");
  requests.action<ShapeCode::encodeArrow>("arrowShape(angle, widthRatio, stemWidthRatio, stemLengthRatio)");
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
