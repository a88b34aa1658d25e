#include "support/engine_support.h"

Value ask(const std::string& name, const List& values) { return requestTable().answer(name, values); }

std::string errorOf(const std::function<void()>& action) {
  try {
    action();
    return {};
  } catch (const Error& error) {
    return error.what();
  }
}

Series numbersOf(const Value& list) {
  Series numbers;
  for (size_t i = 0; i < list.list().size(); ++i) numbers.push_back(list.list().at(i).number());
  return numbers;
}

Value Handle::operator()(const std::string& request, List values) const {
  values.insert(values.begin(), value);
  return ask(request, values);
}

Pixels pixelsOfBmp(const Bytes& file) {
  const auto field = [&](std::size_t at) {
    return static_cast<int>(file.at(at) | file.at(at + 1) << 8 | file.at(at + 2) << 16 | file.at(at + 3) << 24);
  };
  Pixels pixels{field(18), field(22)};
  const int rowSize = (pixels.width * 3 + 3) / 4 * 4;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const std::size_t at = field(10) + static_cast<std::size_t>(pixels.height - 1 - y) * rowSize + 3 * x;
      pixels.colors.push_back(file.at(at) | file.at(at + 1) << 8 | file.at(at + 2) << 16);
    }
  }
  return pixels;
}
