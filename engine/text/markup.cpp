/*
 * Cuts a text with mark-up into spans, each with the style that holds at its place. The parser
 * goes through the text once with a stack of styles: a tag that sets a style pushes one, /font
 * pops one, and new spans copy the top. Letters join the last span for as long as it is open, and
 * what is no known tag goes back in as letters.
 */
#include "text/markup.h"

#include <charconv>

#include "core/limits.h"

namespace vizire {
namespace {

std::optional<Color> parseColor(std::string_view text) {
  for (const std::string_view prefix : {"#", "0x", "&H"}) {
    // std::from_chars reads bare hexadecimal digits and would stop at the x of "0x".
    if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
  }
  Color color;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), color.bits, 16);
  // A special colour's number is not a visitor's to guess.
  return error == std::errc() && end == text.data() + text.size() && !color.isSpecial() ? std::optional(color)
                                                                                        : std::nullopt;
}

// Good for one text: `parse` moves the spans out at its end.
class Parser {
 public:
  std::vector<Span> parse(std::string_view text) {
    constexpr std::size_t longestTag = 512;
    while (!text.empty()) {
      // The search begins behind the "<*", so the star in "<*>" does not serve as both opening and
      // closing.
      const std::size_t end =
          text.starts_with("<*") ? text.substr(0, longestTag).find("*>", 2) : std::string_view::npos;
      if (end != std::string_view::npos && takeTag(text.substr(2, end - 2))) {
        text.remove_prefix(end + 2);
        continue;
      }
      // Plain letters up to the next that may begin a tag, an escape or a break, at once.
      if (const std::size_t plain = std::min(text.find_first_of("<\n\r"), text.size())) {
        addText(text.substr(0, plain));
        text.remove_prefix(plain);
        continue;
      }
      const bool isEscape = text.starts_with("<<*"), isLineEnd = text[0] == '\n' || text[0] == '\r';
      isLineEnd ? add(Span::Kind::Break, "") : addText(isEscape ? "<*" : text.substr(0, 1));
      // All three characters of "<<*" go at once, or its last two would next be read as the start
      // of a tag. "\r\n" counts as one break.
      text.remove_prefix(isEscape ? 3 : text.starts_with("\r\n") ? 2 : 1);
    }
    return std::move(spans_);
  }

 private:
  void add(Span::Kind kind, std::string_view text) {
    spans_.push_back(styles_.back());
    spans_.back().kind = kind;
    spans_.back().text = text;
    isTextOpen_ = kind == Span::Kind::Text;
  }

  void addText(std::string_view text) { isTextOpen_ ? void(spans_.back().text += text) : add(Span::Kind::Text, text); }

  // Returns whether the tag held at least one known attribute; unknown ones beside it are skipped.
  // The styles of a tag are gathered in one copy and pushed once, so a single /font undoes both
  // parts of "font=bold,size=10".
  bool takeTag(std::string_view tag) {
    Span style = styles_.back();
    bool changesStyle = false, isKnown = false;
    for (const std::string_view attribute : split(tag, ',')) {
      const std::size_t equals = std::min(attribute.find('='), attribute.size());
      const std::string name = lowerCase(trimmed(attribute.substr(0, equals)));
      const std::string_view value = trimmed(attribute.substr(std::min(equals + 1, attribute.size())));
      if (name == "br" || name == "img") {
        add(name == "br" ? Span::Kind::Break : Span::Kind::Image, value);
      } else if (name == "/font") {
        // The bottom style stays, so a /font too many does no harm and `back()` has something to
        // return.
        if (styles_.size() > 1) styles_.pop_back();
        style = styles_.back();
      } else if (name == "font" || name == "size" || name == "color") {
        if (name == "font" && equals < attribute.size()) style.font = value;
        // A size that is no positive number is ignored, but the tag still counts as known and does
        // not show up as text.
        if (name == "size" && parseNumber(value) > 0) style.size = std::min(*parseNumber(value), limits::fontSize);
        if (name == "color" && parseColor(value)) style.color = parseColor(value);
        changesStyle = true;
      } else {
        continue;
      }
      isKnown = true;
    }
    if (changesStyle) styles_.push_back(style);
    // After a known tag the next letters need a span of their own; an unknown one leaves the span
    // open, as it becomes part of the text.
    isTextOpen_ &= !isKnown;
    return isKnown;
  }

  std::vector<Span> spans_, styles_ = {Span()};
  bool isTextOpen_ = false;
};

}  // namespace

std::vector<Span> parseMarkup(std::string_view text) {
  // Most texts are plain.
  if (!text.empty() && text.find_first_of("<\n\r") == std::string_view::npos) {
    std::vector<Span> spans(1);
    spans[0].text = text;
    return spans;
  }
  return Parser().parse(text);
}

std::string plainText(std::string_view text) {
  std::string plain;
  for (const Span& span : parseMarkup(text))
    plain += span.kind == Span::Kind::Text ? span.text : span.kind == Span::Kind::Break ? " " : "";
  return plain;
}

}  // namespace vizire
