/*
 * Parses the area tags of an HTML image map once, in the constructor, and answers hit tests from
 * what it stored. Each area holds its shape, its coordinates and a list of names with values,
 * taken from the tag's attributes and from the query of its link. A hit test sets current_ to the
 * first matching area in map order, and the key and value getters read from it, giving empty text
 * before a hit or after a miss. As current_ points into areas_, that vector must not change once
 * hit tests begin.
 */
#include "document/image_map_handler.h"

#include "core/error.h"
#include "core/limits.h"
#include "core/numbers.h"

namespace vizire {
namespace {

// The text that markup escapes stand for.
std::string unescapedMarkup(std::string_view text) {
  // Decoded characters go to the output and are not read again, so an escaped ampersand followed
  // by "lt;" remains text instead of becoming a less-than sign.
  constexpr std::pair<std::string_view, std::string_view> named[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};
  std::string plain;
  while (!text.empty()) {
    bool found = false;
    for (const auto& [escape, character] : named) {
      if (text.starts_with(escape)) plain += character, text.remove_prefix(escape.size()), found = true;
    }
    if (!found && text.starts_with("&#") && text.find(';') != std::string_view::npos) {
      const std::size_t end = text.find(';');
      const bool isHex = text.size() > 2 && (text[2] == 'x' || text[2] == 'X');
      const std::string digits(text.substr(isHex ? 3 : 2, end - (isHex ? 3 : 2)));
      char* stop = nullptr;
      const unsigned long code = std::strtoul(digits.c_str(), &stop, isHex ? 16 : 10);
      // Accepts only whole numbers within Unicode's range: 65, or x41 in hexadecimal, gives A. An
      // escape that fails here is copied as it stands, one character at a time.
      if (!digits.empty() && *stop == 0 && code > 0 && code < 0x110000) {
        appendCharacter(plain, static_cast<char32_t>(code));
        text.remove_prefix(end + 1);
        found = true;
      }
    }
    if (!found) plain += text.front(), text.remove_prefix(1);
  }
  return plain;
}

std::string unescapedUrl(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto hex = [](char c) {
      // Setting bit 0x20 makes A to F equal to a to f; -1 means no hexadecimal digit.
      return c >= '0' && c <= '9' ? c - '0' : (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10 : -1;
    };
    // "%41" gives 4 * 16 + 1 = 65, the letter A. A percent sign without two such digits after it
    // stays as it is.
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      plain += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The attributes of one tag, from just after its name to just before its '>'.
std::vector<std::pair<std::string, std::string>> attributesOf(std::string_view tag) {
  std::vector<std::pair<std::string, std::string>> attributes;
  while (true) {
    while (!tag.empty() && (isSpace(tag.front()) || tag.front() == '/')) tag.remove_prefix(1);
    if (tag.empty()) return attributes;
    std::size_t end = 0;
    while (end < tag.size() && !isSpace(tag[end]) && tag[end] != '=' && tag[end] != '/') ++end;
    // Takes at least one character, even where the tag goes on with a stray equals sign and end is
    // 0; otherwise the loop would never move on.
    std::string name = lowerCase(tag.substr(0, std::max<std::size_t>(end, 1)));
    tag.remove_prefix(std::max<std::size_t>(end, 1));
    while (!tag.empty() && isSpace(tag.front())) tag.remove_prefix(1);
    std::string value;
    if (!tag.empty() && tag.front() == '=') {
      tag.remove_prefix(1);
      while (!tag.empty() && isSpace(tag.front())) tag.remove_prefix(1);
      if (!tag.empty() && (tag.front() == '"' || tag.front() == '\'')) {
        const char quote = tag.front();
        // Without a closing quote the value runs to the end of the tag.
        const std::size_t close = std::min(tag.find(quote, 1), tag.size());
        value = std::string(tag.substr(1, close - 1));
        tag.remove_prefix(std::min(close + 1, tag.size()));
      } else {
        // A slash does not end an unquoted value, so that a link such as a/b stays whole.
        std::size_t stop = 0;
        while (stop < tag.size() && !isSpace(tag[stop])) ++stop;
        value = std::string(tag.substr(0, stop));
        tag.remove_prefix(stop);
      }
    }
    attributes.emplace_back(std::move(name), unescapedMarkup(value));
  }
}

}  // namespace

ImageMapHandler::ImageMapHandler(std::string_view map) {
  require(map.size() <= limits::textLength, "map is too long");
  const std::string lower = lowerCase(map);
  // Tags are found in the lower-case copy but cut from the map itself, so that values keep their
  // case. This needs both texts to have the same length and positions.
  for (std::size_t open = lower.find("<area"); open != std::string::npos; open = lower.find("<area", open + 1)) {
    const std::size_t close = std::min(map.find('>', open), map.size());
    Area area;
    std::vector<std::pair<std::string, std::string>> queryFields;
    for (auto& [name, value] : attributesOf(map.substr(open + 5, close - open - 5))) {
      if (name == "shape") area.shape = lowerCase(value);
      if (name == "coords") {
        // An entry that is no number becomes 0 instead of being dropped, so the coordinates after
        // it keep their places.
        for (const std::string_view number : split(value, ',')) area.coords.push_back(parseNumber(number).value_or(0));
      }
      if (name == "href") {
        const std::size_t query = value.find('?');
        for (const std::string_view pair :
             split(query == std::string::npos ? "" : std::string_view(value).substr(query + 1), '&')) {
          // A field without an equals sign gets an empty value.
          const std::size_t equals = std::min(pair.find('='), pair.size());
          queryFields.emplace_back(unescapedUrl(pair.substr(0, equals)),
                                   unescapedUrl(pair.substr(std::min(equals + 1, pair.size()))));
        }
      }
      // Moves the name and value out, so the tests that read them have to come before this.
      area.keys.emplace_back(std::move(name), std::move(value));
    }
    // Held back until now so that the fields follow all attributes, wherever the link stands in
    // the tag.
    area.keys.insert(area.keys.end(), queryFields.begin(), queryFields.end());
    areas_.push_back(std::move(area));
    if (close == map.size()) break;
  }
}

bool ImageMapHandler::Area::contains(Point point) const {
  const std::vector<double>& c = coords;
  // An area without a shape counts as a rectangle, as in HTML.
  if ((shape == "rect" || shape == "rectangle" || shape.empty()) && c.size() >= 4) {
    return Rect::spanning({c[0], c[1]}, {c[2], c[3]}).contains(point);
  }
  if ((shape == "circle" || shape == "circ") && c.size() >= 3) return length(point - Point{c[0], c[1]}) <= c[2];
  if ((shape == "poly" || shape == "polygon") && c.size() >= 6) {
    bool inside = false;
    for (std::size_t i = 0, j = c.size() / 2 - 1; i < c.size() / 2; j = i++) {
      const Point a{c[2 * i], c[2 * i + 1]}, b{c[2 * j], c[2 * j + 1]};
      // Each edge crossed to the right of the point flips the result. In a square from 0 to 10,
      // the point 5, 5 has only the right edge beyond it, so it is inside. The first test also
      // rules out level edges, which would divide by 0.
      if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
        inside = !inside;
      }
    }
    return inside;
  }
  return false;
}

int ImageMapHandler::getHotSpot(double x, double y) {
  // Cleared first, so that a miss does not leave the keys of an earlier hit readable.
  current_ = nullptr;
  for (const Area& area : areas_) {
    if (area.contains({x, y})) {
      current_ = &area;
      return static_cast<int>(area.keys.size());
    }
  }
  return 0;
}

std::string ImageMapHandler::getKey(int i) const {
  return current_ && i >= 0 && static_cast<std::size_t>(i) < current_->keys.size() ? current_->keys[i].first : "";
}

std::string ImageMapHandler::getValue(int i) const {
  return current_ && i >= 0 && static_cast<std::size_t>(i) < current_->keys.size() ? current_->keys[i].second : "";
}

}  // namespace vizire
