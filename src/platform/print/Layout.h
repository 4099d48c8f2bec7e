#pragma once
// Lays a document out into pages, measuring text through the document's host, so the same
// document and metrics always give the same pages.
//
// Text lines flow from the top margin; a line whose single piece is wider than the space
// between the margins wraps. Tables start at the left margin below the text so far; a column
// without a width shares out what the set widths leave, a row without a height is as tall as its
// tallest wrapped cell, a height of 0 hides the row. A row that does not fit below the rows
// already on a page moves to the next page (the header rows are not repeated).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print/Page.h"

namespace ui {
class Host;
}

namespace print {

class Document;

std::vector<Page> Paginate(const Document& document);
// The number of pages Paginate gives, without placing the tables' cells.
int PageCount(const Document& document);

// The same pages, each laid out when it is first asked for: a preview shows one page of many.
// Made, it has measured every row and knows where each page breaks (the count and the frames of
// the pages, with their flowing text); a page's table cells are placed on its first At. It works
// on a copy of the document, which shares the content until the document changes, so the pages
// stay those of the document as it was. The layout is kept with the document until the document
// changes: another Pagination of it (a sheet's fit on one page, then the preview of the sheet)
// shares the same pages, placed once.
class Pagination {
 public:
  explicit Pagination(const Document& document);
  ~Pagination();
  Pagination(const Pagination&);
  Pagination& operator=(const Pagination&);
  Pagination(Pagination&&) noexcept;
  Pagination& operator=(Pagination&&) noexcept;

  int Count() const;
  // Page `index` (from 0) with its size and texts; its table cells only once At has placed them.
  const Page& Frame(int index) const;
  // Page `index` (from 0) complete, kept for the next call.
  const Page& At(int index);

 private:
  struct Plans;
  std::shared_ptr<Plans> plans_;
};

// The lines of text (CR LF, CR and LF break lines) wrapped character by character to width
// twips; a character wider than width still gets a line of its own. `measured` is the width of a
// text of one line where the caller has measured it already (a long remark is long to shape).
std::vector<std::string> WrapText(ui::Host& host, const ui::FontSpec& font, std::string_view text,
                                  double width, std::optional<double> measured = std::nullopt);

}  // namespace print
