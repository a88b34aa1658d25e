// The mark-up in texts: <*br*>, <*font=bold,size=10,color=FF0000*> up to <*/font*>, and <*img=id*> for a resource.
// "<<*" stands for "<*". What is no known tag is text.
#pragma once

#include "core/color.h"
#include "core/numbers.h"
#include "core/strings.h"

namespace vizire {

struct Span {
  enum class Kind { Text, Break, Image };

  Kind kind = Kind::Text;
  std::string text;  // or the image's id
  // Where these are empty, the text's own style holds.
  std::optional<std::string> font;
  std::optional<double> size;
  std::optional<Color> color;
};

std::vector<Span> parseMarkup(std::string_view text);

// Without its tags, and with a space for each break.
std::string plainText(std::string_view text);

}  // namespace vizire
