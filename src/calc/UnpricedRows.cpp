#include "calc/UnpricedRows.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "calc/CalcCells.h"
#include "platform/text/Str.h"
#include "quota/ResourceKinds.h"
#include "platform/vb/Digits.h"
#include "platform/vb/Numbers.h"
#include "shared/WorksheetColumns.h"

namespace hyd::calc {
namespace {

constexpr const char* kCrLf = "\r\n";
// The message box lists the first rows only, so that it stays on the screen; the report has all.
constexpr std::size_t kRowsInMessage = 10;
constexpr const char* kUnsetClassesConsequence = "未设费率，其定额行的措施费、间接费按零计算：";

std::string CodesText(const std::vector<int>& codes, const ResourceTables& tables) {
  std::string text;
  for (int c : codes) {
    if (!text.empty()) text += "、";
    text += std::to_string(c);
    const std::string name = ResourceTables::IsCode(c) ? text::Trim(tables.ResourceName[c]) : std::string();
    if (!name.empty()) text += " " + name;
  }
  return text;
}

void Add(std::string& reason, const std::string& part) {
  if (!reason.empty()) reason += "；";
  reason += part;
}

void AppendNumber(std::string& text, std::size_t n) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  text.append(digits, static_cast<std::size_t>(end - digits));
}

std::string RowText(const grid::Grid& sheet, const UnpricedRow& row) {
  const UnpricedRowTexts texts = TextsOf(sheet, row);
  std::string text(texts.name);
  text.append("  第");
  AppendNumber(text, static_cast<std::size_t>(row.row));
  text.append("行  定额");
  text.append(texts.quotaNumber);
  text.append("：");
  text += row.reason.Text();
  return text;
}

// The digits of a count or a row number at most.
constexpr std::size_t kNumberRoom = 20;

}  // namespace

UnpricedRowTexts TextsOf(const grid::Grid& sheet, const UnpricedRow& row) {
  namespace col = worksheet_columns;
  // Both texts of the row at once where the grid has their columns.
  if (sheet.Cols() > std::max<int>(col::Name, col::QuotaNumber)) {
    const grid::RowTextsView texts = sheet.RowTexts(row.at);
    const auto text = [&texts](int c) {
      return static_cast<std::size_t>(c) < texts.size() ? std::string_view(texts[static_cast<std::size_t>(c)]) : std::string_view();
    };
    return {TrimmedView(text(col::Name)), TrimmedView(text(col::QuotaNumber))};
  }
  return {TrimmedView(sheet.TextMatrix(row.at, col::Name)), TrimmedView(sheet.TextMatrix(row.at, col::QuotaNumber))};
}

std::string UnpricedReason(const UnpricedResources& unpriced, bool adjusted, const ResourceTables& tables) {
  std::string reason;
  if (unpriced.noResources)
    Add(reason, adjusted ? "调整后的定额组成中没有工料机" : "定额库中没有该定额的工料机数据");
  std::vector<int> concrete, mortar;
  for (int c : unpriced.placeholders) (quota::IsConcretePlaceholder(c) ? concrete : mortar).push_back(c);
  if (!concrete.empty()) Add(reason, "未选混凝土配合比（" + CodesText(concrete, tables) + "）");
  if (!mortar.empty()) Add(reason, "未选砂浆配合比（" + CodesText(mortar, tables) + "）");
  if (!unpriced.zeroPriced.empty()) Add(reason, "预算单价为零（" + CodesText(unpriced.zeroPriced, tables) + "）");
  if (unpriced.noFeeClass) Add(reason, "未设费率号（按不计综合费率计算）");
  return reason;
}

namespace {

// Copies a literal to out, in moves of its known length.
template <std::size_t N>
char* Put(char* out, const char (&s)[N]) {
  std::memcpy(out, s, N - 1);
  return out + (N - 1);
}

// n bytes (a word's size to twice it) copied as two words that may overlap.
template <class Word>
void CopyAsTwoWords(char* out, const char* in, std::size_t n) {
  Word head = 0, tail = 0;
  std::memcpy(&head, in, sizeof head);
  std::memcpy(&tail, in + n - sizeof tail, sizeof tail);
  std::memcpy(out, &head, sizeof head);
  std::memcpy(out + n - sizeof tail, &tail, sizeof tail);
}

// Copies s to out; the short texts of a line (a name, a quota number, a reason) in a few moves
// of words instead of a call.
inline char* PutText(char* out, std::string_view s) {
  const char* in = s.data();
  const std::size_t n = s.size();
  if (n > 16) std::memcpy(out, in, n);
  else if (n >= 8) CopyAsTwoWords<uint64_t>(out, in, n);
  else if (n >= 4) CopyAsTwoWords<uint32_t>(out, in, n);
  else
    for (std::size_t i = 0; i < n; ++i) out[i] = in[i];
  return out + n;
}

// The decimal digits of n, written from the last two at a time: a list of every row writes two
// numbers a line, mostly of five digits or so.
char* PutNumber(char* out, std::size_t n) {
  if (n > 0xFFFFFFFFu) return std::to_chars(out, out + kNumberRoom, n).ptr;
  auto v = static_cast<uint32_t>(n);
  const int digits = v < 10 ? 1 : v < 100 ? 2 : v < 1000 ? 3 : v < 10000 ? 4 : v < 100000 ? 5 : v < 1000000 ? 6
                     : v < 10000000 ? 7 : v < 100000000 ? 8 : v < 1000000000 ? 9 : 10;
  char* const end = out + digits;
  vb::DigitsBefore(v, end);
  return end;
}

}  // namespace

std::string UnpricedRowsSection(const std::vector<UnpricedRow>& rows, const grid::Grid& sheet, std::size_t limit) {
  if (rows.empty()) return {};
  const std::size_t listed = std::min(rows.size(), limit);
  static constexpr char kLead[] = "\r\n  ", kAfterNumber[] = "、", kBeforeRow[] = "  第", kBeforeQuota[] = "行  定额",
                        kBeforeReason[] = "：", kHead[] = " 二）、计价不全的行（所列工料机按零计算，其费用未计入）：";
  constexpr std::size_t kFixed =
      sizeof kLead + sizeof kAfterNumber + sizeof kBeforeRow + sizeof kBeforeQuota + sizeof kBeforeReason + 2 * kNumberRoom;
  // Written straight into a room left unfilled, each row's texts read once as its line is
  // written: a run whose every row is listed writes tens of thousands of lines. The room is made
  // for lines of a usual length and grows, twice as large, on a line that would not fit.
  constexpr std::size_t kUsualLine = kFixed + 64;
  std::size_t size = sizeof kHead + listed * kUsualLine;
  std::unique_ptr<char[]> room = std::make_unique_for_overwrite<char[]>(size);
  char* out = Put(room.get(), kHead);
  vb::DecimalCounter line;  // the line numbers 1, 2, 3, …
  for (std::size_t i = 0; i < listed; ++i) {
    const UnpricedRow& row = rows[i];
    const UnpricedRowTexts texts = TextsOf(sheet, row);
    const std::string& reason = row.reason.Text();
    const std::size_t used = static_cast<std::size_t>(out - room.get());
    const std::size_t need = texts.name.size() + texts.quotaNumber.size() + reason.size() + kFixed;
    if (used + need > size) {
      size = std::max(2 * size, used + need);
      std::unique_ptr<char[]> larger = std::make_unique_for_overwrite<char[]>(size);
      std::memcpy(larger.get(), room.get(), used);
      room = std::move(larger);
      out = room.get() + used;
    }
    out = Put(out, kLead);
    out = PutText(out, line.Next());
    out = Put(out, kAfterNumber);
    out = PutText(out, texts.name);
    out = Put(out, kBeforeRow);
    out = PutNumber(out, static_cast<std::size_t>(row.row));
    out = Put(out, kBeforeQuota);
    out = PutText(out, texts.quotaNumber);
    out = Put(out, kBeforeReason);
    out = PutText(out, reason);
  }
  std::string text(room.get(), static_cast<std::size_t>(out - room.get()));
  if (listed < rows.size()) {
    text += kCrLf;
    text += "  ……共" + std::to_string(rows.size()) + "行，各行详见“计算信息”";
  }
  return text;
}

bool UnpricedRowsSectionKept::Holds(const std::vector<UnpricedRow>& rows, const Rows& known) const {
  if (known.takenFrom == 0 || known.takenFrom != version_ || rows.size() != rows_.size() || rows.empty()) return false;
  const UnpricedRow* now = rows.data();
  const UnpricedRow* was = rows_.data();
  const RowNumbers* numbers = known.numbers.data();
  const std::size_t count = rows.size(), rowsKnown = known.numbers.size();
  // Each row where it stood in that run (no row put in, taken out or moved), or as `from` says.
  const bool inPlace = known.from.empty();
  for (std::size_t i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(now[i].at);
    if (now[i].row != was[i].row || at >= rowsKnown || !numbers[at].unchanged) return false;
    if (inPlace ? now[i].at != was[i].at : at >= known.from.size() || known.from[at] != was[i].at) return false;
    // Rows that lack the same share one text: compared once for a run of them.
    if (i > 0 && now[i].reason.SharedWith(now[i - 1].reason) && was[i].reason.SharedWith(was[i - 1].reason)) continue;
    if (now[i].reason.Text() != was[i].reason.Text()) return false;
  }
  return true;
}

const std::string& UnpricedRowsSectionKept::Section(const std::vector<UnpricedRow>& rows, const grid::Grid& sheet,
                                                    const Rows& known) {
  const bool holds = Holds(rows, known);
  if (!holds) text_ = UnpricedRowsSection(rows, sheet);
  version_ = known.version;
  // Rows that hold, where they stood, are the kept ones (each reason the same text, whichever
  // copy of it): only rows written anew or moved are taken.
  if (!holds || !known.from.empty()) rows_ = rows;
  return text_;
}

std::string UnpricedRowsMessage(const std::vector<UnpricedRow>& rows, const grid::Grid& sheet,
                                std::size_t otherProblemRows, const std::vector<std::string>& unsetFeeClasses) {
  std::string text;
  if (!rows.empty()) {
    text = "计算完成，但有" + std::to_string(rows.size()) + "行定额计价不全，所列工料机按零计算，其费用未计入造价：" +
           kCrLf;
    for (std::size_t i = 0; i < rows.size() && i < kRowsInMessage; ++i) text += std::string(kCrLf) + "  " + RowText(sheet, rows[i]);
    if (rows.size() > kRowsInMessage) text += std::string(kCrLf) + "  ……共" + std::to_string(rows.size()) + "行";
    text += std::string(kCrLf) + kCrLf + "请选择配合比、输入预算单价、设置费率号或检查定额后再计算。";
    if (otherProblemRows > 0)
      text += std::string(kCrLf) + "另有" + std::to_string(otherProblemRows) + "行未能按要求计算。";
    text += std::string(kCrLf) + "各行详见“计算信息”。";
  } else if (otherProblemRows > 0) {
    text = "计算完成，但有" + std::to_string(otherProblemRows) + "行未能按要求计算，详见“计算信息”。";
  }
  if (!unsetFeeClasses.empty()) {
    if (!text.empty()) text += std::string(kCrLf) + kCrLf;
    text += (text.empty() ? "计算完成，但有" : "另有") + std::to_string(unsetFeeClasses.size()) + "个费率号" +
            kUnsetClassesConsequence;
    for (const std::string& line : unsetFeeClasses) text += std::string(kCrLf) + "  " + line;
    text += std::string(kCrLf) + kCrLf + "请在“费率计算”中选用费率标准或输入费率后再计算。";
  }
  return text;
}

std::string UnsetFeeClassesSection(const std::vector<std::string>& unsetFeeClasses) {
  if (unsetFeeClasses.empty()) return {};
  std::string text = std::string(kCrLf) + " 四）、未设费率的费率号（其定额行的措施费、间接费按零计算）：";
  std::size_t n = 1;
  for (const std::string& line : unsetFeeClasses) text += std::string(kCrLf) + "  " + std::to_string(n++) + "、" + line;
  return text;
}

std::string DefaultLabourPricesText(const ResourceTables& tables) {
  std::string names;
  for (long c = 1; c <= ResourceTables::kLastDefaultedLabour; ++c) {
    if (!tables.IsInUse(c) || tables.ResourceBudgetPrice[c] != ResourceTables::kDefaultLabourPrice) continue;
    if (!names.empty()) names += "、";
    const std::string name = text::Trim(tables.ResourceName[c]);
    names += name.empty() ? std::to_string(c) : name;
    if (tables.ResourceLimitPrice[c] != 0) names += "（限价" + vb::StrTrim(tables.ResourceLimitPrice[c]) + "元）";
  }
  if (names.empty()) return {};
  return names + "的预算单价是程序默认的" + vb::StrTrim(ResourceTables::kDefaultLabourPrice) +
         "元，不是输入的单价；请在“预算单价”中输入，或点“参考价”。";
}

}  // namespace hyd::calc
