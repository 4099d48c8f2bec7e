/*
 * Writes the price grid and its cost tables as a unit-price file, and reads prices back from such
 * files, project files and plain information lists. PriceFileKindOf picks the kind, and
 * ReadPriceFile gathers the content, running the first two kinds through a line-by-line state
 * machine. Reading never changes the tables: damage raises while the content is still separate,
 * and ApplyPriceFileRows copies it in afterwards. The lines written and the checks in Reader
 * describe the same format and must be changed together.
 */
#include "pricing/UnitPriceFiles.h"

#include <cmath>

#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "pricing/PriceGrids.h"
#include "project/ProjectFileFormat.h"
#include "project/ProjectFileReader.h"
#include "quota/FieldNumbers.h"
#include "shared/OutsideFiles.h"
#include "shared/Splitters.h"

namespace hyd::pricing {

namespace {

// A grid text as one field of a price line.
std::string FieldText(std::string_view text) {
  // The bar divides a price from its build-up and commas divide the fields, so neither may survive
  // inside a name or unit; otherwise the line would no longer split into six fields on reading.
  std::string s = text::Replace(text, "|", "｜");
  for (std::string_view sep : {",", "，", "┊", "\r", "\n"}) s = text::Replace(s, sep, " ");
  return s;
}

std::string Trimmed(const std::vector<std::string>& f, std::size_t k) { return text::Trim(FieldOf(f, k)); }

// Accepts codes 1 to 999 and 4001 to 5999; machine shifts and mixes fall outside.
bool TakesPrice(long code) { return (code > 0 && code < 1000) || (code > 4000 && code < 6000); }

bool IsBlank(std::string_view line) { return text::Trim(line).empty(); }

// A field the save writes as a number: a number, or empty for a cell that showed none.
bool IsNumberOrEmpty(std::string_view field) { return IsBlank(field) || vb::IsNumericText(field); }

// A price line as the save writes it: serial, name, code, unit, limit and budget price, the code
// a whole number above 0 and the other numbers numbers (or empty).
bool IsPriceLine(const std::vector<std::string>& f) {
  // The numeric test comes first so that the strict conversion below only sees text that is a
  // number.
  if (f.size() != 6 || !vb::IsNumericText(f[2])) return false;
  const double code = vb::CDblStrict(f[2]);
  return code > 0 && code == std::floor(code) && IsNumberOrEmpty(f[0]) && IsNumberOrEmpty(f[4]) &&
         IsNumberOrEmpty(f[5]);
}

[[noreturn]] void Unreadable(long lineNumber, const std::string& line) {
  throw DamagedFileError(DamagedFileError::Kind::kUnreadableLine, lineNumber, line);
}

// A row number of the transport and ex-works blocks: within the tables or the read fails.
long RowCode(double number) {
  // Bounds are checked while reading because ApplyPriceFileRows later uses this number directly as
  // a table index.
  const long code = WholeNumber(number);
  if (code < 0 || code > ResourceTables::kMaxPriceRows) throw vb::Error(9);
  return code;
}

// Takes the file one line at a time; block headings move the state, and the state decides where a
// data line goes. The tables and options are held by reference and must outlive the reader.
class Reader {
 public:
  Reader(PriceFileKind kind, const ResourceTables& t, const PriceFileOptions& o) : kind_(kind), t_(t), o_(o) {
    // A unit-price file starts straight with prices, whereas a project file has other sections
    // first and waits for the 工料机单价 heading.
    state_ = kind == PriceFileKind::kProject ? State::kWaiting : State::kPrices;
  }

  // False: the file ends here. A line that a unit-price file cannot hold raises.
  bool Line(const std::string& line, long lineNumber) {
    const std::vector<std::string> bar = SplitRecord(line, Splitter::FileLine);
    const std::string head = Trimmed(bar, 1);
    // The leading number of the line, used as the row number in the blocks after the prices; a
    // heading has none and reads 0.
    const double number = vb::Val(line);
    const bool project = kind_ == PriceFileKind::kProject;
    bool blockHead = false;
    if (project && head == "工料机单价") state_ = State::kPrices;
    if (head == "自采材料") {
      state_ = State::kSelfProduced;
      blockHead = true;
      seen_ |= kSelfProducedHead;
      // The rate stands on the heading line itself, so it is taken here, and only when the
      // self-produced rows are wanted.
      if (o_.selfProduced) out_.siteFeeRate = FieldNumber(FieldOf(bar, 2));
    }
    if (head == "运输费用" || (project && head == "[6100 运输费用]")) {
      state_ = State::kTransport;
      blockHead = true;
      seen_ |= kTransportHead;
    }
    // Tested before the 原价计算 heading is recognised below. In the other order that heading, which
    // has no leading number, would end the block as soon as it opened.
    if (state_ == State::kExWorks) {
      const std::string trimmed = text::Trim(line);
      if (trimmed == "单元格批注" || (project && trimmed.rfind("[7000 单元格批注]", 0) == 0) || trimmed.empty())
        return false;
      // In a project file a line without a row number belongs to what follows and ends the
      // reading; in a unit-price file it is damage.
      if (number == 0) {
        if (!project) Unreadable(lineNumber, line);
        return false;
      }
    }
    if (head == "原价计算" || (project && head == "[6200 原价计算]")) {
      state_ = State::kExWorks;
      blockHead = true;
      seen_ |= kExWorksHead;
    }
    if (project && head == "费率文件") state_ = State::kWaiting;
    // A heading carries no data row, so it must not reach the line checks or the switch.
    if (blockHead) return true;
    // A unit-price file holds nothing but its lines: anything else is damage, not to be passed
    // over (a price cut short still reads as a number).
    if (!project && !IsBlank(line)) {
      if (state_ == State::kPrices && !IsPriceLine(SplitRecord(FieldOf(bar, 1), Splitter::QuotaRecord)))
        Unreadable(lineNumber, line);
      // Outside the prices each line of a unit-price file starts with a row number above 0.
      if (state_ != State::kPrices && number <= 0) Unreadable(lineNumber, line);
    }
    switch (state_) {
      case State::kPrices:
        project ? ProjectPrice(bar) : UnitPrice(bar);
        break;
      case State::kSelfProduced:
        if (o_.selfProduced && number > 0) {
          // Rows are numbered by arrival, so the count is capped here to keep ApplyPriceFileRows
          // within the table.
          if (out_.selfProduced.size() >= static_cast<std::size_t>(ResourceTables::kMaxPriceRows)) throw vb::Error(9);
          out_.selfProduced.push_back(line);
        }
        break;
      case State::kTransport:
        // Stored under the row number in the line, so gaps are kept and a repeated number leaves
        // the later line.
        if (o_.materialPrices && number > 0) out_.transport[RowCode(number)] = line;
        break;
      case State::kExWorks:
        if (o_.materialPrices && number > 0) out_.original[RowCode(number)] = line;
        break;
      case State::kWaiting:
        break;
    }
    return true;
  }

  // A unit-price file ends with its three blocks, in their order.
  bool AllBlocksSeen() const { return seen_ == (kSelfProducedHead | kTransportHead | kExWorksHead); }

  // Moves the content out, so call it once, after the last line.
  PriceFileContent Take() { return std::move(out_); }

 private:
  enum class State { kWaiting, kPrices, kSelfProduced, kTransport, kExWorks };
  static constexpr unsigned kSelfProducedHead = 1, kTransportHead = 2, kExWorksHead = 4;

  void UnitPrice(const std::vector<std::string>& bar) {
    const std::vector<std::string> f = SplitRecord(FieldOf(bar, 1), Splitter::QuotaRecord);
    const long code = WholeNumber(FieldOf(f, 3));
    // A well-formed line with another code, such as a machine shift, is passed over without an
    // error.
    if (!TakesPrice(code)) return;
    PreviewPrice p;
    p.code = code;
    p.price = FieldNumber(FieldOf(f, 6));
    p.serial = vb::CStr(FieldNumber(FieldOf(f, 1)));
    out_.prices.push_back(std::move(p));
    // A build-up replaces the project's only when 材料价 is ticked: an unticked box leaves them all.
    if (code < 1000 && o_.materialPrices) out_.buildUps[code] = FieldOf(bar, 2);
  }

  void ProjectPrice(const std::vector<std::string>& bar) {
    const long code = WholeNumber(FieldOf(bar, 1));
    if (TakesPrice(code)) {
      PreviewPrice p;
      p.code = code;
      p.price = FieldNumber(FieldOf(bar, 2));
      // Project lines carry no serial, so the accepted prices are counted: the third one gets "3".
      p.serial = std::to_string(out_.prices.size() + 1);
      // Name and unit are taken from the file only for a code the tables have no name for.
      if (text::Trim(t_.ResourceName[code]).empty()) {
        const std::vector<std::string> parts = SplitRecord(FieldOf(bar, 1), Splitter::PriceFields8);
        p.name = Trimmed(parts, 2);
        p.unit = Trimmed(parts, 3);
      }
      out_.prices.push_back(std::move(p));
      // An empty build-up is not recorded, so the one already in the tables stays; UnitPrice makes
      // no such test.
      if (o_.materialPrices && !FieldOf(bar, 3).empty() && code < 1000) out_.buildUps[code] = FieldOf(bar, 3);
    }
    // Comes after the price is taken, so a line with code 4500 is still accepted and is then the
    // last one read from the block.
    if (code >= 1000) state_ = State::kWaiting;
  }

  PriceFileKind kind_;
  const ResourceTables& t_;
  const PriceFileOptions& o_;
  State state_;
  unsigned seen_ = 0;
  PriceFileContent out_;
};

}  // namespace

PriceFileKind PriceFileKindOf(const std::string& path) {
  const long dot = text::InStrRev(path, ".");
  // A path without a dot counts as a project file, as does any extension other than the two below;
  // case does not matter.
  if (dot == 0) return PriceFileKind::kProject;
  const std::string extension = text::LCase(text::Mid(path, dot + 1));
  if (extension == "txt") return PriceFileKind::kInformationPrices;
  if (extension == "gdj") return PriceFileKind::kUnitPrices;
  return PriceFileKind::kProject;
}

// Builds the lines Reader accepts: six-field prices first, then the self-produced, transport and
// ex-works blocks.
std::vector<std::string> UnitPriceFileLines(const grid::Grid& g, const ResourceTables& t) {
  std::vector<std::string> lines;
  for (int r = 1; r < g.Rows(); ++r) {
    const long code = CodeAt(g, r, g1::Code);
    // Rows without a resource code are left out, since IsPriceLine would reject them on reading.
    if (code <= 0) continue;
    std::string line;
    for (int c = g1::Serial; c <= g1::Budget; ++c) line += (c ? "," : "") + FieldText(g.TextMatrix(r, c));
    if (code < 1000 && !text::Trim(t.MaterialPriceBuildUp[code]).empty()) line += "|" + t.MaterialPriceBuildUp[code];
    lines.push_back(std::move(line));
  }
  // The three headings are written even when their blocks are empty, because AllBlocksSeen treats
  // a missing one as a file cut short.
  lines.push_back("自采材料|" + vb::StrTrim(t.SelfProducedSiteFeeRate));
  for (long i = 1; i <= ResourceTables::kMaxPriceRows; ++i)
    if (!t.SelfProducedRows[i].empty()) lines.push_back(t.SelfProducedRows[i]);
  lines.push_back("运输费用");
  for (long i = 1; i <= ResourceTables::kMaxPriceRows; ++i)
    if (!t.TransportCostRows[i].empty()) lines.push_back(t.TransportCostRows[i]);
  lines.push_back("原价计算");
  for (long i = 1; i <= ResourceTables::kMaxPriceRows; ++i)
    if (!t.OriginalPriceRows[i].empty()) lines.push_back(t.OriginalPriceRows[i]);
  return lines;
}

PriceFileContent ReadPriceFile(PriceFileKind kind, std::string_view text, const ResourceTables& t,
                               const PriceFileOptions& options) {
  if (kind == PriceFileKind::kInformationPrices) {
    // A list typed by hand may lack its last line end; a price it takes must be a number.
    const std::vector<std::string> lines = text::SplitLines(text);
    PriceFileContent out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::vector<std::string> f = SplitRecord(lines[i], Splitter::QuotaRecord);
      const long code = WholeNumber(FieldOf(f, 1));
      // Only codes 1 to 999 are taken from an information list; other lines are ignored before
      // their price is checked.
      if (code <= 0 || code >= 1000) continue;
      // Line numbers in the errors count from 1, hence the added 1.
      if (!vb::IsNumericText(FieldOf(f, 2))) Unreadable(static_cast<long>(i) + 1, lines[i]);
      PreviewPrice p;
      p.code = code;
      p.price = FieldNumber(FieldOf(f, 2));
      p.serial = std::to_string(code);
      out.prices.push_back(std::move(p));
    }
    return out;
  }
  const std::vector<std::string> lines = WholeLines(text);
  const long count = static_cast<long>(lines.size());
  if (kind == PriceFileKind::kProject) {
    if (!HasProjectFileHeader(text)) throw DamagedFileError(DamagedFileError::Kind::kOtherKind, 1);
    // Its prices stand before its end, but a file cut short is not the project that was saved.
    const std::string_view end = project_file::HeaderText(project_file::Section::kEnd);
    bool whole = false;
    // Searches backwards because the end heading is expected near the bottom; the first match
    // stops the loop.
    for (long i = count; i-- > 0 && !whole;)
      whole = text::Trim(FieldOf(SplitRecord(lines[static_cast<std::size_t>(i)], Splitter::FileLine), 1)) == end;
    if (!whole) throw DamagedFileError(DamagedFileError::Kind::kIncomplete, count, count ? lines.back() : "");
  }
  Reader reader(kind, t, options);
  for (long i = 0; i < count; ++i)
    if (!reader.Line(lines[static_cast<std::size_t>(i)], i + 1)) break;
  // Catches a unit-price file cut off between lines, where each remaining line is still valid by
  // itself.
  if (kind == PriceFileKind::kUnitPrices && !reader.AllBlocksSeen())
    throw DamagedFileError(DamagedFileError::Kind::kIncomplete, count, count ? lines.back() : "");
  return reader.Take();
}

// Copies build-ups, site fee rate and cost rows into the tables; entries the content lacks keep
// their old text. The prices themselves are not applied here and stay in content.prices for the
// caller.
void ApplyPriceFileRows(const PriceFileContent& content, ResourceTables& t) {
  for (const auto& [code, text] : content.buildUps) t.MaterialPriceBuildUp[code] = text;
  if (content.siteFeeRate) t.SelfProducedSiteFeeRate = *content.siteFeeRate;
  // The list counts from 0 and the table rows from 1, so the first line read goes into row 1.
  for (std::size_t i = 0; i < content.selfProduced.size(); ++i)
    t.SelfProducedRows[static_cast<long>(i) + 1] = content.selfProduced[i];
  for (const auto& [code, text] : content.transport) t.TransportCostRows[code] = text;
  for (const auto& [code, text] : content.original) t.OriginalPriceRows[code] = text;
}

}  // namespace hyd::pricing
