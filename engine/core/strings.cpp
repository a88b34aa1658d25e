/*
 * Trims, splits, decodes and escapes UTF-8 text. The trimming and splitting functions return views
 * into the caller's text, while the escaping ones build new strings. Markup and JSON are decoded
 * with takeCharacter and written again with appendCharacter, so bytes that it rejects come out as
 * U+FFFD; URLs are escaped byte by byte.
 */
#include "core/strings.h"

#include <algorithm>

namespace vizire {
namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

}  // namespace

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  // For text of blanks alone the search gives npos, which is cut to the size and leaves nothing;
  // below, npos + 1 wraps to 0 and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    // Bytes of longer UTF-8 characters lie outside this range and pass unchanged.
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0; start < text.size();) {
    // The last piece has no separator after it, so it ends at the text's end, and the next start
    // lies beyond the loop's limit. "a,, b" gives "a" and "b".
    const size_t end = std::min(text.find(separator, start), text.size());
    if (const auto piece = trimmed(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
    start = end + 1;
  }
  return pieces;
}

// The text must not be empty. At least one byte is taken, so loops that call this until the text
// is empty do end.
char32_t takeCharacter(std::string_view& text) {
  const auto first = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (first < 0x80) return first;
  // Continuation bytes, C0, C1 and bytes above F4 start no valid character.
  if (first < 0xC2 || first > 0xF4) return 0xFFFD;
  const int following = first < 0xE0 ? 1 : first < 0xF0 ? 2 : 3;
  // Keeps the payload of the first byte: 5, 4 or 3 bits for 1, 2 or 3 following bytes.
  char32_t character = first & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    // The offending byte stays in the text, as it may start the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return 0xFFFD;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool isValid = character >= 0x80 && character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
  return isValid ? character : 0xFFFD;
}

void appendCharacter(std::string& text, char32_t character) {
  if (character < 0x80) return text.push_back(static_cast<char>(character));
  const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  // The shifted mask leaves C0, E0 or F0 in the low byte. U+20AC has two following bytes and
  // becomes E2 82 AC.
  text += static_cast<char>(0xFF80 >> following | character >> 6 * following);
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::string escapedForMarkup(std::string_view text) {
  std::string escaped;
  while (!text.empty()) {
    switch (const char32_t character = takeCharacter(text)) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'':
      // Written as numeric references, since a parser would turn raw tabs and line breaks in an
      // attribute into spaces.
      case '`':
      case '\t':
      case '\n':
      case '\r': escaped += "&#" + std::to_string(character) + ";"; break;
      default:
        // XML has no way to write the other control characters.
        if (character >= ' ' && character != 0xFFFE && character != 0xFFFF) appendCharacter(escaped, character);
    }
  }
  return escaped;
}

std::string escapedForUrl(std::string_view text) {
  std::string escaped;
  for (const unsigned char byte : text) {
    // Setting bit 0x20 folds capitals onto small letters, and the unsigned subtraction wraps for
    // anything below 'a', so one comparison covers both.
    const bool isLetterOrDigit = (byte | 0x20u) - 'a' < 26 || (byte >= '0' && byte <= '9');
    if (isLetterOrDigit || byte == '-' || byte == '_' || byte == '.' || byte == '~') {
      escaped += static_cast<char>(byte);
    } else {
      escaped += {'%', hexDigits[byte >> 4], hexDigits[byte & 15]};
    }
  }
  return escaped;
}

std::string quotedForJson(std::string_view text) {
  std::string quoted = "\"";
  while (!text.empty()) {
    const char32_t c = takeCharacter(text);
    if (c == '"' || c == '\\') {
      quoted += {'\\', static_cast<char>(c)};
    } else if (c < ' ' || c == '<' || c == '>' || c == '&' || c == '\'' || c == 0x2028 || c == 0x2029) {
      // Four digits suffice, because every character that gets here is below 0x10000.
      quoted += {'\\', 'u', hexDigits[c >> 12], hexDigits[c >> 8 & 15], hexDigits[c >> 4 & 15], hexDigits[c & 15]};
    } else {
      appendCharacter(quoted, c);
    }
  }
  return quoted + '"';
}

std::string base64(const std::vector<std::uint8_t>& bytes) {
  constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    const unsigned group = bytes[i] << 16 | (count > 1 ? bytes[i + 1] << 8 : 0) | (count > 2 ? bytes[i + 2] : 0);
    // A group of n bytes gives n + 1 digits and is filled up with '='. The single byte 4D becomes
    // "TQ==".
    for (std::size_t digit = 0; digit < 4; ++digit)
      text += digit <= count ? digits[group >> (18 - 6 * digit) & 63] : '=';
  }
  return text;
}

}  // namespace vizire
