#include "core/files.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/limits.h"
#include "core/strings.h"

namespace vizire {
namespace {

namespace fs = std::filesystem;

// Empty for a name that the system would cut short or could not spell.
fs::path pathOf(std::string_view name) {
  std::string valid;
  while (!name.empty()) appendCharacter(valid, takeCharacter(name));
  if (valid.find('\0') != std::string::npos) return {};
  return std::u8string(valid.begin(), valid.end());
}

std::optional<Bytes> read(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > limits::fileSize) return std::nullopt;
  Bytes content(static_cast<std::size_t>(size));
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

// Other threads and processes may be writing the same file.
std::string draftSuffix() {
  static std::atomic<unsigned> drafts;
  return "." + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() % 1'000'000'000'000) + "-" +
         std::to_string(++drafts);
}

}  // namespace

std::optional<Bytes> readFile(const std::string& name, std::string_view searchPath) {
  const fs::path path = pathOf(name);
  if (path.is_relative()) {
    for (const std::string_view folder : split(searchPath, ';')) {
      if (auto content = read(pathOf(folder) / path)) return content;
    }
  }
  return read(path);
}

bool writeFile(const std::string& name, const Bytes& content) {
  const fs::path path = pathOf(name);
  if (!path.has_filename()) return false;
  const fs::path draft = path.parent_path() / ("~draft" + draftSuffix());
  std::ofstream file(draft, std::ios::binary);
  file.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
  file.close();
  std::error_code error;
  if (file) fs::rename(draft, path, error);
  if (file && !error) return true;
  fs::remove(draft, error);
  return false;
}

std::string extensionOf(std::string_view name) {
  const std::size_t point = name.find_last_of("./\\");
  return point != std::string_view::npos && name[point] == '.' ? lowerCase(name.substr(point + 1)) : "";
}

}  // namespace vizire
