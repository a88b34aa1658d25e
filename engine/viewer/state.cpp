/*
 * Carries a viewer's store to the browser and back by writing it as JSON and reading such JSON
 * again. stateText writes what may travel; restoreState lets StateReader parse a posted text into
 * a copy of the store, checks the merged result with isWithin and replaces the store only when
 * both succeed. The reader consumes its text from the front, and a parsing step answers false at
 * the first thing it does not expect, which ends the whole read.
 */
#include "viewer/state.h"

#include <charconv>
#include <set>

#include "core/json.h"
#include "core/limits.h"

namespace vizire {
namespace {

// Keys under which the library keeps numbers, and those of its texts; any other key is the page's own.
const std::set<std::string> numberKeys = {"4",  "5",  "6",  "7",  "8",  "10", "11", "12",
                                          "13", "14", "15", "16", "17", "18", "19", "25"};
const std::set<std::string> textKeys = {"9", "20", "21", "22", "26"};

// The event of a moved view port belongs to the request that reports it.
bool isWritten(const std::string& key) { return travels(key) && key != "25"; }

std::string shortestText(double value) {
  char text[32];
  // Comparing with 0 turns -0 into plain 0. to_chars writes the shortest text that reads back as
  // the same double and adds no terminating zero, so the string is built up to the returned end.
  return {text, std::to_chars(text, std::end(text), value == 0 ? 0 : value).ptr};
}

// Reads exactly the shape of a state: {"attrs": {key: number or text, ...}, "ranges": {id: [low, high], ...}}.
class StateReader {
 public:
  explicit StateReader(std::string_view text) : text_(text) {}

  // Sections may come in either order or be missing, and any other name fails. A failure can leave
  // the store partly filled, so the caller passes a copy.
  bool read(ViewerStore& store) {
    if (!take('{')) return false;
    if (take('}')) return atEnd();
    do {
      std::string section;
      if (!string(section) || !take(':')) return false;
      if (section == "attrs" && !attributes(store)) return false;
      if (section == "ranges" && !ranges(store)) return false;
      if (section != "attrs" && section != "ranges") return false;
    } while (take(','));
    return take('}') && atEnd();
  }

 private:
  bool attributes(ViewerStore& store) {
    if (!take('{')) return false;
    if (take('}')) return true;
    do {
      std::string key;
      // One count covers attributes and ranges together and includes repeated keys, so the 1001st
      // entry of a state fails it.
      if (!string(key) || !take(':') || !travels(key) || ++entries_ > maxEntries) return false;
      skipSpace();
      if (!text_.empty() && text_.front() == '"') {
        std::string value;
        // The first character settles the kind, and the library's own keys hold it fixed: a text
        // under "4" fails, as does a number under "9".
        if (!string(value) || numberKeys.contains(key)) return false;
        store.attributes[key] = Value(std::move(value));
      } else {
        double value;
        if (!number(value) || textKeys.contains(key)) return false;
        store.attributes[key] = Value(value);
      }
    } while (take(','));
    return take('}');
  }

  bool ranges(ViewerStore& store) {
    if (!take('{')) return false;
    if (take('}')) return true;
    do {
      std::string id;
      double low, high;
      if (!string(id) || !take(':') || ++entries_ > maxEntries) return false;
      if (!take('[') || !number(low) || !take(',') || !number(high) || !take(']')) return false;
      // A range wider than a number can hold leaves no view port that an axis could show.
      if (!std::isfinite(high - low)) return false;
      // A repeated id overwrites the earlier range, and low may exceed high.
      store.ranges[id] = {low, high};
    } while (take(','));
    return take('}');
  }

  void skipSpace() {
    while (!text_.empty() &&
           (text_.front() == ' ' || text_.front() == '\t' || text_.front() == '\n' || text_.front() == '\r'))
      text_.remove_prefix(1);
  }

  bool take(char character) {
    skipSpace();
    if (text_.empty() || text_.front() != character) return false;
    text_.remove_prefix(1);
    return true;
  }

  bool atEnd() {
    skipSpace();
    return text_.empty();
  }

  // JSON's grammar of numbers, finite ones only.
  bool number(double& value) {
    skipSpace();
    std::size_t length = 0;
    const auto digitsFrom = [&](std::size_t at) {
      std::size_t end = at;
      while (end < text_.size() && text_[end] >= '0' && text_[end] <= '9') ++end;
      return end;
    };
    if (length < text_.size() && text_[length] == '-') ++length;
    const std::size_t integerEnd = digitsFrom(length);
    // Refuses a missing integer part and a needless leading zero: the digits of "07" end at 2,
    // beyond 0 + 1, while those of "0.5" end at 1 and reading goes on.
    if (integerEnd == length || (text_[length] == '0' && integerEnd > length + 1)) return false;
    length = integerEnd;
    if (length < text_.size() && text_[length] == '.') {
      const std::size_t end = digitsFrom(length + 1);
      if (end == length + 1) return false;
      length = end;
    }
    if (length < text_.size() && (text_[length] == 'e' || text_[length] == 'E')) {
      std::size_t at = length + 1;
      if (at < text_.size() && (text_[at] == '+' || text_[at] == '-')) ++at;
      const std::size_t end = digitsFrom(at);
      if (end == at) return false;
      length = end;
    }
    const std::optional<double> parsed = parseNumber(text_.substr(0, length));
    if (!parsed) return false;
    value = *parsed;
    // Consumed only after success. Whatever follows, as in "1x", is left for the next take to
    // refuse.
    text_.remove_prefix(length);
    return true;
  }

  bool hex(char32_t& unit) {
    if (text_.size() < 4) return false;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
      const char digit = text_[i];
      const int nibble = digit >= '0' && digit <= '9'   ? digit - '0'
                         : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                         : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                        : -1;
      if (nibble < 0) return false;
      unit = unit << 4 | nibble;
    }
    text_.remove_prefix(4);
    return true;
  }

  bool string(std::string& value) {
    if (!take('"')) return false;
    while (!text_.empty()) {
      const char character = text_.front();
      text_.remove_prefix(1);
      if (character == '"') return true;
      // Without the cast, the bytes of a non-ASCII character would be negative where char is
      // signed and would pass for control characters.
      if (static_cast<unsigned char>(character) < 0x20) return false;
      if (character != '\\') {
        value += character;
        continue;
      }
      if (text_.empty()) return false;
      const char escape = text_.front();
      text_.remove_prefix(1);
      switch (escape) {
        case '"':
        case '\\':
        case '/': value += escape; break;
        case 'b': value += '\b'; break;
        case 'f': value += '\f'; break;
        case 'n': value += '\n'; break;
        case 'r': value += '\r'; break;
        case 't': value += '\t'; break;
        case 'u': {
          char32_t unit;
          if (!hex(unit)) return false;
          if (unit >= 0xD800 && unit < 0xDC00) {
            char32_t low;
            // The comma expression steps over the second backslash and u before hex reads the four
            // digits.
            if (!text_.starts_with("\\u") || (text_.remove_prefix(2), !hex(low)) || low < 0xDC00 || low > 0xDFFF)
              return false;
            // Joins a surrogate pair: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            // Either half alone is refused.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return false;
          }
          appendCharacter(value, unit);
          break;
        }
        default: return false;
      }
    }
    return false;
  }

  static constexpr int maxEntries = 1000;
  std::string_view text_;
  int entries_ = 0;
};

bool isWithin(const ViewerStore& store) {
  // A key that is missing, or whose text is no number, counts with its fallback; those for the
  // view port describe the whole picture.
  const auto at = [&](const char* key, double fallback) { return store.number(key).value_or(fallback); };
  const double left = at("4", 0), top = at("5", 0), width = at("6", 1), height = at("7", 1);
  // Rounding may lift a sum such as left + width a hair above 1; 0.6 + 0.5 is still refused.
  constexpr double slack = 1e-9;
  if (left < 0 || top < 0 || width <= 0 || height <= 0 || left + width > 1 + slack || top + height > 1 + slack)
    return false;
  // The library reads these as 16-bit integers.
  for (const char* key : {"8", "10", "11", "12", "19"}) {
    if (std::abs(at(key, 0)) > 32767) return false;
  }
  return at("13", 2) > 0 && at("14", 0.5) > 0;
}

}  // namespace

std::optional<double> ViewerStore::number(const std::string& key) const {
  const auto found = attributes.find(key);
  if (found == attributes.end()) return std::nullopt;
  if (found->second.isText()) return parseNumber(found->second.text());
  return found->second.number();
}

std::optional<std::string> ViewerStore::text(const std::string& key) const {
  const auto found = attributes.find(key);
  if (found == attributes.end()) return std::nullopt;
  if (found->second.isText()) return found->second.text();
  return numberText(found->second.number());
}

bool travels(const std::string& key) { return !key.starts_with(':'); }

std::string stateText(const ViewerStore& store) {
  std::string attributes, ranges;
  // The map iterates in text order, so "10" comes before "4" and equal stores give equal states.
  for (const auto& [key, value] : store.attributes) {
    if (!isWritten(key)) continue;
    // Tests the text and not the position, because keys that are skipped must not leave a comma
    // behind.
    if (!attributes.empty()) attributes += ',';
    attributes +=
        quotedForJson(key) + ':' + (value.isText() ? quotedForJson(value.text()) : shortestText(value.number()));
  }
  for (const auto& [id, range] : store.ranges) {
    if (!ranges.empty()) ranges += ',';
    ranges += quotedForJson(id) + ":[" + shortestText(range.first) + ',' + shortestText(range.second) + ']';
  }
  return "{\"attrs\":{" + attributes + "},\"ranges\":{" + ranges + "}}";
}

bool restoreState(ViewerStore& store, std::string_view text) {
  if (text.size() > limits::viewerState) return false;
  // Starts from the present store, so keys and ranges absent from the text keep their values, and
  // the bounds are checked on the mixture: a posted width is weighed with a left kept from before.
  ViewerStore restored = store;
  if (!StateReader(text).read(restored) || !isWithin(restored)) return false;
  store = std::move(restored);
  return true;
}

}  // namespace vizire
