/*
 * Gathers page pictures and writes them as one PDF on demand, leaving them in place for further
 * output.
 */
#include "document/multi_page_pdf.h"

#include "core/files.h"
#include "core/limits.h"

namespace vizire {

void MultiPagePdf::addPage(const DrawArea& page) {
  require(pages_.size() < limits::tableCells, "the document has too many pages");
  pages_.push_back({page.picture(), {}});
}

Bytes MultiPagePdf::outPDF2() const {
  require(!pages_.empty(), "the document has no page");
  return writePdf(pages_);
}

int MultiPagePdf::outPDF(std::string pathname) const {
  // Tested first because outPDF2 requires a page.
  return !pages_.empty() && writeFile(pathname, outPDF2()) ? 1 : 0;
}

}  // namespace vizire
