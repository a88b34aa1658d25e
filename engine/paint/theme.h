#pragma once

#include <map>
#include <optional>

#include "core/notation.h"
#include "paint/palette.h"
#include "paint/scene.h"

namespace vizire {

// The settings that everything on one chart or surface shares.
struct Theme {
  // A resource by its id, or else an image file; throws if there is neither.
  Picture loadPicture(const std::string& name) const;
  const Picture* findResource(std::string_view id) const;
  // The normal font, and those of the bold, italic and bold italic styles that are given.
  void setDefaultFonts(std::string normal, std::optional<std::string> bold, std::optional<std::string> italic,
                       std::optional<std::string> boldItalic);
  void setFontTable(int index, std::string font);

  Palette palette;
  Notation notation;
  std::map<int, std::string> fontTable;  // 0 to 3: normal, bold, italic, bold italic
  std::string searchPath;
  std::map<std::string, Picture, std::less<>> resources;
  bool antiAlias = true;
  TextSmoothing smoothing;
  bool keepsAllShapes = false;  // in a vector format, even where pixels would make a much smaller file
};

}  // namespace vizire
