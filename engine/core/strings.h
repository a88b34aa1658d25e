// All text in the engine is UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vizire {

using Texts = std::vector<std::string>;

std::string_view trimmed(std::string_view text);
std::string lowerCase(std::string_view text);                                // of the ASCII letters
std::vector<std::string_view> split(std::string_view text, char separator);  // trimmed, without the empty pieces

// Takes one character off the front; U+FFFD for bytes that are not one.
char32_t takeCharacter(std::string_view& text);
void appendCharacter(std::string& text, char32_t character);

std::string escapedForMarkup(std::string_view text);  // HTML and XML, in text and in either kind of quotes
std::string escapedForUrl(std::string_view text);
std::string quotedForJson(std::string_view text);  // also safe inside a script element
std::string base64(const std::vector<std::uint8_t>& bytes);

}  // namespace vizire
