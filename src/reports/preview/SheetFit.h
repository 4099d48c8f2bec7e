#pragma once
// A sheet prints on one page, its foot with it. Rows grow to hold a wrapped name; when that (or
// the foot) spills onto a page of its own, the table's empty rows give up their room, the lowest
// first, and then the body rows shrink toward the height of one line of text. Nothing drawn is
// cut by it: a row still grows to hold every line of its cells.
#include <vector>

#include "platform/print/Document.h"

namespace hyd {

// The document's last table; error 9 when it has none.
const print::Table& LastTable(const print::Document& doc);

// `padding`: the empty body rows of the document's last table, top to bottom; the body rows run
// from firstBody to lastBody.
void FitSheetOnOnePage(print::Document& doc, const std::vector<int>& padding, int firstBody, int lastBody);

// The same for a sheet of one table whose empty rows at its foot are the padding, every row
// below the first a body row. A sheet already on one page, or longer than a page before any of
// its rows grew, is left as it is.
void FitSheetOnOnePage(print::Document& doc);

}  // namespace hyd
