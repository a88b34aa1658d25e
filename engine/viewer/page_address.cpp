/*
 * Builds the address under which a page requests its viewer's image, and splits queries into names
 * and values. pageAddress reads the query through parametersOf, drops the viewer's old request
 * parameters, appends the new ones and encodes them all afresh behind a script path that sitePath
 * has checked.
 */
#include "viewer/page_address.h"

#include "core/strings.h"

namespace vizire {
namespace {

int hexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  // Setting bit 0x20 turns a capital into its small letter: 'B' (0x42) becomes 'b' (0x62) and
  // gives 11.
  if ((digit | 0x20) >= 'a' && (digit | 0x20) <= 'f') return (digit | 0x20) - 'a' + 10;
  return -1;
}

std::string decoded(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      plain += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      // "%2F" gives 2 << 4 | 15 = 47, a slash. A broken escape such as "%4" is kept as it stands.
      plain += static_cast<char>(hexValue(text[i + 1]) << 4 | hexValue(text[i + 2]));
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

bool isViewerParameter(std::string_view name) {
  return name == "ztDirectStream" || name == "ztPartialUpdate" || name == "ztAttachment" ||
         name.ends_with("_JsChartViewerState");
}

// A path that begins with one slash, with every byte beyond letters, digits, "-._~/" and escapes escaped.
std::string sitePath(std::string_view scriptName) {
  // A browser takes what follows two leading slashes as a host name.
  if (!scriptName.starts_with('/') || scriptName.starts_with("//")) return "";
  std::string path;
  for (std::size_t i = 0; i < scriptName.size(); ++i) {
    const char byte = scriptName[i];
    // A whole escape keeps its percent sign, or "%20" would turn into "%2520".
    const bool isEscape = byte == '%' && i + 2 < scriptName.size() && hexValue(scriptName[i + 1]) >= 0 &&
                          hexValue(scriptName[i + 2]) >= 0;
    path += byte == '/' || isEscape ? std::string(1, byte) : escapedForUrl(std::string_view(&byte, 1));
  }
  return path;
}

}  // namespace

UrlParameters parametersOf(std::string_view query) {
  UrlParameters parameters;
  for (std::size_t start = 0; start <= query.size();) {
    std::size_t end = query.find('&', start);
    if (end == std::string_view::npos) end = query.size();
    const std::string_view piece = query.substr(start, end - start);
    if (!piece.empty()) {
      // Splits at the first equals sign: "a=b=c" gives "a" and "b=c", and a bare "a" gets an empty
      // value.
      const std::size_t equals = piece.find('=');
      parameters.emplace_back(decoded(piece.substr(0, equals)),
                              equals == std::string_view::npos ? "" : decoded(piece.substr(equals + 1)));
    }
    start = end + 1;
  }
  return parameters;
}

std::string pageAddress(std::string_view scriptName, std::string_view query, const UrlParameters& added) {
  std::string parameters;
  const auto add = [&](const std::string& name, const std::string& value) {
    parameters += (parameters.empty() ? "" : "&") + escapedForUrl(name) + "=" + escapedForUrl(value);
  };
  for (const auto& [name, value] : parametersOf(query)) {
    if (!isViewerParameter(name)) add(name, value);
  }
  for (const auto& [name, value] : added) add(name, value);
  return sitePath(scriptName) + "?" + parameters;
}

}  // namespace vizire
