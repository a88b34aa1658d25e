#pragma once

#include <map>

#include "paint/scene.h"

namespace vizire::pdf {

std::string numbers(std::initializer_list<double> values, int decimals = 2);  // each followed by a space
std::string pathOperators(const Path& path);

// The numbered objects of a PDF file, and the resources that all its pages share.
class File {
 public:
  // Each returns a reference to the object.
  std::string reserve();
  std::string add(std::string object);
  std::string addStream(const std::string& dictionaryEntries, std::span<const std::uint8_t> data);
  void define(const std::string& reference, std::string object);

  // The name under which content refers to an object; the same for the same object.
  std::string resourceName(const std::string& category, const std::string& object);
  const std::string& resources() const { return resources_; }

  // A glyph's font and its code there. Fonts are made of the outlines used, so any font file serves, and text can
  // still be searched.
  std::pair<std::string, int> glyph(const std::shared_ptr<const Font>& font, int index, std::u32string characters);

  Bytes finish(const std::string& catalog);

 private:
  struct Subset {
    std::shared_ptr<const Font> font;
    std::string reference;
    std::vector<std::pair<int, std::u32string>> glyphs;  // and the characters that each stands for
  };
  void defineFont(const Subset& subset);

  std::vector<std::string> objects_;
  std::string resources_ = reserve();
  std::map<std::string, std::map<std::string, std::string>> names_;
  std::vector<Subset> subsets_;
  std::map<std::tuple<const Font*, int, std::u32string>, std::pair<std::string, int>> glyphs_;
};

}  // namespace vizire::pdf
