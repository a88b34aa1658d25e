// Installed fonts, through GDI.
#include <windows.h>

#include <set>

#include "automation/text.h"
#include "core/platform.h"

namespace vizire::platform {
namespace {

// Tried first for a missing character: they have many, and suit the default font.
const Texts broadFamilies = {"Segoe UI",   "Segoe UI Symbol", "Microsoft YaHei",  "Yu Gothic",      "Malgun Gothic",
                             "Nirmala UI", "DejaVu Sans",     "Noto Sans CJK SC", "Segoe UI Emoji", "SimSun-ExtB"};

// Owns a memory device context and the one font selected into it. Copying is barred because two
// copies would delete the same handles.
class DeviceContext {
 public:
  DeviceContext() = default;
  DeviceContext(const DeviceContext&) = delete;
  ~DeviceContext() {
    // GDI does not delete a font that a device context has selected, so the context goes first.
    // For the same reason, select puts the new font in place before it deletes the old one.
    DeleteDC(handle_);
    if (font_) DeleteObject(font_);
  }
  operator HDC() const { return handle_; }

  // False where GDI puts another family in its place.
  bool select(const std::wstring& family, bool bold, bool italic) {
    // LF_FACESIZE is 32 and counts the terminating null, so a name of 31 units passes and one of
    // 32 does not.
    if (family.empty() || family.size() >= LF_FACESIZE) return false;
    const HFONT font =
        CreateFontW(-64, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, FALSE, FALSE, DEFAULT_CHARSET, OUT_OUTLINE_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, family.c_str());
    if (!font) return false;
    SelectObject(handle_, font);
    if (font_) DeleteObject(font_);
    font_ = font;
    // CreateFontW succeeds even for a name that no font has, so the test is the name of the face
    // that GDI really selected, compared without regard to case.
    wchar_t selected[LF_FACESIZE] = {};
    GetTextFaceW(handle_, LF_FACESIZE, selected);
    return CompareStringOrdinal(selected, -1, family.c_str(), -1, TRUE) == CSTR_EQUAL;
  }

 private:
  HDC handle_ = CreateCompatibleDC(nullptr);
  HFONT font_ = nullptr;
};

// An exception must not unwind through GDI, which makes this call, so running out of memory ends
// the enumeration and leaves the families found so far.
int CALLBACK addFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM families) try {
  if (!(type & RASTER_FONTTYPE) && font->lfFaceName[0] != L'@' && font->lfCharSet != SYMBOL_CHARSET) {
    reinterpret_cast<std::set<std::wstring>*>(families)->insert(font->lfFaceName);
  }
  return TRUE;
} catch (const std::bad_alloc&) {
  return FALSE;
}

std::set<std::wstring> outlineFamilies(HDC context) {
  std::set<std::wstring> families;
  // The empty face name asks for all families and DEFAULT_CHARSET for all character sets. A family
  // can thus come once for each set it supports, and std::set keeps one.
  LOGFONTW all{.lfCharSet = DEFAULT_CHARSET};
  EnumFontFamiliesExW(context, &all, addFamily, reinterpret_cast<LPARAM>(&families), 0);
  return families;
}

}  // namespace

std::optional<FontFile> installedFont(const std::string& family, bool bold, bool italic) {
  constexpr DWORD wholeCollection = 0x66637474;  // "ttcf"
  DeviceContext context;
  if (!context.select(automation::widen(family), bold, italic)) return std::nullopt;
  // Of a collection, the face's data run from its header to the end of the file.
  const DWORD faceSize = GetFontData(context, 0, 0, nullptr, 0),
              collectionSize = GetFontData(context, wholeCollection, 0, nullptr, 0);
  if (faceSize == GDI_ERROR) return std::nullopt;
  const bool isCollection = collectionSize != GDI_ERROR && collectionSize >= faceSize;
  // A collection of 10000 bytes whose face data count 9900 gives the offset 100, where the face's
  // header starts. The size test above keeps this subtraction from wrapping.
  FontFile file{Bytes(isCollection ? collectionSize : faceSize), isCollection ? collectionSize - faceSize : 0};
  if (GetFontData(context, isCollection ? wholeCollection : 0, 0, file.bytes.data(),
                  static_cast<DWORD>(file.bytes.size())) == GDI_ERROR)
    return std::nullopt;
  return file;
}

// Gives the first of broadFamilies that has the character, alone, or else up to three installed
// families in the sorted order of the set, or none.
Texts familiesWith(char32_t character) {
  // GDI cannot say which fonts have a character beyond the basic plane.
  if (character > 0xFFFF) return broadFamilies;
  DeviceContext context;
  const auto has = [&](const std::wstring& family) {
    const auto unit = static_cast<wchar_t>(character);
    WORD glyph = 0xFFFF;
    // Selecting comes first, or the glyph would be looked up in a substitute font. Glyph 0 is the
    // one a font shows for characters it lacks, so it counts as absent too.
    return context.select(family, false, false) &&
           GetGlyphIndicesW(context, &unit, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 && glyph != 0xFFFF &&
           glyph != 0;
  };
  for (const std::string& family : broadFamilies) {
    if (has(automation::widen(family))) return {family};
  }
  Texts families;
  for (const std::wstring& family : outlineFamilies(context)) {
    if (families.size() < 3 && has(family)) families.push_back(automation::narrow(family));
  }
  return families;
}

std::string fontFolder() {
  wchar_t folder[MAX_PATH] = {};
  GetSystemWindowsDirectoryW(folder, MAX_PATH);
  return automation::narrow(folder) + "\\Fonts";
}

}  // namespace vizire::platform
