#pragma once

#include "core/numbers.h"
#include "core/strings.h"

namespace vizire {

// A JSON value, as text. A gap is null.
class Json {
 public:
  Json(double number) : text_(std::isfinite(number) ? numberText(number) : "null") {}
  Json(int number) : text_(std::to_string(number)) {}
  Json(bool truth) : text_(truth ? "true" : "false") {}
  Json(const std::string& text) : text_(quotedForJson(text)) {}
  Json(const char* text) : text_(quotedForJson(text)) {}
  template <class Element>
  Json(const std::vector<Element>& elements) : Json(array()) {
    for (const Element& element : elements) append(element);
  }

  static Json array() { return {'[', ']'}; }
  static Json object() { return {'{', '}'}; }

  Json& append(const Json& element) { return add(element.text_); }
  Json& set(std::string_view key, const Json& value) { return add(quotedForJson(key) + ":" + value.text_); }

  const std::string& text() const { return text_; }

 private:
  Json(char open, char close) : text_{open, close} {}

  Json& add(const std::string& item) {
    const char close = text_.back();
    text_.pop_back();
    if (text_.size() > 1) text_ += ',';
    (text_ += item) += close;
    return *this;
  }

  std::string text_;
};

}  // namespace vizire
