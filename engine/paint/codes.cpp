/*
 * Packs effects, metal colours, shapes, symbol sizes and text smoothing into single numbers and
 * reads them back. The Bits constants describe the layouts, and encoding and decoding use the same
 * ones, so a change there moves both together but changes the meaning of codes that clients
 * already hold. Marks or a kind in the high bits tell packed codes from plain numbers. Values are
 * rounded to the step of their bits and clamped to their range, so a round trip can lose
 * precision.
 */
#include "paint/codes.h"

namespace vizire {
namespace {

// A number kept in some bits of a code, in whole steps of 1 / perUnit from `lowest`.
struct Bits {
  int shift, width;
  double perUnit = 1, lowest = 0;

  // Clamping keeps a value from spilling into its neighbours. With `lowest` -2048 a thickness of
  // -3 is stored as 2045, and unpack gives -3 again.
  int pack(double value) const {
    return std::clamp(roundToInt((value - lowest) * perUnit), 0, (1 << width) - 1) << shift;
  }
  double unpack(int code) const { return (code >> shift & ((1 << width) - 1)) / perUnit + lowest; }
  int unpackWhole(int code) const { return static_cast<int>(unpack(code)); }
};

namespace effect {
// The kind ends at bit 30, so packed effects are never negative and negative numbers stay free for
// sunken bevels.
constexpr Bits kind{28, 3}, direction{24, 4};
constexpr Bits thickness{0, 12, 1, -2048}, glare{12, 2};
// These share bits with thickness and glare above; the kind says which reading applies, so it must
// be decoded first.
constexpr Bits startBrightness{0, 12, 200}, endBrightness{12, 12, 200};
constexpr Bits ambient{0, 6, 20}, diffuse{6, 6, 20}, specular{12, 6, 20}, shininess{18, 6};
}  // namespace effect

namespace metal {
// Maps 0 to 255 onto 0 to 63: level 100 is stored as 25 and comes back as 101.
constexpr double perLevel = 63.0 / 255;
constexpr Bits blue{0, 6, perLevel}, green{6, 6, perLevel}, red{12, 6, perLevel}, texture{18, 2};
// Starting at -15 stores 0 degrees as 1 and 165 degrees as 12.
constexpr Bits angle{20, 4, 1.0 / 15, -15};
}  // namespace metal

// Beyond every code that the root object's shape members make, which keep the kind in the low 12 bits and a
// parameter of at most 100 x 4096 above.
namespace arrow {
constexpr int mark = 0x20000000, markBits = 0x30000000;
constexpr Bits angle{0, 9}, width{9, 7, 50}, stemWidth{16, 6, 60}, stemLength{22, 6, 60};
}  // namespace arrow

namespace size {
constexpr int mark = 0x40000000;
constexpr Bits width{15, 15}, height{0, 15};
}  // namespace size

constexpr Bits smoothingGamma{8, 10, 100};

// The floor brings negative angles round as well: -30 in a circle of 360 becomes 330.
double withinCircle(double degrees, double circle) { return degrees - circle * std::floor(degrees / circle); }

}  // namespace

int Effect::encode() const {
  using namespace effect;
  // A bevel is its bare thickness, without a kind, which decode recognises by tag 0 or a negative
  // code.
  if (kind == Kind::Bevel) return thickness;
  const int code = effect::kind.pack(static_cast<int>(kind)) | effect::direction.pack(direction);
  switch (kind) {
    case Kind::BarLight:
      return code | effect::startBrightness.pack(startBrightness) | effect::endBrightness.pack(endBrightness);
    case Kind::Cylinder:
    case Kind::Phong:
      return code | ambient.pack(lighting.ambient) | diffuse.pack(lighting.diffuse) | specular.pack(lighting.specular) |
             shininess.pack(lighting.shininess);
    default: return code | effect::thickness.pack(thickness) | effect::glare.pack(glare);
  }
}

Effect Effect::decode(int code) {
  using namespace effect;
  const int tag = code < 0 ? 0 : effect::kind.unpackWhole(code);
  // Anything without a known kind is read as a plain bevel width and limited to what the thickness
  // bits hold, so 5000 becomes 2047.
  if (tag == 0 || tag > static_cast<int>(Kind::Phong)) return {.thickness = std::clamp(code, -2048, 2047)};
  Effect decoded{.kind = static_cast<Kind>(tag), .direction = effect::direction.unpackWhole(code)};
  switch (decoded.kind) {
    case Kind::BarLight:
      decoded.startBrightness = effect::startBrightness.unpack(code);
      decoded.endBrightness = effect::endBrightness.unpack(code);
      break;
    case Kind::Cylinder:
    case Kind::Phong:
      decoded.lighting = {ambient.unpack(code), diffuse.unpack(code), specular.unpack(code), shininess.unpack(code)};
      break;
    default: decoded.thickness = effect::thickness.unpackWhole(code); decoded.glare = effect::glare.unpackWhole(code);
  }
  return decoded;
}

Color Metal::encode() const {
  // The texture repeats after half a turn: 200 degrees rounds to 195 and becomes 15, and 180
  // becomes 0.
  const double direction = withinCircle(std::round(angle / 15) * 15, 180);
  const int code = metal::red.pack(base.bits >> 16 & 255) | metal::green.pack(base.bits >> 8 & 255) |
                   metal::blue.pack(base.bits & 255) | metal::texture.pack(texture) |
                   metal::angle.pack(std::clamp(direction, 0.0, 165.0));
  // The code sits in the colour bits under full alpha, so it travels as an opaque colour; the
  // alpha of the base is not kept.
  return {0xFF000000 | static_cast<std::uint32_t>(code)};
}

Metal Metal::decode(Color color) {
  const int code = static_cast<int>(color.bits);
  const auto level = [code](const Bits& channel) {
    return static_cast<std::uint32_t>(roundToInt(channel.unpack(code)));
  };
  return {{level(metal::red) << 16 | level(metal::green) << 8 | level(metal::blue)},
          std::round(metal::angle.unpack(code)),
          metal::texture.unpackWhole(code)};
}

int ShapeCode::encodeArrow(double angle, double widthRatio, double stemWidthRatio, double stemLengthRatio) {
  // Six bits at 60 steps could hold 1.05, so the stem ratios are held to 1 first.
  return arrow::mark | arrow::angle.pack(withinCircle(angle, 360)) | arrow::width.pack(widthRatio) |
         arrow::stemWidth.pack(std::min(stemWidthRatio, 1.0)) | arrow::stemLength.pack(std::min(stemLengthRatio, 1.0));
}

std::optional<ShapeCode> ShapeCode::decode(int code) {
  if (code < 0) return std::nullopt;
  if ((code & arrow::markBits) == arrow::mark) {
    return ShapeCode{.kind = Arrow,
                     .angle = arrow::angle.unpack(code),
                     .widthRatio = arrow::width.unpack(code),
                     .stemWidthRatio = arrow::stemWidth.unpack(code),
                     .stemLengthRatio = arrow::stemLength.unpack(code)};
  }
  const int low = code & 0xFFF, parameter = code >> 12;
  const auto isKind = [low](Kind wanted) { return low == wanted; };
  std::optional<Kind> kind;
  // Without a parameter the low bits must be a named kind; 14, between Star and GlassSphere, is
  // not one.
  if (parameter == 0 && low <= SolidSphere && low != Star + 1) kind = static_cast<Kind>(low);
  for (const Kind withParameter : {Cross, Cross2, Polygon, Polygon2, Star}) {
    if (parameter > 0 && isKind(withParameter)) kind = withParameter;
  }
  // A fractional number of corners spills into the low bits, where the kind was added to it.
  for (const Kind counted : {Polygon, Star}) {
    // A polygon of 5.5 corners is 5.5 x 4096 + 11 = 22539, which splits into parameter 5 and low
    // bits 2059; these still contain all bits of 11, so it is a polygon with 5 sides.
    if (parameter > 0 && !kind && (low & counted) == counted) kind = counted;
  }
  if (!kind) return std::nullopt;
  // The parameter is read both as a number of sides and as a share of 4095; the kind decides which
  // of them means anything.
  return ShapeCode{
      .kind = *kind, .sides = std::clamp(parameter, 3, 100), .armWidth = std::min(parameter / 4095.0, 1.0)};
}

ShapeCode FromArgument<ShapeCode>::from(const Argument& argument) {
  const std::optional<ShapeCode> shape = ShapeCode::decode(argument.integer());
  if (!shape) argument.reject("is not a shape");
  return *shape;
}

int SymbolSize::encode() const { return size::mark | size::width.pack(width) | size::height.pack(height); }

SymbolSize FromArgument<SymbolSize>::from(const Argument& argument) {
  const double value = argument.number();
  if (value < 0) argument.reject("is negative");
  // Below the mark it is a plain size, which may be fractional and serves both directions. The
  // limit is the most that 15 bits hold, as for packed sizes.
  if (value < size::mark) return {std::min(value, 32767.0), std::min(value, 32767.0)};
  return {size::width.unpack(argument.integer()), size::height.unpack(argument.integer())};
}

int TextSmoothing::encode() const { return mode | smoothingGamma.pack(gamma); }

TextSmoothing FromArgument<TextSmoothing>::from(const Argument& argument) {
  const int code = argument.integer(), mode = code & 0xFF;
  // This must come before the check for negative codes, which would reject it.
  if (code == -1) return {TextSmoothing::Unfitted};  // True
  if (code < 0 || (mode > TextSmoothing::Grey && mode != TextSmoothing::LargeOnly))
    argument.reject("is not an anti-aliasing mode");
  // Without gamma bits the code is the bare mode and gamma is 0. Fitted with gamma 1.8 is 2 + 180
  // x 256 = 46082.
  return {static_cast<TextSmoothing::Mode>(mode), smoothingGamma.unpack(code)};
}

}  // namespace vizire
