/*
 * Turns the bytes of an import file into decoded lines, the lines into fields, and for format 2
 * the fields into Format2Row records, all without touching the worksheet. The format 1 loop of the
 * caller uses the same splitting, refusal and quantity helpers line by line. QuantityFieldSettled
 * has to look at the whole file first, because its answer decides how ReadQuantity judges a short
 * quantity on any line. Lines that are refused travel as UnreadLine with a reason and end up in
 * the text of ImportSummary.
 */
#include "project/workspace/BoqImportFile.h"

#include <exception>
#include <initializer_list>

#include "platform/sys/Paths.h"
#include "platform/text/Gb18030.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "shared/NumberEntry.h"
#include "shared/Splitters.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::workspace {

namespace {

// Pure ASCII gives false as well and is then decoded as GB18030, which yields the same text
// because ASCII is part of it.
bool ValidUtf8WithWideCharacters(std::string_view s) {
  bool wide = false;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length of the sequence; 0 marks a continuation byte in lead position
    // or a byte from 0xF8 up.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    // 0xC0 and 0xC1 pass the length test as two-byte leads but could only encode ASCII in overlong
    // form, which UTF-8 forbids.
    if (c >= 0x80 && c < 0xC2) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    if (n > 1) wide = true;
    i += n;
  }
  return wide;
}

// A quantity of 0 becomes an empty cell, so a missing quantity and a written 0 look alike in the
// row.
std::string NumberText(double value) { return value == 0 ? std::string() : worksheet::DecimalText(value); }

bool IsComma(std::string_view trimmed) { return trimmed == "," || trimmed == "，"; }

constexpr std::string_view kFullWidthComma = "，";
// What a separator inside quotes stands for while the line is cut; neither occurs in a text file.
constexpr char kQuotedComma = '\x1F', kQuotedWideComma = '\x1E';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool AllDigits(std::string_view s) {
  for (char c : s)
    if (!IsDigit(c)) return false;
  return !s.empty();
}

// "1", "-12" or "999": the part of a number before its first digit-group comma.
bool IsLeadingGroup(std::string_view s) {
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  return !s.empty() && s.size() <= 3 && AllDigits(s);
}

// "045" or "045.6": a group after a digit-group comma, the last one with its decimals.
bool IsFollowingGroup(std::string_view s, bool& decimals) {
  const std::size_t point = s.find('.');
  decimals = point != std::string_view::npos;
  const std::string_view whole = s.substr(0, point);
  if (whole.size() != 3 || !AllDigits(whole)) return false;
  // A point with nothing after it still counts, so "045." is a group just as "045.6" is.
  return !decimals || point + 1 == s.size() || AllDigits(s.substr(point + 1));
}

}  // namespace

std::vector<std::string> SplitImportLine(std::string_view line) {
  if (line.find('"') == std::string_view::npos || line.find(kQuotedComma) != std::string_view::npos ||
      line.find(kQuotedWideComma) != std::string_view::npos)
    return SplitRecord(line, Splitter::QuotaRecord);
  // The quoted fields lose their quotes, and the separators inside them stand in for themselves
  // until the line is cut.
  std::string cut;
  std::size_t i = 0;
  // Positions are bytes, and "，" takes several of them, so the scan must step by separatorLength
  // and not by one.
  const auto atSeparator = [&](std::size_t at) {
    return line.compare(at, 1, ",") == 0 || line.compare(at, kFullWidthComma.size(), kFullWidthComma) == 0;
  };
  const auto separatorLength = [&](std::size_t at) { return line.compare(at, 1, ",") == 0 ? 1 : kFullWidthComma.size(); };
  while (i <= line.size()) {
    std::size_t end = i;
    if (i < line.size() && line[i] == '"') {
      std::string quoted;
      std::size_t j = i + 1;
      bool closed = false;
      while (j < line.size()) {
        if (line[j] == '"') {
          if (j + 1 < line.size() && line[j + 1] == '"') {
            quoted += '"';
            j += 2;
            continue;
          }
          closed = true;
          ++j;
          break;
        }
        if (atSeparator(j)) {
          const std::size_t n = separatorLength(j);
          quoted += n == 1 ? kQuotedComma : kQuotedWideComma;
          j += n;
          continue;
        }
        quoted += line[j++];
      }
      // Quotes are honoured when the closing one is followed by a separator or the line's end. For
      // "ab"c or a quote never closed, end stays at i, the collected text is dropped, and the
      // field is read again below with its quotes kept.
      if (closed && (j == line.size() || atSeparator(j))) {
        cut += quoted;
        end = j;
      }
    }
    // An unquoted field, or a quote left open: the text as it stands up to the next separator.
    if (end == i) {
      while (end < line.size() && !atSeparator(end)) ++end;
      cut.append(line.substr(i, end - i));
    }
    if (end >= line.size()) break;
    const std::size_t n = separatorLength(end);
    // The separator itself is copied unchanged, since SplitRecord still has to cut there.
    cut.append(line.substr(end, n));
    i = end + n;
    if (i == line.size()) break;
  }
  std::vector<std::string> fields = SplitRecord(cut, Splitter::QuotaRecord);
  for (std::string& f : fields) {
    std::string restored;
    for (char c : f) {
      if (c == kQuotedComma) restored += ',';
      else if (c == kQuotedWideComma) restored += kFullWidthComma;
      else restored += c;
    }
    f = std::move(restored);
  }
  return fields;
}

std::optional<std::vector<std::string>> ReadImportLines(std::string_view path) {
  std::string bytes;
  try {
    bytes = text::ReadFileBytes(sys::NativePath(path));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  std::string utf8;
  // The mark is removed so that it does not become part of the first field, where it would hide a
  // leading "第" or number.
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) utf8 = bytes.substr(3);
  else if (ValidUtf8WithWideCharacters(bytes)) utf8 = bytes;
  else utf8 = text::DecodeGb18030(bytes);
  std::vector<std::string> lines = text::SplitLines(utf8);
  // A lone LF also ends a line here: files written on other systems have no CR.
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    std::size_t start = 0;
    for (std::size_t lf; (lf = line.find('\n', start)) != std::string::npos; start = lf + 1)
      out.push_back(line.substr(start, lf - start));
    // The remainder is added even when it is empty: blank lines must keep their place, as the line
    // numbers shown to the user are counted from this list.
    out.push_back(line.substr(start));
  }
  return out;
}

std::string ImportField(const std::vector<std::string>& fields, std::size_t k) {
  return k >= 1 && k <= fields.size() ? fields[k - 1] : std::string();
}

QuantityReading ReadQuantity(const std::vector<std::string>& fields, std::size_t k, bool settled) {
  QuantityReading reading;
  const std::string field = text::Trim(ImportField(fields, k));
  if (field.empty()) return reading;
  // A grouping comma can still be inside the field only if the field was quoted; an unquoted one
  // has already cut the number in two.
  const std::string t = WithoutGroupingCommas(field);
  if (!BeginsWithNumber(t)) {
    reading.refusal = "数量不是数字";
    return reading;
  }
  bool decimals = false;
  // k counts from 1, so fields[k] is the field after the quantity. With 12 followed by 250 the
  // line is refused; 1234 followed by 250, or 12 followed by 25, is read, since neither pair can
  // be one grouped number.
  if (!settled && IsLeadingGroup(field) && k < fields.size() && IsFollowingGroup(text::Trim(fields[k]), decimals)) {
    reading.refusal = "数量后的字段也是三位数字，不能断定数量，带千位分隔符的数量请加引号";
    return reading;
  }
  try {
    reading.value = vb::Val(t);
  } catch (const vb::Error&) {
    reading.refusal = "数量超出可计算的范围";
  }
  return reading;
}

bool QuantityFieldSettled(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (text::Trim(line).empty() || !LineRefusal(line).empty()) continue;
    const std::vector<std::string> f = SplitImportLine(line);
    const std::string fifth = text::Trim(ImportField(f, 5));
    // A caption settles it when it names a column after the quantity; one naming four columns
    // leaves a fifth field of a line to be the rest of a number cut at its comma.
    if (IsImportHeader(f)) {
      if (!fifth.empty()) return true;
      continue;
    }
    bool decimals = false;
    if (!fifth.empty() && !IsFollowingGroup(fifth, decimals)) return true;
  }
  return false;
}

std::string NotANumberReason(std::string_view line, const QuantityReading& quantity) {
  // The refusal text serves as the key here, so it must stay identical to the one ReadQuantity
  // sets. Any other reason, or none, is passed through unchanged.
  if (quantity.refusal != "数量不是数字") return quantity.refusal;
  // A "，" inside quotes is part of its field; one outside cuts the line there.
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A doubled quote inside a field flips the state twice and so leaves it as it was.
    if (line[i] == '"') quoted = !quoted;
    else if (!quoted && line.substr(i, kFullWidthComma.size()) == kFullWidthComma)
      return "数量不是数字：行中的“，”被当作字段分隔符，名称中有“，”时请给名称加上引号";
  }
  return quantity.refusal;
}

std::string LineRefusal(std::string_view line) {
  return line.find('\t') != std::string_view::npos ? "行中有制表符：各字段须以逗号分隔" : std::string();
}

bool IsImportHeader(const std::vector<std::string>& fields) {
  std::string all;
  // The blank after each field keeps a word from being formed by the end of one field and the
  // start of the next.
  for (const std::string& f : fields) all += f + " ";
  const auto has = [&](std::initializer_list<std::string_view> words) {
    for (std::string_view w : words)
      if (all.find(w) != std::string::npos) return true;
    return false;
  };
  if (BeginsWithNumber(text::Trim(ImportField(fields, 1)))) return false;
  const QuantityReading quantity = ReadQuantity(fields, 4);
  // A caption's "数量" is refused as a number and a missing field 4 reads as 0; both go on to the
  // word test, while a real quantity marks an item line whatever words its name holds.
  if (quantity.refusal.empty() && quantity.value != 0) return false;
  return has({"名称"}) && has({"编码", "编号", "项目号", "代码", "序号"}) && has({"单位", "数量"});
}

int Format1Level(std::string_view number) {
  try {
    const double v = vb::Val(number);
    // 101 gives 2 and 500101001 gives 3; numbers below 100 also give 3.
    return v >= 100 && v < 1000000 ? 2 : 3;
  } catch (const vb::Error&) {
    return 3;  // beyond any number ("5d555…"): text, as an item's code
  }
}

std::string ImportSummary(const std::string& counted, const std::vector<UnreadLine>& unread) {
  constexpr std::size_t kListed = 20;
  std::string message = counted;
  if (unread.empty()) return message;
  message += "\r\n\r\n以下 " + std::to_string(unread.size()) + " 行未能读入，没有导入：";
  for (std::size_t i = 0; i < unread.size() && i < kListed; ++i) {
    message += "\r\n第 " + std::to_string(unread[i].number) + " 行：" + text::Left(text::Trim(unread[i].text), 40);
    if (!unread[i].reason.empty()) message += "（" + unread[i].reason + "）";
  }
  // With 23 unread lines, 20 are listed and this line reports the other 3.
  if (unread.size() > kListed) message += "\r\n……另有 " + std::to_string(unread.size() - kListed) + " 行";
  return message;
}

// The comparison is exact and the callers pass the field untrimmed, so a blank around the name
// already gives 0 and the row gets no kind.
int InsuranceKind(std::string_view name) {
  if (name == "按合同条款规定提供建筑工程一切险") return 8001;
  if (name == "按合同条款规定提供第三方责任险") return 8002;
  return 0;
}

// Position 5 fits a chapter number of three characters: 第100章 matches, 第12章 does not. Format 2
// asks for the leading "第" alone.
bool IsFormat1Chapter(std::string_view field1) {
  return !field1.empty() && text::Left(field1, 1) == "第" && text::Mid(field1, 5, 1) == "章";
}

Format2File ParseFormat2(const std::vector<std::string>& lines) {
  Format2File file;
  const bool settled = QuantityFieldSettled(lines);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (text::Trim(line).empty()) continue;
    const auto unread = [&](std::string reason) { file.unread.push_back({static_cast<int>(n) + 1, line, std::move(reason)}); };
    if (std::string refusal = LineRefusal(line); !refusal.empty()) {
      unread(std::move(refusal));
      continue;
    }
    const std::vector<std::string> f = SplitImportLine(line);
    if (IsImportHeader(f)) continue;
    const std::string f1 = ImportField(f, 1), f2 = ImportField(f, 2);
    const std::string t1 = text::Trim(f1);
    double v = 0;
    try {
      // A chapter line has no leading number, so v is 0 and it takes the path of the lines below
      // 10000.
      v = vb::Val(f1);
    } catch (const vb::Error&) {
      unread("编号超出可计算的范围");
      continue;
    }
    Format2Row row;
    // The order matters: "第" is tested first, then the size of the number. 10001 becomes a quota
    // number, 101 the row's level, and 1 or a text code the item number.
    if (text::Left(t1, 1) == "第") row.fixed = t1;
    else if (v >= 10000) row.quotaNumber = worksheet::DecimalText(v), row.quotaValue = v;
    else if (v >= 100) row.level = t1;
    else row.itemNumber = t1;
    // A quota line is number, then quantity, so its quantity is field 2; the other lines have it
    // in field 4. The limit must agree with the one that sets quotaNumber above.
    const QuantityReading quantity = ReadQuantity(f, v < 10000 ? 4 : 2, settled);
    if (v < 10000) {
      const std::string name = text::Trim(f2), unit = text::Trim(ImportField(f, 3));
      if (!IsComma(name)) row.name = name;
      if (!IsComma(unit)) row.unit = unit;
      if (const int kind = InsuranceKind(f2)) row.rowKind = std::to_string(kind);
      // A line of a number alone names nothing the worksheet could show.
      if (row.name.empty() && row.fixed.empty()) {
        // The name is checked before the quantity, and the continue ends the line here, so a line
        // failing on both counts is listed once.
        unread("没有名称");
        continue;
      }
    }
    if (!quantity.refusal.empty()) {
      unread(NotANumberReason(line, quantity));
      continue;
    }
    row.quantity = NumberText(quantity.value);
    // The place and text go along with the row because the caller may still reject a quota its
    // libraries do not have, and then lists it among the unread lines by number.
    row.line = static_cast<int>(n) + 1;
    row.text = line;
    file.rows.push_back(std::move(row));
  }
  return file;
}

}  // namespace hyd::workspace
