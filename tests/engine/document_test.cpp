// Multi-page documents and image-map handlers.
#include "support/engine_support.h"

using Documents = EngineTest;

TEST_F(Documents, EachPageIsThePictureOfItsSurfaceWhenItWasAdded) {
  const Handle document = create("MultiPagePDF"), surface = create("DrawArea");
  EXPECT_EQ(document.number("MultiPagePDF.outPDF", {testing::TempDir() + "empty.pdf"}), 0) << "no page, no file";
  surface("DrawArea.setSize", {200, 100, 0xFFFFFF});
  surface("DrawArea.text", {"first page", "", 12, 10, 10, 0});
  document("MultiPagePDF.addPage", {surface});
  // Resizing the surface must leave the page already added at its old size, so a page cannot just
  // refer back to the surface.
  surface("DrawArea.setSize", {300, 100, 0xFFFFFF});
  document("MultiPagePDF.addPage", {surface});
  surface("DrawArea.destroy");
  const Bytes pdf = document("MultiPagePDF.outPDF2").bytes();
  const std::string text(pdf.begin(), pdf.end());
  std::size_t pages = 0;
  // The search also hits "/Type/Pages", the node above the pages; the character ten places on is
  // an 's' there, so that hit adds nothing.
  for (std::size_t at = 0; (at = text.find("/Type/Page", at)) != std::string::npos; ++at) pages += text[at + 10] != 's';
  EXPECT_EQ(pages, 2u);
  EXPECT_NE(text.find("/MediaBox[0 0 150 75 ]"), std::string::npos) << "200 by 100 pixels are 150 by 75 points";
  EXPECT_NE(text.find("/MediaBox[0 0 225 75 ]"), std::string::npos);
}

TEST_F(Documents, AHandlerFindsTheAreaAtAPointAndReadsItsKeys) {
  const std::string map =
      "<area shape=\"rect\" coords=\"0,0,10,10\" href=\"page.asp?x=1&amp;name=A%26B\" title='first &lt;one&gt;'>\n"
      "<AREA SHAPE=circle COORDS=\"50,50,10\" alt=second>\n"
      "<area shape=\"poly\" coords=\"100,0,120,20,100,40\" href=\"p\">\n"
      "<area coords=\"bad";
  const Handle handler = create("ImageMapHandler", {map});
  EXPECT_EQ(handler.number("ImageMapHandler.getHotSpot", {5, 5}), 6);
  // Four attributes in their order, then the two parameters of the href, make the six keys.
  // Percent codes are resolved only in a parameter's value, and after the split at '&', or A%26B
  // would break in two.
  const List keys = {"shape", "coords", "href", "title", "x", "name"};
  const List values = {"rect", "0,0,10,10", "page.asp?x=1&name=A%26B", "first <one>", "1", "A&B"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(handler.text("ImageMapHandler.getKey", {i}), keys[i].text());
    EXPECT_EQ(handler.text("ImageMapHandler.getValue", {i}), values[i].text());
  }
  // The point is about 7.1 from the centre, within the radius of 10. With no href, only shape,
  // coords and alt count.
  EXPECT_EQ(handler.number("ImageMapHandler.getHotSpot", {55, 55}), 3);
  EXPECT_EQ(handler.text("ImageMapHandler.getValue", {2}), "second");
  EXPECT_GT(handler.number("ImageMapHandler.getHotSpot", {105, 20}), 0) << "inside the triangle";
  // At x 118 the triangle spans only y 18 to 22, though its bounding box holds this point.
  EXPECT_EQ(handler.number("ImageMapHandler.getHotSpot", {118, 35}), 0) << "beside it";
  EXPECT_EQ(handler.text("ImageMapHandler.getKey", {0}), "") << "no area is current";
}
