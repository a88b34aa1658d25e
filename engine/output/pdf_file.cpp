/*
 * Collects the objects of a PDF as text and writes them out with their cross-reference table. An
 * object's number is its place in the list plus one, so objects may be replaced but not removed or
 * reordered. Names and glyph codes are given out while content is being written; the fonts and the
 * resource dictionary behind them are defined in finish, when all uses are known, and so finish
 * comes last.
 */
#include "output/pdf_file.h"

#include "image/deflate.h"

namespace vizire::pdf {
namespace {

constexpr double unitsPerEm = 1000;

// Writes exactly `digits` digits, highest first, with leading zeros: 0x41 in four digits is 0041.
std::string hex(unsigned value, int digits) {
  std::string text;
  while (digits-- > 0) text += "0123456789ABCDEF"[value >> 4 * digits & 15];
  return text;
}

std::string utf16(std::u32string_view text) {
  std::string units;
  for (const char32_t character : text) {
    // Characters from 0x10000 up take a surrogate pair. 0xD7C0 is 0xD800 with the 0x10000 already
    // taken off, so 0x1F600 gives D83D and DE00.
    units += character < 0x10000 ? hex(character, 4)
                                 : hex(0xD7C0 + (character >> 10), 4) + hex(0xDC00 + (character & 0x3FF), 4);
  }
  return units;
}

}  // namespace

std::string numbers(std::initializer_list<double> values, int decimals) {
  std::string text;
  for (const double value : values) (text += decimalText(value, decimals)) += ' ';
  return text;
}

std::string pathOperators(const Path& path) {
  // Indexed by the value of Path::Step, so the order must match that enumeration.
  constexpr const char* operators[] = {"m\n", "l\n", "c\n", "h\n"};
  std::string text;
  const Point* next = path.points().data();
  for (const Path::Step step : path.steps()) {
    // A curve uses three points, a close none and the other steps one. `next` runs on through all
    // steps, so a wrong count would shift every later point.
    for (int count = step == Path::Step::Curve ? 3 : step != Path::Step::Close; count > 0; --count, ++next)
      text += numbers({next->x, next->y});
    text += operators[static_cast<int>(step)];
  }
  return text;
}

// The null object holds the number until define puts the real content in its place.
std::string File::reserve() { return add("null"); }

std::string File::add(std::string object) {
  objects_.push_back(std::move(object));
  return std::to_string(objects_.size()) + " 0 R";
}

std::string File::addStream(const std::string& dictionaryEntries, std::span<const std::uint8_t> data) {
  const Bytes packed = deflated(data, Wrapping::Zlib, 6);
  return add("<<" + dictionaryEntries + "/Filter/FlateDecode/Length " + std::to_string(packed.size()) + ">>\nstream\n" +
             std::string(packed.begin(), packed.end()) + "\nendstream");
}

void File::define(const std::string& reference, std::string object) {
  // The conversion stops at the first space, so "12 0 R" gives 12 and index 11.
  objects_[std::stoul(reference) - 1] = std::move(object);
}

std::string File::resourceName(const std::string& category, const std::string& object) {
  std::map<std::string, std::string>& names = names_[category];
  // The object's text is the key, which makes equal objects share a name. The size is read before
  // the insertion, so the first font is "/F0 ".
  return names.try_emplace(object, "/" + category.substr(0, 1) + std::to_string(names.size()) + " ").first->second;
}

std::pair<std::string, int> File::glyph(const std::shared_ptr<const Font>& font, int index, std::u32string characters) {
  // The characters are part of the key: a glyph that stands for different text elsewhere gets a
  // code of its own, so that both can be searched.
  const auto [entry, isNew] = glyphs_.try_emplace({font.get(), index, characters});
  if (!isNew) return entry->second;
  // Codes are written as one byte, so a 257th glyph of a font opens another subset.
  const auto hasRoom = [&](const Subset& subset) { return subset.font == font && subset.glyphs.size() < 256; };
  const auto found = std::find_if(subsets_.begin(), subsets_.end(), hasRoom);
  // The reference is made first: GCC 12 unwinds a braced temporary whose later member throws wrongly.
  std::string reference = found != subsets_.end() ? std::string() : reserve();
  Subset& subset = found != subsets_.end() ? *found : subsets_.emplace_back(Subset{font, std::move(reference)});
  subset.glyphs.emplace_back(index, std::move(characters));
  // The code is the glyph's position in its subset, and defineFont counts through the same list to
  // arrive at the same codes.
  return entry->second = {resourceName("Font", subset.reference), static_cast<int>(subset.glyphs.size()) - 1};
}

void File::defineFont(const Subset& subset) {
  std::string procedures, names, widths, toUnicode;
  Rect box;
  for (unsigned code = 0; const auto& [index, characters] : subset.glyphs) {
    // Outlines are turned over, as y grows upwards in a PDF glyph, and scaled to 1000 units an em,
    // which the FontMatrix scales back.
    const Path outline = subset.font->outline(index).mapped([](Point p) { return Point{p.x, -p.y} * unitsPerEm; });
    const Rect bounds = outline.isEmpty() ? Rect{} : wholePixels(outline.bounds());
    const std::string name = "/g" + std::to_string(code), width = numbers({subset.font->advance(index) * unitsPerEm});
    // The d1 operator gives the width and box and leaves the colour to the text, so one glyph
    // procedure serves all colours.
    const std::string drawing = width + "0 " + numbers({bounds.left, bounds.top, bounds.right, bounds.bottom}) +
                                "d1\n" + pathOperators(outline) + (outline.isEmpty() ? "" : "f");
    box.include(bounds);
    procedures += name + " " + addStream("", bytesOf(drawing));
    names += name, widths += width;
    if (!characters.empty())
      toUnicode += "1 beginbfchar <" + hex(code, 2) + "> <" + utf16(characters) + "> endbfchar\n";
    ++code;
  }
  toUnicode =
      "/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CMapName /Custom def /CMapType 2 def\n"
      "1 begincodespacerange <00> <FF> endcodespacerange\n" +
      toUnicode + "endcmap CMapName currentdict /CMap defineresource pop end end";
  const std::string map = addStream("", bytesOf(toUnicode));
  define(subset.reference, "<</Type/Font/Subtype/Type3/FontMatrix[0.001 0 0 0.001 0 0]/FontBBox[" +
                               numbers({box.left, box.top, box.right, box.bottom}) + "]/FirstChar 0/LastChar " +
                               std::to_string(subset.glyphs.size() - 1) + "/Widths[" + widths +
                               "]/Encoding<</Differences[0" + names + "]>>/CharProcs<<" + procedures +
                               ">>/Resources<<>>/ToUnicode " + map + ">>");
}

Bytes File::finish(const std::string& catalog) {
  // This adds streams to the objects, so it must precede the count that goes into the table and
  // the trailer.
  for (const Subset& subset : subsets_) defineFont(subset);
  std::string dictionary;
  for (const auto& [category, names] : names_) {
    dictionary += "/" + category + "<<";
    for (const auto& [object, name] : names) dictionary += name + object + "\n";
    dictionary += ">>";
  }
  define(resources_, "<<" + dictionary + ">>");

  // One more than the objects, for entry 0, which heads the list of free ones.
  const std::string size = std::to_string(objects_.size() + 1);
  std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", index = "xref\n0 " + size + "\n0000000000 65535 f \n";
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    const std::string offset = std::to_string(file.size());
    // Table entries have a fixed length of 20 bytes, hence the padding: 1234 becomes 0000001234.
    // The offset is taken before the object is appended and counts from the start of the header.
    index += std::string(10 - offset.size(), '0') + offset + " 00000 n \n";
    file += std::to_string(i + 1) + " 0 obj\n" + objects_[i] + "\nendobj\n";
  }
  // The size is read before anything is appended here, so it is the offset at which the table
  // begins.
  file += index + "trailer\n<</Size " + size + "/Root " + catalog + ">>\nstartxref\n" + std::to_string(file.size()) +
          "\n%%EOF\n";
  return {file.begin(), file.end()};
}

}  // namespace vizire::pdf
