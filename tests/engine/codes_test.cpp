// The values that the root object's utilities pack, read back as the engine reads them.
#include "paint/codes.h"
#include "support/engine_support.h"

// Each row pairs a packed code with what decoding must give; a code that stands for no shape must
// be refused, not read as some default shape.
TEST(Codes, ShapesReadBackWhateverTheRootObjectPacked) {
  // Codes as the root object makes them: Int(n * 4096) Or kind for polygons and stars, Int(w * 4095 + 0.5) * 4096
  // Or kind for crosses.
  const struct {
    // Int(5.001 * 4096) is 20484, or 0x5004, and Or 11 makes it 0x500F: the low four bits then
    // read 15, yet it must still decode as a polygon of 5 sides.
    int code;
    // Empty where decode must give nothing.
    std::optional<ShapeCode::Kind> kind;
    // 0 where the sides are not checked.
    int sides;
  } shapes[] = {
      {7, ShapeCode::Circle, 0},
      {0x500B, ShapeCode::Polygon, 5},
      {0x580B, ShapeCode::Polygon, 5},                            // 5.5 sides: bit 11 is the half
      {(static_cast<int>(5.3 * 4096)) | 13, ShapeCode::Star, 5},  // the fraction overlaps the kind's bits
      {(static_cast<int>(5.001 * 4096)) | 11, ShapeCode::Polygon, 5},
      {0x600C, ShapeCode::Polygon2, 6},
      {0x800008, ShapeCode::Cross, 0},
      {14, std::nullopt, 0},
      {0x1001, std::nullopt, 0},
      {static_cast<int>(0xB0000001), std::nullopt, 0},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.code);
    const std::optional<ShapeCode> decoded = ShapeCode::decode(shape.code);
    ASSERT_EQ(decoded.has_value(), shape.kind.has_value());
    // A refused code has no shape to look into; the dereferences below rely on this.
    if (!decoded) continue;
    EXPECT_EQ(decoded->kind, *shape.kind);
    if (shape.sides) {
      EXPECT_EQ(decoded->sides, shape.sides);
    }
  }
  // Int(0.5 * 4095 + 0.5) is 2048, or 0x800 above the kind's 8, and 2048 / 4095 is 0.5001.
  EXPECT_NEAR(ShapeCode::decode(0x800008)->armWidth, 0.5, 0.001);

  const ShapeCode arrow = *ShapeCode::decode(ask("arrowShape", {135, 2, 0.25, 0.75}).number());
  EXPECT_EQ(arrow.kind, ShapeCode::Arrow);
  // The angle comes back exactly, while the ratios are held only to within 0.02.
  EXPECT_EQ(arrow.angle, 135);
  EXPECT_NEAR(arrow.widthRatio, 2, 0.02);
  EXPECT_NEAR(arrow.stemWidthRatio, 0.25, 0.02);
  EXPECT_NEAR(arrow.stemLengthRatio, 0.75, 0.02);
  EXPECT_EQ(ShapeCode::decode(ask("arrowShape", {omitted, omitted, omitted, omitted}).number())->widthRatio, 1);
}

TEST(Codes, EffectsAndMetalsKeepWhatTheyWereMadeWith) {
  const Effect glass = Effect::decode(ask("glassEffect", {2, 4, 7}).number());
  EXPECT_EQ(glass.kind, Effect::Kind::Glass);
  EXPECT_EQ(std::tie(glass.glare, glass.direction, glass.thickness), std::tuple(2, 4, 7));
  const Effect usual = Effect::decode(ask("softLighting", {omitted, omitted}).number());
  EXPECT_EQ(std::tie(usual.direction, usual.thickness), std::tuple(8, 4)) << "the root object's defaults";
  const Effect bar = Effect::decode(ask("barLighting", {0.5, 2}).number());
  EXPECT_EQ(std::tie(bar.startBrightness, bar.endBrightness), std::tuple(0.5, 2.0));
  EXPECT_EQ(Effect::decode(-3).thickness, -3) << "a plain number is a sunken bevel";

  // The number goes through int first, since a packed value with its top bit set is negative, and
  // converting a negative double straight to unsigned is undefined.
  const Metal gold =
      Metal::decode({static_cast<std::uint32_t>(static_cast<int>(ask("metalColor", {0xFFEE44, 45}).number()))});
  EXPECT_EQ(gold.angle, 45);
  // Unmasked, so a bit set above the red channel fails this too.
  EXPECT_NEAR(gold.base.bits >> 16, 0xFF, 4);
  EXPECT_NEAR(gold.base.bits & 0xFF, 0x44, 4);
}

using Fonts = EngineTest;

TEST_F(Fonts, TheReportNamesTheFontThatANameLeadsTo) {
  const std::string report = ask("testFont", {"Liberation Serif Bold", 0, 10, omitted, omitted}).text();
  EXPECT_NE(report.find("font: Liberation Serif bold"), std::string::npos) << report;
  EXPECT_NE(ask("testFont", {"no such font", omitted, omitted, omitted, omitted}).text().find("Liberation Sans"),
            std::string::npos)
      << "what is not found gives the default";
  const std::string turned = ask("testFont", {"", 0, 8, 8, 90}).text();
  const std::size_t at = turned.find("size: ");
  // stod reads the first number after the 6 characters of "size: " and stops where it ends.
  EXPECT_LT(std::stod(turned.substr(at + 6)), 30) << "a text turned upright is narrow: " << turned;
  EXPECT_NE(ask("getBootLog").text().find("default font: Liberation Sans regular"), std::string::npos);
}
