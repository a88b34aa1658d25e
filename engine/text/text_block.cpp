/*
 * Lays out a styled text once, in the constructor, and then measures and draws it as often as
 * asked. Letters are made in reading order with an index into `faces_`, cut into lines, put into
 * the order in which they are shown, and measured; these steps build on each other and cannot
 * change places. Where the system's analysis gives no runs, the letters stay as they are and
 * drawing groups them by face.
 */
#include "text/text_block.h"

#include "core/limits.h"
#include "text/fonts.h"
#include "text/markup.h"
#include "text/shaping.h"

namespace vizire {
namespace {

// An inch has 72 points and 96 pixels here, so 12 points are 16 pixels.
constexpr double pixelsPerPoint = 96.0 / 72;
// Unicode's object replacement character, which holds a picture's place among the letters.
constexpr char32_t pictureMark = 0xFFFC;

// A line may be broken before such a character without a space. The range also takes in kana and
// Hangul syllables.
bool isIdeograph(char32_t character) { return character >= 0x2E80 && character <= 0xD7A3; }

}  // namespace

FontSize FromArgument<FontSize>::from(const Argument& argument) {
  const double points = argument.number();
  if (points < 0 || points > limits::fontSize) argument.reject("is out of range");
  return {points};
}

TextBlock::TextBlock(const Theme& theme, std::string_view text, const TextStyle& style)
    : angle_(std::fmod(style.angle, 360)),
      justification_(style.isVertical ? 0.5 : style.justification),
      color_(style.color) {
  require(text.size() <= limits::textLength, "a text is too long");
  // Leaves no lines, so nothing is drawn. It also keeps a size of 0 from the division in `shape`.
  if (text.empty() || style.size < 0.01) return;
  std::vector<Letter> letters = shape(theme, text, style);
  const auto breaks =
      std::count_if(letters.begin(), letters.end(), [](const Letter& l) { return l.character == '\n'; });
  require(static_cast<std::size_t>(breaks) < limits::textLines, "a text has more than 10000 lines");
  // Wrapping needs reading order, which `arrange` gives up for the order shown, so all lines are
  // cut first.
  breakLines(std::move(letters), style);
  for (Line& line : lines_) arrange(line);
  measure();
}

TextBlock::Letter TextBlock::letterOf(char32_t character, std::size_t face) const {
  const Font& font = *faces_[face].font;
  const int glyph = font.glyphOf(character);
  return {character, glyph, face, 0, font.advance(glyph) * faces_[face].em.width};
}

std::vector<TextBlock::Letter> TextBlock::shape(const Theme& theme, std::string_view text, const TextStyle& style) {
  const auto emOf = [&](double points) {
    const double height = std::max(points, 0.01) * pixelsPerPoint;
    // The width scales with each span: with size 10 and width 20, a span of size 5 is 6.67 pixels
    // high and 13.33 wide.
    return Size{style.width >= 0.01 ? height * style.width / style.size : height, height};
  };
  // Face 0 is the text's own style. Later steps fall back on it for empty lines and for an
  // ellipsis after a picture.
  faces_.push_back({findFont(theme, style.font, style.faceIndex, NamedBy::Author), emOf(style.size)});
  std::vector<Letter> letters;
  letters.reserve(text.size());
  for (const Span& span : parseMarkup(text)) {
    if (span.font || span.size || span.color || span.kind == Span::Kind::Image) {
      faces_.push_back({span.font ? findFont(theme, *span.font, 0, NamedBy::Markup) : faces_[0].font,
                        emOf(span.size.value_or(style.size)), span.color});
    } else if (faces_.size() > 1) {
      // The last face has to be the span's own, as the index below is taken from the end. After a
      // styled span or a substitute font, the base is therefore added again.
      faces_.push_back(faces_[0]);
    }
    const std::size_t face = faces_.size() - 1;
    if (span.kind == Span::Kind::Break) letters.push_back({'\n', 0, face, 0, 0});
    // An image whose id is not found leaves no letter at all.
    if (const Picture* picture = span.kind == Span::Kind::Image ? theme.findResource(span.text) : nullptr) {
      faces_[face].picture = *picture;
      letters.push_back({pictureMark, 0, face, 0, picture->size.width});
    }
    for (std::string_view rest = span.text; span.kind == Span::Kind::Text && !rest.empty();) {
      const char32_t character = takeCharacter(rest);
      if (character < ' ' && character != '\t') continue;
      Letter letter = letterOf(character == '\t' ? ' ' : character, face);
      // Glyph 0 stands for a missing character. A substitute font gets a face with the span's size
      // and colour, and neighbours that need the same font share it.
      if (letter.glyph == 0) {
        const auto other = fontWith(letter.character, faces_[face].font);
        if (faces_.back().font != other) faces_.push_back({other, faces_[face].em, faces_[face].color});
        letter = letterOf(letter.character, faces_.size() - 1);
      }
      // Kerning is the space before a letter, and pairs exist only within one face and one line.
      if (!letters.empty() && letters.back().face == letter.face && letters.back().character != '\n') {
        letter.kerning =
            faces_[letter.face].font->kerning(letters.back().glyph, letter.glyph) * faces_[letter.face].em.width;
      }
      letters.push_back(letter);
    }
  }
  // Lines are wrapped by the widths of the letters' shaped forms.
  for (auto start = letters.begin(); start != letters.end();) {
    const auto end = std::find_if(start, letters.end(), [](const Letter& letter) { return letter.character == '\n'; });
    takeShapedAdvances({start, end});
    start = end == letters.end() ? end : end + 1;
  }
  return letters;
}

std::vector<ShapedRun> TextBlock::shapeLetters(std::span<const Letter> letters) const {
  std::u32string characters;
  std::vector<std::size_t> faces;
  for (const Letter& letter : letters) characters += letter.character, faces.push_back(letter.face);
  std::vector<const Font*> fonts;
  for (const Face& face : faces_) fonts.push_back(face.font.get());
  return platform::shapeLine(characters, faces, fonts);
}

// Advances are set to zero and then summed, since letters and glyphs need not match one to one. If
// one glyph stands for two letters, the first gets its whole advance and the second stays at 0; if
// a letter has several glyphs, theirs add up. Pictures keep their own width.
void TextBlock::takeShapedAdvances(std::span<Letter> letters) const {
  const std::vector<ShapedRun> runs = shapeLetters(letters);
  if (runs.empty()) return;
  for (Letter& letter : letters) {
    if (!faces_[letter.face].picture) letter.kerning = letter.advance = 0;
  }
  for (const ShapedRun& run : runs) {
    for (const ShapedGlyph& glyph : run.glyphs) {
      Letter& letter = letters[glyph.character];
      if (!faces_[letter.face].picture) letter.advance += glyph.advance * faces_[run.face].em.width;
    }
  }
}

// From here on the line holds glyphs from left to right instead of characters in reading order.
// The characters of each run are kept beside them for drawing.
void TextBlock::arrange(Line& line) const {
  const std::vector<ShapedRun> runs = shapeLetters(line.letters);
  if (runs.empty()) return;
  std::vector<Letter> shown;
  for (const ShapedRun& run : runs) {
    const Face& face = faces_[run.face];
    std::u32string characters;
    for (std::size_t i = run.begin; i < run.end; ++i) characters += line.letters[i].character;
    if (face.picture) {
      shown.insert(shown.end(), line.letters.begin() + static_cast<std::ptrdiff_t>(run.begin),
                   line.letters.begin() + static_cast<std::ptrdiff_t>(run.end));
    } else {
      for (const ShapedGlyph& glyph : run.glyphs) {
        // The glyph's first character is counted from the start of its run, to match the
        // characters stored with the run.
        shown.push_back({line.letters[glyph.character].character, glyph.index, run.face, 0,
                         glyph.advance * face.em.width, glyph.shift * face.em.width, glyph.rise * face.em.height,
                         glyph.character - run.begin, glyph.count});
      }
    }
    // The end is a position among the glyphs shown so far, not among the characters.
    line.runs.push_back({shown.size(), run.isRightToLeft, std::move(characters)});
  }
  line.letters = std::move(shown);
}

void TextBlock::breakLines(std::vector<Letter> letters, const TextStyle& style) {
  const double maxWidth = style.maxWidth > 0 ? style.maxWidth : 1e300;
  for (std::size_t start = 0; start < letters.size();) {
    // With maxLines at 0 this is never true, so the number of lines is then not limited.
    const bool isLastLine = std::ssize(lines_) + 1 == style.maxLines;
    std::size_t end = start, wordEnd = start;
    // The first letter of a line has no neighbour before it, so its kerning is taken off in
    // advance.
    for (double width = -letters[start].kerning; end < letters.size() && letters[end].character != '\n'; ++end) {
      const char32_t character = letters[end].character, before = end > start ? letters[end - 1].character : 0;
      // The last place where a new line may begin: at a space, behind a hyphen or before an
      // ideograph.
      if (character == ' ' || before == '-' || isIdeograph(character)) wordEnd = end;
      width += letters[end].kerning + letters[end].advance;
      // The test of `end > start` lets one letter through even if it is wider than the line;
      // without it the loop would not move on. Vertical text gets one letter per line.
      if (end > start && (style.isVertical || width > maxWidth)) break;
    }
    const bool isWrapped = end < letters.size() && letters[end].character != '\n';
    // If "Hello big world" overflows at the o of "world", index 11, the line goes back to the
    // space at 9 and the next one starts with "world". The last line is not taken back to a word,
    // as the ellipsis cuts it by letters.
    if (isWrapped && wordEnd > start && !isLastLine && !style.isVertical) end = wordEnd;
    // Most texts are one line.
    if (start == 0 && end == letters.size()) return lines_.push_back({std::move(letters)});
    lines_.push_back(
        {{letters.begin() + static_cast<std::ptrdiff_t>(start), letters.begin() + static_cast<std::ptrdiff_t>(end)}});
    // Steps over a typed break, but not over a letter where the line was wrapped. A break at the
    // very end therefore adds no empty line.
    start = end + !isWrapped;
    while (isWrapped && !style.isVertical && start < letters.size() && letters[start].character == ' ') ++start;
    if (isLastLine && start < letters.size()) return addEllipsis(maxWidth);
  }
}

// Runs before `arrange`, so the letters taken from the back are the last in reading order. If even
// three points are too wide, they stand alone.
void TextBlock::addEllipsis(double maxWidth) {
  std::vector<Letter>& letters = lines_.back().letters;
  const Letter point = letterOf('.', letters.empty() || faces_[letters.back().face].picture ? 0 : letters.back().face);
  double width = 3 * point.advance;
  for (const Letter& letter : letters) width += letter.kerning + letter.advance;
  while (!letters.empty() && (width > maxWidth || letters.back().character == ' ')) {
    width -= letters.back().kerning + letters.back().advance;
    letters.pop_back();
  }
  letters.insert(letters.end(), 3, point);
}

void TextBlock::measure() {
  for (Line& line : lines_) {
    double ascent = 0, descent = 0, lineGap = 0;
    const auto include = [&](const Face& face) {
      // A picture's middle lies at half the height of the capitals.
      const double middle = face.font->capHeight * face.em.height / 2, half = face.picture.size.height / 2;
      ascent = std::max(ascent, face.picture ? middle + half : face.font->ascent * face.em.height);
      descent = std::max(descent, face.picture ? half - middle : face.font->descent * face.em.height);
      lineGap = std::max(lineGap, face.font->lineGap * face.em.height);
    };
    // An empty line is as high as the text's own font makes it.
    if (line.letters.empty()) include(faces_[0]);
    if (!line.letters.empty()) line.letters[0].kerning = 0;
    for (const Letter& letter : line.letters) {
      include(faces_[letter.face]);
      line.width += letter.kerning + letter.advance;
    }
    // Up to a tenth of a pixel is let go: an ascent of 12.05 gives 12 pixels and not 13.
    const double above = std::ceil(ascent - 0.1), height = above + std::ceil(descent - 0.1);
    if (&line == &lines_.front()) lineHeight_ = height, lineGap_ = std::round(lineGap);
    // The gap lies above a line and is that line's own, so the first line has none.
    const double top = &line == &lines_.front() ? 0 : size_.height + std::round(lineGap);
    line.baseline = top + above;
    size_ = {std::max(size_.width, std::ceil(line.width - 1e-6)), top + height};
  }
}

// The box around the turned text: 100 by 20 at 90 degrees gives 20 by 100. The small subtraction
// keeps a rounding error from adding a pixel.
Size TextBlock::size() const {
  if (angle_ == 0) return size_;
  const Point along = turned({size_.width, 0}, angle_), down = turned({0, size_.height}, angle_);
  return {std::ceil(std::abs(along.x) + std::abs(down.x) - 1e-6),
          std::ceil(std::abs(along.y) + std::abs(down.y) - 1e-6)};
}

void TextBlock::draw(Painter painter, Point topLeft, std::optional<Color> color) const {
  const Point center = Rect::at(rounded(topLeft), size()).center();
  // Lines are laid out as if not turned, and points are then turned about the middle of the text,
  // which falls on the middle of the box from `size()`.
  const auto place = [&](Point unturned) {
    return center + turned(unturned - Point{size_.width, size_.height} * 0.5, angle_);
  };
  for (const Line& line : lines_) {
    double pen = std::round((size_.width - line.width) * justification_);
    auto shaped = line.runs.begin();
    for (auto letter = line.letters.begin(); letter != line.letters.end();) {
      const std::size_t index = letter->face;
      const Face& face = faces_[index];
      item::Text run{face.font, face.em, place({0, line.baseline}), angle_};
      // A shaped run ends where the analysis ended it, and tells what its glyphs stand for.
      const auto end = shaped == line.runs.end() ? line.letters.end()
                                                 : line.letters.begin() + static_cast<std::ptrdiff_t>(shaped->end);
      if (shaped != line.runs.end()) {
        run.characters = shaped->characters, run.isRightToLeft = shaped->isRightToLeft;
        ++shaped;
      }
      run.glyphs.reserve(static_cast<std::size_t>(end - letter));
      run.start = pen;
      for (; letter != end && letter->face == index; ++letter) {
        // Shift and rise move this glyph alone; the pen goes on by kerning and advance.
        run.glyphs.push_back({letter->glyph, letter->character, pen + letter->kerning + letter->shift, letter->rise,
                              letter->first, letter->count});
        pen += letter->kerning + letter->advance;
      }
      run.width = pen - run.start;
      if (face.picture) {
        // The pen already stands behind the picture, so its middle is half a width back. Only this
        // point is turned; the picture itself is passed on without an angle.
        const Point middle{pen - face.picture.size.width / 2,
                           line.baseline - face.font->capHeight * face.em.height / 2};
        painter.picture(face.picture, Rect::at(place(middle), face.picture.size, Alignment::Center).topLeft());
      } else if (!run.glyphs.empty()) {  // a run of marks for direction alone has none
        // A colour from mark-up comes first, then the one given to `draw`, then that of the style.
        painter.text(std::move(run), face.color.value_or(color.value_or(color_)));
      }
    }
  }
}

}  // namespace vizire
