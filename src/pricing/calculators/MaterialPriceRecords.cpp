/*
 * Works out freight and price figures from cell texts and turns sheet rows into stored text and
 * back. WeightedFreight condenses several routes into the five freight figures that BuildUp takes
 * as inputs, and the readers of the sheet records cut with CutAll what the entry writers here
 * join. Missing cells of a short row count as 0 or as empty, and no state is kept between calls.
 */
#include "pricing/calculators/MaterialPriceRecords.h"

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "shared/Splitters.h"

namespace hyd::matcalc {

namespace {

// Every field between separators, an empty one after a closing separator included: the stored
// records are read whole, never cut off at a field limit.
std::vector<std::string> CutAll(std::string_view s, std::string_view sep1, std::string_view sep2) {
  // There is at least one field even for an empty text, so callers may use front() and size() - 1.
  // "a,b," gives "a", "b" and "".
  std::vector<std::string> fields;
  std::size_t start = 0, i = 0;
  while (i < s.size()) {
    std::size_t len = 0;
    if (s.substr(i, sep1.size()) == sep1) len = sep1.size();
    else if (!sep2.empty() && s.substr(i, sep2.size()) == sep2) len = sep2.size();
    if (len) {
      fields.emplace_back(s.substr(start, i - start));
      i += len;
      start = i;
    } else {
      ++i;
    }
  }
  fields.emplace_back(s.substr(start));
  return fields;
}

double Cell(const std::vector<std::string>& row, std::size_t i) { return i < row.size() ? vb::Val(row[i]) : 0; }

}  // namespace

// The extra 0.00001 lifts a half that binary arithmetic left just below: 1.2345 gives
// Int(1235.00001) / 1000 = 1.235. A tiny nonzero x such as 0.0001 shows as "0", not as empty.
std::string ThousandthsText(double x) { return x == 0 ? std::string() : vb::CStr(vb::RoundUp(x, 3, 0.50001)); }

std::string AdoptedText(double x) { return vb::CStr(vb::RoundUp(x, 3, 0.5)); }

// With price 100, rate 0.5, distance 20, two handlings at 3, other 4 and gross 1.1, freight is (10
// + 6 + 4) × 1.1 = 22. Loss at 2 % of 122 is 2.44 and storage at 2.5 % of 124.44 is 3.111.
// Packaging comes off last, so it lowers neither percentage.
BuildUpResult BuildUp(const BuildUpInputs& in) {
  BuildUpResult r;
  r.freight = (in.rate * in.distance + in.handling * in.handlings + in.other) * in.gross;
  r.priceFreight = r.freight + in.price;
  r.loss = r.priceFreight * in.lossRate / 100;
  r.store = (r.priceFreight + r.loss) * in.storeRate / 100;
  r.budget = r.priceFreight + r.loss + r.store - in.packaging;
  return r;
}

// Cells of a route, from column 1: 0 places, 1 tool, 2 rate, 3 distance, 4 fee, 5 handlings,
// 6 other, 7 increase, 8 weight.
FreightResult WeightedFreight(const std::vector<std::vector<std::string>>& routes) {
  double d = 0, n = 0, o = 0, a = 0, b = 0;
  for (const auto& row : routes) {
    const double r = Cell(row, 2), dist = Cell(row, 3), f = Cell(row, 4), count = Cell(row, 5);
    const double other = Cell(row, 6), p = Cell(row, 7), w = Cell(row, 8);
    d += w * dist;
    n += w * count;
    o += w * other;
    a += w * (r * dist + r * dist * p / 100);
    b += f * count * w;
  }
  FreightResult out;
  // Dividing by the weighted distance makes rate × distance return the weighted cost: rates 1 and
  // 2 over 10 and 20 with weights 0.6 and 0.4 give d = 14, a = 22 and rate 22 / 14. The weights
  // must add up to 1, since d, n and o are not divided by their sum.
  out.rate = d != 0 ? a / d : 0;
  out.distance = d;
  out.handling = n != 0 ? b / n : 0;
  out.handlings = n;
  out.other = o;
  return out;
}

double WeightedPrice(const std::vector<std::vector<std::string>>& sources) {
  double s = 0;
  for (const auto& row : sources) s += Cell(row, 1) * Cell(row, 2);
  return s;
}

std::string BuildUpEntry(const std::vector<std::string>& cells) {
  std::string entry;
  // Writes Cols fields whatever the row's length, so a full entry cuts into 22 fields, the last
  // empty, and stays clear of the short-entry case in BuildUpCells.
  for (int c = 0; c < bu::Cols; ++c) {
    if (c < static_cast<int>(cells.size())) entry += cells[c];
    entry += kDottedBar;
  }
  return entry;
}

std::vector<std::string> BuildUpCells(std::string_view entry) {
  std::vector<std::string> fields = CutAll(entry, kDottedBar, {});
  // An entry of fewer fields than the row has cells (an older or shortened one) keeps its closing
  // "┊" on its last field, as it was stored: read and stored again, it stays as it was.
  if (fields.size() >= 2 && fields.size() <= static_cast<std::size_t>(bu::Budget) + 1 && fields.back().empty()) {
    fields.pop_back();
    fields.back() += kDottedBar;
  }
  std::vector<std::string> cells(bu::Cols);
  for (int c = 0; c < bu::Budget && c < static_cast<int>(fields.size()); ++c) {
    std::string cell = text::Trim(fields[c]);
    // A short entry "a┊┊" arrives here as "a" and "┊"; the lone bar stands for an empty cell.
    cells[c] = cell == kDottedBar ? std::string() : std::move(cell);
  }
  if (fields.size() > static_cast<std::size_t>(bu::Budget)) {
    const double budget = vb::Val(fields[bu::Budget]);
    if (budget != 0) cells[bu::Budget] = vb::CStr(budget);
  }
  return cells;
}

std::string SelfProducedEntry(const std::vector<std::string>& firstTen, const std::vector<SelfProducedPair>& pairs) {
  std::string entry;
  for (int c = 0; c < sp::FirstPair; ++c) {
    if (c) entry += kComma;
    if (c < static_cast<int>(firstTen.size())) entry += firstTen[c];
  }
  // Below 10000 the pairs are left out of the entry. Str puts a blank before a positive code,
  // which Val skips on reading.
  const double quota = firstTen.size() > 1 ? vb::Val(firstTen[sp::Quota]) : 0;
  if (quota >= 10000)
    for (const SelfProducedPair& p : pairs) entry += "," + vb::Str(static_cast<double>(p.code)) + "," + p.consumption;
  return entry;
}

SelfProducedRecord ReadSelfProducedEntry(std::string_view entry) {
  const std::vector<std::string> fields = CutAll(entry, kComma, kFullWidthComma);
  SelfProducedRecord rec;
  rec.cells.resize(sp::FirstPair);
  // A stored but empty number cell comes back as "0", while one beyond the end of a short entry
  // stays empty.
  for (int c = 0; c < sp::FirstPair && c < static_cast<int>(fields.size()); ++c) {
    // The name and the unit stand as they are; every other cell is shown as its number.
    rec.cells[c] = (c == sp::Name || c == sp::Unit) ? fields[c] : vb::CStr(vb::Val(fields[c]));
  }
  for (std::size_t k = sp::FirstPair; k < fields.size(); k += 2) {
    const double code = vb::Val(fields[k]);
    if (code <= 0 || code > 2147483647.0) break;  // the end mark, or no code at all
    SelfProducedPair pair;
    pair.code = static_cast<long>(vb::Int(code));
    if (k + 1 < fields.size()) pair.consumption = text::Trim(fields[k + 1]);
    rec.pairs.push_back(std::move(pair));
  }
  return rec;
}

std::string SheetEntry(long code, const std::vector<std::vector<std::string>>& rows, const std::vector<int>& keyCells) {
  std::string cells;
  for (const auto& row : rows) {
    bool blank = true;
    for (int k : keyCells)
      if (k < static_cast<int>(row.size()) && !row[k].empty()) blank = false;
    if (blank) break;
    for (const std::string& cell : row) cells += "," + cell;
  }
  return cells.empty() ? std::string() : vb::StrTrim(static_cast<double>(code)) + cells;
}

SheetRecord ReadSheetEntry(std::string_view entry, int cellsPerRow) {
  SheetRecord rec;
  const std::vector<std::string> fields = CutAll(entry, kComma, kFullWidthComma);
  rec.code = vb::Val(fields.front());
  const std::size_t cells = fields.size() - 1;
  // Rounds up: 7 cells at 3 a row make 3 rows, the last with two empty cells. cellsPerRow must be
  // above 0; a code alone gives no rows.
  const std::size_t rows = cells / cellsPerRow + (cells % cellsPerRow ? 1 : 0);
  rec.rows.assign(rows, std::vector<std::string>(cellsPerRow));
  for (std::size_t i = 0; i < cells; ++i) rec.rows[i / cellsPerRow][i % cellsPerRow] = fields[i + 1];
  return rec;
}

std::string SchemeLine(long code, std::string_view name, const std::vector<std::string>& cells) {
  std::string line = vb::CStr(static_cast<double>(code)) + "," + std::string(name);
  for (const std::string& c : cells) line += "," + text::Trim(c);
  return line;
}

std::string SchemeNumberText(std::string_view field) {
  const double v = vb::Val(field);
  return v == 0 ? std::string() : vb::CStr(v);
}

}  // namespace hyd::matcalc
