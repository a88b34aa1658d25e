// The drawing surface, through its requests, checked pixel by pixel through its BMP output.
#include "core/files.h"
#include "support/engine_support.h"

namespace {

// Draws on a small white surface by named requests and reads the result back as pixels. Each test
// starts from a fresh 20 by 10 surface made by the fixture, and its steps build on one another, so
// their order matters. Most checks encode the whole surface as a BMP and decode it again, while a
// few ask the surface for a pixel directly. Failures show in two ways: file requests return 0, and
// refused arguments raise an error that errorOf turns into text.
constexpr int white = 0xFFFFFF, red = 0xFF0000, blue = 0x0000FF;

class Surface : public EngineTest {
 protected:
  Surface() { area("DrawArea.setSize", {20, 10, white}); }

  // Every call encodes and parses the whole picture, and at() does so for a single pixel. A loop
  // over many pixels should keep one copy, as the text test does.
  Pixels pixels() const { return pixelsOfBmp(area("DrawArea.outBMP2").bytes()); }
  int at(int x, int y) const { return static_cast<int>(pixels().at(x, y)); }

  Handle area = create("DrawArea");
  const Value linear = 1, noBlur = 1;  // a linear filter, not widened
};

}  // namespace

TEST_F(Surface, ShapesCoverTheirPixels) {
  area("DrawArea.rect", {2, 2, 6, 5, blue, red, 0});
  EXPECT_EQ(at(2, 2), blue) << "the edge, on both corners' pixels";
  EXPECT_EQ(at(6, 5), blue);
  EXPECT_EQ(at(4, 3), red);
  EXPECT_EQ(at(7, 3), white);
  area("DrawArea.line", {10, 0, 10, 9, red, 1});
  EXPECT_EQ(at(10, 0), red);
  EXPECT_EQ(at(10, 9), red);
  EXPECT_EQ(at(11, 5), white) << "a vertical line of one pixel is crisp";
  area("DrawArea.pixel", {15, 7, 0x123456});
  EXPECT_EQ(area.number("DrawArea.getPixel", {15, 7}), 0x123456);
  EXPECT_EQ(area.number("DrawArea.getPixel", {99, 7}), static_cast<int>(0xFF000000)) << "beyond the edge";
  // The slanting side runs from (12, 0) to (19, 7), where x - 12 = y. At (18, 1), 6 > 1 lies
  // inside; at (13, 6), 1 < 6 lies outside.
  area("DrawArea.polygon", {List{12, 19, 19}, List{0, 0, 7}, static_cast<int>(0xFF000000), blue});
  EXPECT_EQ(at(18, 1), blue);
  EXPECT_EQ(at(13, 6), white);
}

TEST_F(Surface, FloodFillsStopAtOtherColoursOrAtTheBorder) {
  area("DrawArea.rect", {2, 2, 8, 8, blue, white, 0});
  area("DrawArea.fill", {4, 4, red});
  EXPECT_EQ(at(4, 4), red);
  EXPECT_EQ(at(7, 7), red);
  EXPECT_EQ(at(1, 1), white) << "outside the edge";
  area("DrawArea.line", {12, 0, 12, 9, blue, 1});
  // The line at x = 12 spans all ten rows, so the fill cannot leak round its ends. It does pass
  // round the rectangle, through the free columns 9 to 11.
  area("DrawArea.fill2", {0, 0, 0x00FF00, blue});
  EXPECT_EQ(at(0, 0), 0x00FF00);
  EXPECT_EQ(at(10, 9), 0x00FF00);
  EXPECT_EQ(at(4, 4), red) << "within the blue edge";
  EXPECT_EQ(at(15, 5), white) << "beyond the border";
}

// One pixel is followed through every step: (1, 1) flips to 19 - 1 = 18 across and 9 - 1 = 8 down,
// moves to (15, 9), doubles into the block from (30, 18) to (31, 19), and shifts right by 2.
TEST_F(Surface, TransformsMoveThePixels) {
  area("DrawArea.pixel", {1, 1, red});
  area("DrawArea.hFlip");
  EXPECT_EQ(at(18, 1), red);
  area("DrawArea.vFlip");
  EXPECT_EQ(at(18, 8), red);
  area("DrawArea.move", {-3, 1, white, 0, noBlur});  // a box filter keeps the pixel whole
  EXPECT_EQ(at(15, 9), red);
  area("DrawArea.resize", {40, 20, 0, noBlur});
  EXPECT_EQ(area.number("DrawArea.getWidth"), 40);
  EXPECT_EQ(at(30, 18), red) << "twice the size, by a box filter";
  area("DrawArea.affineTransform", {1, 0, 2, 0, 1, 0, white, 0, noBlur});
  EXPECT_EQ(at(32, 18), red) << "x moves by c";
  // The matrix has the determinant 1 * 4 - 2 * 2 = 0, so it has no inverse and is refused.
  EXPECT_NE(errorOf([&] { area("DrawArea.affineTransform", {1, 2, 0, 2, 4, 0, white, linear, noBlur}); }), "");
}

TEST_F(Surface, SurfacesCombine) {
  const Handle other = create("DrawArea");
  other("DrawArea.setSize", {4, 3, red});
  // The request goes to the source and names its target, the reverse of merge and tile below. The
  // corner is exclusive: 4 by 3 pixels cover x 15 to 18 and y 6 to 8.
  other("DrawArea.clone", {area, 19, 9, 3, -1, -1, linear, noBlur});  // its bottom right corner at (19, 9)
  EXPECT_EQ(at(15, 6), red);
  EXPECT_EQ(at(18, 8), red);
  EXPECT_EQ(at(14, 7), white);
  EXPECT_EQ(at(18, 9), white);
  area("DrawArea.merge", {other, 0, 0, 7, 255});
  EXPECT_EQ(at(0, 0), white) << "wholly transparent";
  area("DrawArea.merge", {other, 0, 0, 7, 0});
  EXPECT_EQ(at(0, 0), red);
  area("DrawArea.tile", {other, 0});
  EXPECT_EQ(at(9, 9), red);
}

TEST_F(Surface, TextBlocksAreMeasuredThenDrawn) {
  area("DrawArea.setSize", {200, 40, white});
  const Handle text = area.part("DrawArea.text3", {"Hello", "", 12});
  const double width = text.number("TTFText.getWidth"), height = text.number("TTFText.getHeight");
  EXPECT_GT(width, 25);
  EXPECT_LT(width, 45);
  EXPECT_NEAR(height, 19, 3) << "12 points are 16 pixels";
  text("TTFText.draw", {100, 20, 0x000000, 5});
  const Pixels drawn = pixels();
  int dark = 0, left = 200, right = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 200; ++x) {
      // On greys, comparing the packed colour compares brightness, so faint edge pixels of the
      // letters are not counted.
      if (drawn.at(x, y) < 0x808080) ++dark, left = std::min(left, x), right = std::max(right, x);
    }
  }
  // Needed for the next check to mean anything: with nothing drawn, left and right keep their
  // starting values, and (200 + 0) / 2 is 100 as well.
  EXPECT_GT(dark, 20);
  EXPECT_NEAR((left + right) / 2.0, 100, 3) << "centred at its point";
  area("DrawArea.destroy");
  EXPECT_EQ(text.number("TTFText.getWidth"), width) << "a text block keeps its surface";
}

TEST_F(Surface, ADynamicLayerIsKeptOrDropped) {
  area("DrawArea.initDynamicLayer");
  area("DrawArea.pixel", {3, 3, red});
  EXPECT_EQ(at(3, 3), red);
  EXPECT_EQ(at(4, 4), white) << "the picture beneath shows through";
  // True drops what was drawn since the layer began; false, further down, keeps it in the picture.
  area("DrawArea.removeDynamicLayer", {true});
  EXPECT_EQ(at(3, 3), white);
  area("DrawArea.initDynamicLayer");
  area("DrawArea.pixel", {3, 3, red});
  area("DrawArea.removeDynamicLayer", {false});
  EXPECT_EQ(at(3, 3), red);
}

TEST_F(Surface, FilesAreWrittenWholeAndBadOnesLoadAsFalse) {
  area("DrawArea.pixel", {5, 5, red});
  const std::string good = testing::TempDir() + "surface.wmp", bad = testing::TempDir() + "bad.wmp";
  EXPECT_EQ(area.number("DrawArea.outWMP", {good}), 1);
  const Bytes file = *readFile(good);
  writeFile(bad, Bytes(file.begin(), file.begin() + file.size() / 2));

  const Handle loaded = create("DrawArea");
  EXPECT_NE(loaded.number("DrawArea.loadWMP", {good}), 0);
  EXPECT_EQ(loaded.number("DrawArea.getWidth"), 20);
  EXPECT_EQ(loaded.number("DrawArea.getPixel", {5, 5}), 0x000000) << "a wireless bitmap has black and white";
  // Three ways to fail: a file cut in half, a missing file, and a whole file of another format.
  for (const std::string& name : {bad, testing::TempDir() + "missing.png", good}) {
    EXPECT_EQ(area.number("DrawArea.loadPNG", {name}), 0) << name;
  }
  EXPECT_EQ(area.number("DrawArea.getPixel", {5, 5}), red) << "unchanged";
  EXPECT_EQ(area.number("DrawArea.outPNG", {testing::TempDir() + "no/folder/x.png"}), 0);
  EXPECT_NE(errorOf([&] { area("DrawArea.setSize", {40000, 10, white}); }), "");
  EXPECT_EQ(area.number("DrawArea.getWidth"), 20) << "a refused size changes nothing";
}

// An odd size gives the surface a middle pixel, (10, 10). The offset (5, 0) turns into (0, -5),
// since y runs downwards, and lands on a whole pixel, so the linear filter does not blend it.
TEST_F(Surface, RotationTurnsAboutTheCentre) {
  area("DrawArea.setSize", {21, 21, white});
  area("DrawArea.pixel", {15, 10, red});  // right of the centre
  area("DrawArea.rotate", {90, white, -1, -1, linear, noBlur});
  EXPECT_EQ(at(10, 5), red) << "a quarter turn counterclockwise takes it above the centre";
}
