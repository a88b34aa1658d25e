#pragma once

#include "paint/theme.h"

namespace vizire {

// Who named a font. Mark-up may hold a visitor's text, so a name in it never leads to a file.
enum class NamedBy { Author, Markup };

// "", "normal", "bold", "italic", "boldItalic" and "font4" onwards are the theme's font table. Any other name is a
// font file, or an installed family with " Bold" or " Italic" after it. What is not found gives the default font.
std::shared_ptr<const Font> findFont(const Theme& theme, const std::string& name, int faceIndex, NamedBy origin);

// A font that has the character, in the style of `like`; `like` itself if none is installed.
std::shared_ptr<const Font> fontWith(char32_t character, const std::shared_ptr<const Font>& like);

}  // namespace vizire
