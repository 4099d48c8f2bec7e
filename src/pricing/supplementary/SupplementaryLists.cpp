#include "pricing/supplementary/SupplementaryLists.h"

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "quota/FieldNumbers.h"
#include "quota/LineTable.h"
#include "quota/ResourceTables.h"
#include "shared/Splitters.h"

namespace hyd::supplementary {

std::string PriceText(double price) { return price == 0 ? std::string() : vb::CStr(price); }

void SetResourceRow(grid::Grid& list, int r, bool machine, std::string_view name, long code, std::string_view unit,
                    std::string_view price) {
  list.SetTextMatrix(r, 0, name);
  list.SetTextMatrix(r, 1, std::to_string(code));
  if (!machine) list.SetTextMatrix(r, 2, unit);
  list.SetTextMatrix(r, machine ? 2 : 3, price);
}

void EmptyRow(grid::Grid& g, int r, int lastCol) {
  for (int c = 0; c <= lastCol; ++c) g.SetTextMatrix(r, c, "");
}

void EmptyColumn(grid::Grid& g, int c) {
  for (int r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, c, "");
}

void SortKeepingEmptyRow(grid::Grid& list) {
  if (list.Rows() <= list.FixedRows()) return;
  list.SetRows(list.Rows() - 1);
  if (list.Rows() > list.FixedRows() + 1)
    list.Sort(grid::kSortGenericAscending, list.FixedRows(), list.Rows() - 1, 1, list.Cols() - 1);
  list.SetRows(list.Rows() + 1);
}

void RemoveListRow(grid::Grid& list, int r) {
  EmptyRow(list, r, list.Cols() - 1);
  list.RemoveItem(r);
  SortKeepingEmptyRow(list);
}

std::vector<std::string> LinesWithout(const std::vector<std::string>& lines, double key, int width) {
  std::vector<std::string> kept;
  for (const std::string& line : lines)
    if (LineTable::LeadingNumber(line, width) != key) kept.push_back(line);
  return kept;
}

std::vector<std::string> LinesReplacing(const std::vector<std::string>& lines, double key, int width,
                                        const std::string& line) {
  std::vector<std::string> out;
  for (const std::string& old : lines) out.push_back(LineTable::LeadingNumber(old, width) == key ? line : old);
  return out;
}

std::string NoteLine(std::string_view number, std::string_view note) {
  std::string line(number);
  const long length = text::Len(line);
  if (length < 8) line += text::Space(8 - length);
  return line + std::string(note);
}

std::vector<std::string> LinesWithNote(const std::vector<std::string>& lines, std::string_view number,
                                       std::string_view note) {
  const double n = vb::Val(number);
  const std::string added = NoteLine(number, note);
  std::vector<std::string> out;
  bool replaced = false;
  for (const std::string& line : lines) {
    if (text::Trim(line).empty()) continue;
    if (LineTable::LeadingNumber(line, 7) == n) {
      out.push_back(added);
      replaced = true;
    } else {
      out.push_back(line);
    }
  }
  if (!replaced) out.push_back(added);
  return out;
}

void DefineSupplementary(ResourceTables& t, long c, std::string_view name, std::string_view unit, double price) {
  t.ResourceCodes[c] = static_cast<int16_t>(c);
  t.ResourceName[c] = std::string(name);
  t.ResourceUnit[c] = std::string(unit);
  t.ResourceLimitPrice[c] = price;
  t.ResourceSupplementMark[c] = -1;
}

std::vector<EnterpriseResource> ReadEnterpriseResources(const std::vector<std::string>& lines,
                                                        std::string_view province) {
  std::vector<EnterpriseResource> out;
  const std::string title = text::Trim(province);
  for (const std::string& whole : lines) {
    if (text::Trim(whole).empty()) continue;  // a blank line is no end of the list
    const double leading = LineTable::LeadingNumber(whole);
    std::string line = whole, machine;
    const long bar = text::InStr(line, "┊");
    if (leading >= 1000 && bar > 0) {
      machine = text::Mid(line, bar + 1);
      line = text::Left(line, bar - 1);
    }
    const std::vector<std::string> f = SplitRecord(line, Splitter::QuotaRecord);
    const double c = FieldNumber(FieldOf(f, 1));
    if (c > 0 && c < 2500) {
      out.push_back({vb::CStr(c), text::Trim(FieldOf(f, 2)), text::Trim(FieldOf(f, 3)),
                     vb::CStr(FieldNumber(FieldOf(f, 4))), text::Trim(machine).empty() ? "" : machine});
    }
    if (leading == 0 && text::Trim(whole) != title) break;
  }
  return out;
}

}  // namespace hyd::supplementary
