// A PDF document of many pages, each the picture of a drawing surface when it was added.
#pragma once

#include "surface/draw_area.h"

namespace vizire {

class MultiPagePdf : public Root {
 public:
  void addPage(const DrawArea& page);
  Bytes outPDF2() const;
  int outPDF(std::string pathname) const;

 private:
  std::vector<Page> pages_;
};

}  // namespace vizire
