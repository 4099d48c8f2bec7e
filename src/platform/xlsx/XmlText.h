#pragma once
// The text of a workbook's XML: escaped texts, attributes and formulas, numbers, cell names.
#include <cstddef>
#include <string>
#include <string_view>

namespace xlsx::detail {

// Text content: entities, and the spreadsheet's own _xHHHH_ escape for the control characters XML
// 1.0 cannot hold, a carriage return (which a reader would turn into a line feed) and an
// "_xHHHH_" in the text itself.
void AppendText(std::string& out, std::string_view s);
// An attribute's value: as text, with quotes, tabs and line feeds escaped too.
void AppendAttribute(std::string& out, std::string_view s);
// A defined name's reference: entities only.
void AppendFormula(std::string& out, std::string_view s);
void AppendInt(std::string& out, long long v);
// A number as its shortest text that reads back as the same double ("0.07", "1e+20").
void AppendNumber(std::string& out, double v);

// A literal, its length known.
template <std::size_t N>
void Put(std::string& out, const char (&literal)[N]) {
  out.append(literal, N - 1);
}

// "A", "B" … "XFD"; "A1".
std::string ColumnName(int col);
std::string CellName(int row, int col);

}  // namespace xlsx::detail
