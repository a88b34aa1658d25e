#include "text/fonts.h"

#include "core/files.h"

namespace vizire {
namespace {

using SharedFont = std::shared_ptr<const Font>;

struct Style {
  bool isBold = false, isItalic = false;
};

constexpr const char* defaultFamilies[] = {"Arial", "Liberation Sans", "Segoe UI", "Tahoma", "DejaVu Sans"};
// The left names are compared with a lower-cased family, so they must be lower case themselves.
constexpr std::pair<std::string_view, const char*> familiesOfTheSameMeasures[] = {
    {"times new roman", "Liberation Serif"}, {"courier new", "Liberation Mono"}};

// Every font that the thread has looked for, found or not.
class FontCache {
 public:
  // A null from `load` is stored too, so a family that is not installed is looked for once. `load`
  // may itself call get and so add entries or clear the map; no iterator may be kept across it.
  SharedFont get(const std::string& key, const std::function<SharedFont()>& load) {
    if (const auto known = fonts_.find(key); known != fonts_.end()) return known->second;
    const SharedFont font = load();
    // Mark-up can name fonts without end.
    if (fonts_.size() > 2000) fonts_.clear();
    return fonts_[key] = font;
  }
  void forget(const std::string& key) { fonts_.erase(key); }

 private:
  std::unordered_map<std::string, SharedFont> fonts_;
};

FontCache& cache() { return Session::current().shared<FontCache>(); }

// Bold adds 1 and italic 2 to the digit: Arial in bold italic under kind 'i' has the key
// "i3arial".
std::string keyOf(char kind, Style style, const std::string& name) {
  return std::string{kind, static_cast<char>('0' + style.isBold + 2 * style.isItalic)} + name;
}

SharedFont installed(const std::string& family, Style style) {
  return cache().get(keyOf('i', style, lowerCase(family)), [&]() -> SharedFont {
    std::optional<platform::FontFile> file = platform::installedFont(family, style.isBold, style.isItalic);
    return file ? Font::load(std::move(*file)) : nullptr;
  });
}

// Callers use the result without a null check, so the search ends either in a font or in `fail`.
SharedFont defaultFont(Style style) {
  return cache().get(keyOf('d', style, ""), [&] {
    for (const char* family : defaultFamilies) {
      if (SharedFont font = installed(family, style)) return font;
    }
    for (const std::string& family : platform::familiesWith('a')) {
      if (SharedFont font = installed(family, style)) return font;
    }
    fail("no font is installed");
  });
}

SharedFont fromFile(const std::string& name, int faceIndex, const std::string& searchPath) {
  // The same name can mean another file under another search path or face index, so both belong to
  // the key.
  const std::string key = "f" + std::to_string(faceIndex) + "|" + name + "|" + searchPath;
  SharedFont font = cache().get(key, [&]() -> SharedFont {
    std::optional<Bytes> bytes = readFile(name, searchPath + ";" + platform::fontFolder());
    const std::optional<std::size_t> offset = bytes ? Font::faceOffset(*bytes, faceIndex) : std::nullopt;
    return offset ? Font::load({std::move(*bytes), *offset}) : nullptr;
  });
  // The file may be there next time.
  if (!font) cache().forget(key);
  return font;
}

// Expects lower case. The empty name and "normal" give 0, "bolditalic" gives 3 and "font4" gives
// 4; nullopt means that the name is a file or a family.
std::optional<int> tableIndexOf(const std::string& lowerName) {
  constexpr std::string_view names[] = {"normal", "bold", "italic", "bolditalic"};
  if (lowerName.empty()) return 0;
  if (const auto found = std::find(std::begin(names), std::end(names), lowerName); found != std::end(names))
    return found - names;
  const std::optional<double> number = lowerName.starts_with("font") ? parseNumber(lowerName.substr(4)) : std::nullopt;
  return number ? std::optional(floorToInt(*number)) : std::nullopt;
}

SharedFont byName(const Theme& theme, const std::string& name, Style style, int faceIndex, NamedBy origin) {
  std::string family = lowerCase(name);
  const std::string extension = extensionOf(family);
  if (extension == "ttf" || extension == "ttc" || extension == "otf") {
    // Mark-up skips the file, but its name still chooses the style of the default font below.
    if (SharedFont font = origin == NamedBy::Author ? fromFile(name, faceIndex, theme.searchPath) : nullptr)
      return font;
    // The files of a family are commonly named like arialbd.ttf, ariali.ttf and arialbi.ttf.
    family.resize(family.size() - 4);
    // With the four characters of ".ttf" cut off, "arialbi" ends with "bi" and so asks for both
    // bold and italic.
    return defaultFont(
        {style.isBold || family.ends_with("bd") || family.ends_with("bi") || family.find("bold") != std::string::npos,
         style.isItalic || family.ends_with("bi") || family.ends_with("li") ||
             family.find("italic") != std::string::npos});
  }
  const auto dropSuffix = [&](std::string_view suffix) {
    if (!family.ends_with(suffix)) return false;
    return family.resize(family.size() - suffix.size()), true;
  };
  // Italic goes first because it stands last: "arial bold italic" becomes "arial bold", then
  // "arial". The |= keeps a style that the caller has already asked for.
  style.isItalic |= dropSuffix(" italic");
  style.isBold |= dropSuffix(" bold");
  if (SharedFont font = installed(family, style)) return font;
  for (const auto& [wanted, alike] : familiesOfTheSameMeasures) {
    if (SharedFont font = wanted == family ? installed(alike, style) : nullptr) return font;
  }
  return defaultFont(style);
}

}  // namespace

SharedFont findFont(const Theme& theme, const std::string& name, int faceIndex, NamedBy origin) {
  const std::optional<int> index = tableIndexOf(lowerCase(name));
  if (!index) return byName(theme, name, {}, faceIndex, origin);
  // An entry of the table names its own style, so it gets none here. Without one, 1 to 3 become
  // styles of entry 0: "bold" with only Arial at 0 gives Arial in bold.
  if (const auto entry = theme.fontTable.find(*index); entry != theme.fontTable.end()) {
    return byName(theme, entry->second, {}, faceIndex, NamedBy::Author);
  }
  const Style style{*index == 1 || *index == 3, *index == 2 || *index == 3};
  const auto normal = theme.fontTable.find(0);
  return normal == theme.fontTable.end() ? defaultFont(style)
                                         : byName(theme, normal->second, style, faceIndex, NamedBy::Author);
}

SharedFont fontWith(char32_t character, const SharedFont& like) {
  const Style style{like->isBold, like->isItalic};
  // Null is what the cache holds when no font has the character. `like` must not be stored, as the
  // key says nothing of its family.
  const SharedFont font = cache().get(keyOf('c', style, std::to_string(character)), [&]() -> SharedFont {
    if (SharedFont usual = defaultFont(style); usual->glyphOf(character)) return usual;
    for (const std::string& family : platform::familiesWith(character)) {
      // A family that has the character only in its regular style is taken before the next family
      // is tried.
      for (const Style tried : {style, Style{}}) {
        if (SharedFont other = installed(family, tried); other && other->glyphOf(character)) return other;
      }
    }
    return nullptr;
  });
  return font ? font : like;
}

}  // namespace vizire
