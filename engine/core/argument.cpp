/*
 * Converts one value of a request into a number, text, colour, list or live object, or fails with
 * an error that names the argument. The scalar conversions mostly rest on number(), and lists
 * apply them to elements taken with operator[]. Elements share target_ with the whole argument:
 * locate() fills it if it is still empty, and color() ties the owner of a special colour to it,
 * which happens only once the target is known.
 */
#include "core/argument.h"

#include "core/limits.h"

namespace vizire {
namespace {

constexpr double engineChooses = -2147483647;  // 0x80000001

// Gives nothing instead of failing, so that isMinusOne and isNumeric can ask about any value.
std::optional<double> numberIn(const Value& value) {
  if (value.isNumber()) return value.number();
  return value.isText() ? parseNumber(value.text()) : std::nullopt;
}

// Where a text laid out would break its lines: at a line feed, a lone carriage return and a break of mark-up.
std::size_t lineBreaksIn(std::string_view text) {
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A carriage return before a line feed is left to the line feed, so the pair counts once:
    // "a\r\nb\rc" has 2 breaks.
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++breaks;
    if (text[i] == '<' && text.substr(i, 4) == "<*br") ++breaks;
  }
  return breaks;
}

double gapIfNoValue(double number) { return number != noValue && std::isfinite(number) ? number : gap; }

}  // namespace

void Argument::reject(std::string_view reason) const {
  // An element shows its index, as in "x(2) is missing"; a whole argument reads "x is missing".
  fail(std::string(name_) + (index_ ? "(" + std::to_string(*index_) + ") " : " ") + std::string(reason));
}

bool Argument::leavesChoice() const {
  // Text is compared exactly, and never goes on to the number test below.
  if (value_.isText()) return value_.text() == "skip}" || value_.text() == "{skip}";
  return value_.isAbsent() || (value_.isNumber() && (value_.number() == noValue || value_.number() == engineChooses));
}

// An empty optional is unequal to -1, so a value that is no number gives false.
bool Argument::isMinusOne() const { return numberIn(value_) == -1; }
bool Argument::isNumeric() const { return numberIn(value_).has_value(); }

double Argument::number() const {
  if (value_.kind() == Value::Kind::Missing) reject("is missing");
  if (value_.kind() == Value::Kind::Empty) return 0;
  const std::optional<double> number = numberIn(value_);
  if (!number) reject("is not a number");
  if (!std::isfinite(*number)) reject("is not finite");
  return *number;
}

double Argument::datum() const {
  if (value_.isAbsent()) return gap;
  // A number bypasses number(), which would reject the NaN or infinity that becomes a gap here.
  // Text does go through it, so unreadable text is still an error.
  return gapIfNoValue(value_.isNumber() ? value_.number() : number());
}

// Scripts write a 32-bit pattern with its top bit set as a negative or as a large positive number.
int Argument::integer() const {
  const double rounded = std::nearbyint(number());
  // The range is tested first because converting a double that does not fit is undefined. Going
  // through long long then wraps the upper half: 4294967295 becomes -1.
  if (rounded < -2147483648.0 || rounded > 4294967295.0) reject("is out of range");
  return static_cast<int>(static_cast<long long>(rounded));
}

bool Argument::boolean() const {
  if (value_.isText()) {
    const std::string word = lowerCase(trimmed(value_.text()));
    if (word == "true" || word == "false") return word == "true";
  }
  // Other text must read as a number: "2" is true, while "yes" is rejected.
  return number() != 0;
}

std::string Argument::text() const {
  if (value_.isText()) {
    // Refused here, as the text is taken, rather than when a picture lays it out and can never be drawn again.
    const std::string& text = value_.text();
    if (text.size() > limits::textLength) reject("is too long");
    // A text has one line more than it has breaks, so as many breaks as the limit is already one
    // line too many. The length is tested before, which bounds this scan.
    if (lineBreaksIn(text) >= limits::textLines) {
      reject("has more than " + std::to_string(limits::textLines) + " lines");
    }
    return text;
  }
  return wholeText();
}

std::string Argument::wholeText() const {
  if (value_.isText()) return value_.text();
  if (value_.isAbsent()) return {};
  if (value_.kind() == Value::Kind::Boolean) return value_.number() != 0 ? "True" : "False";
  if (!value_.isNumber()) reject("is not text");
  // noValue and numbers that are not finite are written as empty text.
  return isGap(datum()) ? "" : numberText(value_.number());
}

Color Argument::color() const {
  const int bits = integer();
  // VBScript reads &H00FF00 as the 16-bit -256.
  const bool wasSignExtended = value_.kind() == Value::Kind::Short && bits < -1;
  const Color color{static_cast<std::uint32_t>(wasSignExtended ? bits & 0xFFFF : bits)};
  if (color.isSpecial() && *target_) {
    if (Root* owner = Session::current().ownerOf(color)) (*target_)->use(*owner);
  }
  return color;
}

std::size_t Argument::size() const {
  if (!value_.isList()) return value_.isAbsent() ? 0 : 1;
  if (value_.list().size() > limits::seriesLength) reject("is too long");
  return value_.list().size();
}

Argument Argument::operator[](std::size_t index) const {
  // A single value answers to any index, so loops up to size() need no case of their own for it.
  if (!value_.isList()) return *this;
  Argument element(value_.list().at(index), name_, target_);
  element.index_ = index;
  return element;
}

Series Argument::series() const {
  Series numbers(size());
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // The list copies what it can and returns the index to go on from. The element there is
    // converted by datum(), and the loop resumes after it; the index may also have reached the
    // end, hence the test below.
    if (value_.isList()) i = value_.list().copyNumbers(i, numbers.data());
    if (i < numbers.size()) numbers[i] = (*this)[i].datum();
  }
  // Numbers copied in bulk have not been through datum(), so noValue and infinities among them
  // become gaps here.
  for (double& number : numbers) number = gapIfNoValue(number);
  return numbers;
}

Texts Argument::texts() const {
  Texts texts(size());
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = (*this)[i].text();
  return texts;
}

Colors Argument::colors() const {
  Colors list(size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Argument element = (*this)[i];
    // -1 does not leave the choice here and goes through color() like any other number.
    list[i] = element.leavesChoice() ? colors::automatic : element.color();
  }
  return list;
}

bool Argument::isAbsentObject() const { return value_.isAbsent() || value_.text() == "$$pointer$$null"; }

Session::Located Argument::locate() const {
  const Session::Located found = Session::current().find(value_);
  if (!found.object) reject("is not the handle of a live object");
  // The first object located sets the root; later ones do not replace it.
  if (!*target_) *target_ = found.root;
  return found;
}

Alignment FromArgument<Alignment>::from(const Argument& argument) {
  constexpr Alignment corners[] = {Alignment::TopLeft, Alignment::TopRight, Alignment::BottomLeft,
                                   Alignment::BottomRight};
  const int code = argument.integer();
  if (code < 1 || code > 13) argument.reject("is not an alignment");
  // Codes 1 to 9 are the enumeration's own values, and 10 to 13 pick from the corners: 11 gives
  // TopRight.
  return code <= 9 ? static_cast<Alignment>(code) : corners[code - 10];
}

Length FromArgument<Length>::from(const Argument& argument) {
  const double pixels = argument.number();
  // number() has already refused NaN, which would pass both comparisons.
  if (pixels < 0) argument.reject("is negative");
  if (pixels > limits::pixelsPerSide) argument.reject("is too large");
  return {pixels};
}

Depth FromArgument<Depth>::from(const Argument& argument) {
  const double pixels = argument.number();
  if (pixels < 0) argument.reject("is negative");
  if (pixels > limits::depth) argument.reject("is more than " + std::to_string(int(limits::depth)) + " pixels");
  return {pixels};
}

std::size_t checkedIndex(int index, std::size_t count, const char* name) {
  // With a count of 0 every index is refused.
  if (index < 0 || static_cast<std::size_t>(index) >= count) fail(std::string(name) + " is out of range");
  return static_cast<std::size_t>(index);
}

}  // namespace vizire
