#include "project/ProjectFileReader.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/grid/Grid.h"
#include "platform/text/ByteScan.h"
#include "platform/text/Gb18030.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Digits.h"
#include "project/ProjectFileFormat.h"
#include "project/StandardRows.h"
#include "shared/Splitters.h"
#include "shared/records/DisplaySettings.h"
#include "shared/WorksheetColumns.h"

namespace hyd {

namespace pf = project_file;
using pf::Section;

namespace {

// A value beyond what the project can hold: the reading ends there.
[[noreturn]] void Beyond() { vb::Raise(9); }

long CheckedIndex(double value, long lo, long hi) {
  const int32_t i = vb::CLng(value);
  if (i < lo || i > hi) Beyond();
  return i;
}

double Num(std::string_view s) { return vb::Val(s); }
int16_t Whole(std::string_view s) { return vb::CInt(vb::Val(s)); }
bool IsBlank(std::string_view s) { return text::Trim(s).empty(); }

// What text::Trim leaves, without a copy.
std::string_view TrimView(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// out := head and then each of rest (none of them a view of out); out keeps its room from row to
// row, and takes them all in one resize.
void JoinInto(std::string& out, std::string_view head, std::initializer_list<std::string_view> rest) {
  std::size_t size = head.size();
  for (const std::string_view p : rest) size += p.size();
  out.resize(size);
  char* at = out.data();
  if (!head.empty()) std::memcpy(at, head.data(), head.size());
  at += head.size();
  for (const std::string_view p : rest) {
    if (!p.empty()) std::memcpy(at, p.data(), p.size());
    at += p.size();
  }
}
bool IsEmptyField(std::string_view s) { return s.empty() || s == "|"; }

std::size_t CountLineFeeds(std::string_view text) {
  std::size_t n = 0;
  for (const char* p = text.data(), *end = p + text.size();
       (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) != nullptr; ++p)
    ++n;
  return n;
}

// The position of the first "," or "，" at or after `from`, and its length.
std::pair<std::size_t, std::size_t> NextComma(std::string_view s, std::size_t from) {
  const auto a = s.find(',', from);
  const auto b = s.find("，", from);
  if (a == std::string_view::npos && b == std::string_view::npos) return {std::string_view::npos, 0};
  if (b == std::string_view::npos || (a != std::string_view::npos && a < b)) return {a, 1};
  return {b, 3};
}

// cells[c] := the row's cell holding the text between bounds[c] and bounds[c + 1] (0 when none
// stands between them), for c below `fields`; up to three cells after those are written too.
// Four cells at a time where the processor does so.
void CellsBetween(const uint32_t* bounds, std::size_t fields, uint32_t* cells) {
  static_assert(grid::Grid::LineCell(3, 5) == (3u << 15 | 5u) && grid::Grid::LineCell(3, 0) == 0,
                "a row's own text is its offset above 15 bits of length, 0 when empty");
#if defined(__SSE2__)
  const __m128i one = _mm_set1_epi32(1), none = _mm_setzero_si128();
  for (std::size_t c = 0; c < fields; c += 4) {
    const __m128i start = _mm_add_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bounds + c)), one);
    const __m128i length = _mm_sub_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bounds + c + 1)), start);
    const __m128i cell = _mm_or_si128(_mm_slli_epi32(start, 15), length);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + c), _mm_andnot_si128(_mm_cmpeq_epi32(length, none), cell));
  }
#else
  for (std::size_t c = 0; c < fields; ++c) cells[c] = grid::Grid::LineCell(bounds[c] + 1, bounds[c + 1] - bounds[c] - 1);
#endif
}

std::optional<Section> HeaderOf(std::string_view field1) {
  const std::string_view trimmed = TrimView(field1);
  if (!trimmed.starts_with('[')) return std::nullopt;  // every header text does; few other fields
  for (const pf::SectionHeader& h : pf::kSections)
    if (trimmed == h.text) return h.section;
  return std::nullopt;
}

class Reader {
 public:
  Reader(const ProjectData& d, const PasswordPrompt& ask, const ProjectFileReadOptions& options)
      : d_(d), ask_(ask), options_(options), startRows_(d.Sheet.Rows()) {}

  ProjectFileReadResult Run(std::string_view text) {
    ProjectFileReadResult result;
    // The rows come one a line, so the line count bounds them: the grid grows once.
    lineCount_ = static_cast<int>(std::min<std::size_t>(CountLineFeeds(text) + 1, 1u << 30));
    try {
      // Lines as text::SplitLines cuts them (at CR, a LF right after it dropped, no empty last
      // line), read in place.
      std::size_t from = 0;
      while (from < text.size()) {
        // A worksheet row is cut into its cells in the same pass that finds its line's end.
        if (section_ == Section::kRows && FastRow(text, from)) continue;
        const std::size_t at = text.find('\r', from);
        const std::string_view line = text.substr(from, at == std::string_view::npos ? at : at - from);
        from = at == std::string_view::npos ? text.size() : at + 1;
        if (from < text.size() && text[from] == '\n') ++from;
        ++lineNumber_;
        if (!Take(line)) break;
      }
      if (refusal_ != ProjectFileReason::kRead) {
        result.Reason = refusal_;
        return result;
      }
      d_.Sheet.SetRows(rowCounter_);
      // The rows now are those read, their identifiers as seen.
      if (d_.Sheet.Cols() > worksheet_columns::RowId) {
        result.Identifiers = survey_;
        result.Identifiers.version = d_.Sheet.TextVersion();
      }
      if (setUp_.first < setUp_.end && setUp_.end <= d_.Sheet.Rows()) {
        result.SetUp = setUp_;
        result.SetUp.version = d_.Sheet.TextVersion();
      }
    } catch (const vb::Error&) {
      result.Reason = ProjectFileReason::kFailedPartway;
      result.FailedLine = lineNumber_;
      // The grid as it stood: it held every row put into it, the failing row's texts included.
      d_.Sheet.SetRows(std::max<int>(rowsHeld_, startRows_));
    }
    result.SavedCurrentRow = savedCurrentRow_;
    result.ReachedEnd = reachedEnd_;
    return result;
  }

 private:
  std::string_view F(std::size_t i) const {  // field i, 1-based; missing fields are empty
    return i >= 1 && i <= fields_.size() ? fields_[i - 1] : std::string_view();
  }

  // false ends the reading.
  bool Take(std::string_view line) {
    line_ = line;
    SplitRecordViews(line, Splitter::FileLine, fields_);
    // A line whose last field is empty ends with "|", which the splitter leaves on the last
    // filled field; one closing "|" is not part of the value.
    if (!line.empty() && line.back() == '|' && !fields_.empty() && !fields_.back().empty() &&
        fields_.back().back() == '|')
      fields_.back().remove_suffix(1);
    if (const std::optional<Section> s = HeaderOf(F(1))) {
      if (*s == Section::kEnd) {
        reachedEnd_ = true;
        return false;
      }
      section_ = *s;
      // The lines of other sections may style cells of the rows read so far.
      looks_.clear();
      if (*s == Section::kCellSettings) CellSettingsHeader();
      return true;
    }
    if (!section_) return true;
    switch (*section_) {
      case Section::kHeader: return PasswordLine();
      case Section::kCustom: Custom(); break;
      case Section::kRows: Row(); break;
      case Section::kProperties: Properties(); break;
      case Section::kDescription: Description(line); break;
      case Section::kPrices: Prices(); break;
      case Section::kFees: Fees(); break;
      case Section::kSelfProduced: SelfProduced(line); break;
      case Section::kTransport: Kept(d_.Resources.TransportCostRows, line); break;
      case Section::kOriginalPrice: Kept(d_.Resources.OriginalPriceRows, line); break;
      case Section::kNotes: Notes(line); break;
      case Section::kCellSettings: Styles(line); break;
      case Section::kPriceAdjust: PriceAdjust(); break;
      case Section::kSupplement: Supplement(); break;
      case Section::kMixes: Mix(); break;
      case Section::kOther1: Utility(); break;
      case Section::kOther2: Report(); break;
      case Section::kOther3:
      case Section::kEnd: break;
    }
    return true;
  }

  bool PasswordLine() {
    if (F(1) != pf::kPasswordLabel) return true;
    version_ = text::Trim(F(3));
    format_ = version_ == pf::kVersion20 ? Format::k20 : version_ == pf::kVersion25 ? Format::k25 : Format::kOther;
    if (pf::IsNewerVersion(version_)) return Refuse(ProjectFileReason::kNewerVersion);
    const std::string code = text::Trim(F(2));
    if (code.empty()) return true;
    ProjectProperties& p = d_.Records.ProjectProperties;
    p.InputBoxMode = 1;
    std::string typed = ask_ ? ask_() : std::string();
    // The typed text is kept only as the project's password, never elsewhere.
    p.InputBoxText.clear();
    if (typed.empty()) return Refuse(ProjectFileReason::kPasswordCancelled);
    p.ProjectPassword = text::Trim(typed);
    typed.assign(typed.size(), ' ');
    if (pf::PasswordCode(p.ProjectPassword) != code) {
      p.ProjectPassword.clear();
      return Refuse(ProjectFileReason::kWrongPassword);
    }
    return true;
  }

  bool Refuse(ProjectFileReason reason) {
    refusal_ = reason;
    return false;
  }

  void Custom() {
    FeeRateSet& f = d_.Records.FeeRateSet;
    f.CustomFormulaMode = Whole(F(1));
    for (long i = 3; i <= 12; ++i) f.CustomFormulas[i] = text::Trim(F(i - 1));
  }

  void Row() {
    grid::Grid& g = d_.Sheet;
    const int r = rowCounter_;
    rowsHeld_ = std::max(rowsHeld_, r + 1);
    if (r >= g.Rows()) g.SetRows(std::max(r + 1, std::min(lineCount_ + 1, g.Rows() * 4)));
    const int cols = g.Cols();
    // The texts the line gives the row, its fields as they were cut (fields past the columns
    // left out); a cell whose field is empty keeps what it held. They are looked at in place and
    // copied once, into the row the grid takes whole.
    raw_.swap(fields_);
    raw_.resize(static_cast<std::size_t>(cols));
    const grid::RowTextsView held = g.RowTexts(r);
    const std::size_t width = raw_.size(), heldWidth = held.size();
    std::string_view* const out = raw_.data();
    // A lone "|" is an empty field too (the last of a line ending in "||").
    for (std::size_t c = 0; c < width; ++c)
      if (out[c].size() == 1 && out[c][0] == '|') out[c] = {};
    // What the row held, if anything (a row being read holds nothing).
    for (std::size_t c = 0; c < heldWidth && c < width; ++c)
      if (out[c].empty()) out[c] = held[c];
    std::size_t filled = width;
    while (filled > 0 && out[filled - 1].empty()) --filled;
    filled_ = filled;
    using namespace worksheet_columns;
    double quota = 0;
    long level = 0;
    try {
      ReadNumbers(cols > QuotaNumber ? raw_[QuotaNumber] : std::string_view(), cols > Name ? raw_[1] : std::string_view(),
                  cols, quota, level);
    } catch (const vb::Error&) {
      // The row keeps the texts of its line.
      g.SetRowTexts(r, RawTexts(-1), line_);
      throw;
    }
    const RowShape shape = ShapeOf(quota, level, cols);
    if (quota <= 0 && cols > Name && format_ == Format::k20) {
      const DisplaySettings& s = d_.Display;
      const std::string_view c0 = TrimView(raw_[0]), c1 = TrimView(raw_[1]), c2 = TrimView(raw_[2]);
      level = !c2.empty() ? 3 : !c1.empty() ? 2 : !c0.empty() ? 1 : 0;
      JoinInto(joined_, s.LevelNamePrefix[level], {c0, c1, c2});
      levelText_ = level != 0 ? pf::Plain(level) : std::string();
      std::span<std::string_view> cells = RawTexts(2);
      cells[2] = joined_;
      cells[0] = {};
      cells[1] = levelText_;
      g.SetRowTexts(r, cells, line_);
      // The look of the level the item numbers give.
      StyleByShape(r, ShapeOf(quota, level, cols));
    } else if (shape.prefixed >= 0) {
      const std::string_view name = Prefixed(shape.prefix, raw_[static_cast<std::size_t>(shape.prefixed)]);
      std::span<std::string_view> cells = RawTexts(shape.prefixed);
      cells[static_cast<std::size_t>(shape.prefixed)] = name;
      g.SetRowTexts(r, cells, line_);
      StyleByShape(r, shape);
    } else {
      g.SetRowTexts(r, RawTexts(-1), line_);
      StyleByShape(r, shape);
    }
    RowRead(r, cols > RowId ? g.TextMatrix(r, RowId) : std::string_view());
  }

  // Row r is in, its RowId text `rowId` (empty where the worksheet has no such column): its
  // height, its identifier noted for the repair after the reading, and on to the next row.
  void RowRead(int r, std::string_view rowId) {
    d_.Sheet.SetRowHeight(r, d_.Display.RowHeight);
    if (d_.Sheet.Cols() > worksheet_columns::RowId) survey_.Saw(r, rowId);
    ++rowCounter_;
  }

  // A row's quota number and, where the row is no quota row of a version 2.5 file, its level (0
  // else), from their fields; raises where either is beyond what the worksheet takes.
  void ReadNumbers(std::string_view quotaField, std::string_view levelField, int cols, double& quota, long& level) const {
    using namespace worksheet_columns;
    quota = cols > QuotaNumber ? Num(quotaField) : 0;
    level = 0;
    if (quota <= 0 && cols > Name && format_ == Format::k25) {
      level = Whole(levelField);
      if (level < 0 || level > 101) Beyond();
    }
  }

  // How a row is put in by its quota number and level: the column whose text takes a prefix
  // (-1 none), and the look it is styled with, if any.
  struct RowShape {
    int prefixed = -1;
    std::string_view prefix;
    bool styled = false;
    int32_t color = 0;
    int alignment = 0;
  };
  RowShape ShapeOf(double quota, long level, int cols) {
    using namespace worksheet_columns;
    const DisplaySettings& s = d_.Display;
    // Most rows are quota rows, which all take one shape: worked out once a reading.
    if (quota >= 1 && cols > Name && quotaShape_.prefixed >= 0) return quotaShape_;
    RowShape shape;
    if (quota <= 0 && cols > Name) {
      if (format_ == Format::k25) {
        shape.prefixed = 2;
        shape.prefix = s.LevelNamePrefix[level];
      }
      if (level >= 1 && level <= 49) {
        shape.styled = true;
        shape.color = s.LevelTextColor[level];
        shape.alignment = s.LevelNameAlignment[level];
      } else if (level == 0) {
        shape.styled = true;
        shape.color = 0;
        shape.alignment = 1;
      }
    } else if (quota >= 1 && cols > Name) {
      shape.prefixed = Name;
      shape.prefix = s.QuotaNamePrefix;
      shape.styled = true;
      shape.color = s.LevelTextColor[kQuotaRowLevel];
      shape.alignment = s.LevelNameAlignment[kQuotaRowLevel];
      quotaShape_ = shape;
    }
    return shape;
  }
  void StyleByShape(int r, const RowShape& shape) {
    if (shape.styled) StyleRow(r, shape.color, shape.alignment);
  }

  // The row of `text` that starts at `from`, when it can be taken the short way: cut straight
  // into the cells of a row the reading made (which holds nothing), its line copied whole with
  // the one text it does not hold as it is (a name joined to its prefix) after it. `from` then
  // moves past the line. False leaves everything as it was, for the general way: a header, a
  // line too long for a row's own bytes, a row that holds texts, a version 2.0 file.
  bool FastRow(std::string_view text, std::size_t& from) {
    using namespace worksheet_columns;
    grid::Grid& g = d_.Sheet;
    const int r = rowCounter_;
    const int cols = g.Cols();
    if (r < startRows_ || format_ == Format::k20 || cols <= 0 || cols > kFastColumns) return false;
    const char* const begin = text.data() + from;
    const char* const end = text.data() + text.size();
    {
      // A section's header, as HeaderOf finds them.
      const char* p = begin;
      while (p < end && *p == ' ') ++p;
      if (p < end && *p == '[') return false;
    }
    // Fields past the columns are left out; a "|" that ends the line ends its last field. Field c
    // lies between bounds[c] and bounds[c + 1]: the separators, after a place just before the line.
    uint32_t bounds[1 + kFastColumns + 16 + 4];
    bounds[0] = ~0u;
    const char* lineEnd = nullptr;
    const std::size_t found = text::CutLine(begin, end, '|', '\r', static_cast<std::size_t>(cols), bounds + 1, lineEnd);
    const std::size_t size = static_cast<std::size_t>(lineEnd - begin);
    if (size > grid::Grid::kMaxLineBytes) return false;
    const std::size_t kept = std::min(found, static_cast<std::size_t>(cols));
    std::size_t fields = kept;
    if (kept < static_cast<std::size_t>(cols)) bounds[1 + fields++] = static_cast<uint32_t>(size);  // the last one's end
    bounds[fields + 1] = bounds[fields + 2] = bounds[fields + 3] = 0;  // read, their cells not kept
    uint32_t cells[kFastColumns + 4];
    CellsBetween(bounds, fields, cells);
    std::fill(cells + fields, cells + cols, 0u);
    const std::string_view line(begin, size);
    auto field = [&](int c) { return grid::Grid::LineCellText(line, cells[c]); };

    rowsHeld_ = std::max(rowsHeld_, r + 1);
    if (r >= g.Rows()) g.SetRows(std::max(r + 1, std::min(lineCount_ + 1, g.Rows() * 4)));
    ++lineNumber_;
    line_ = line;
    from = size + static_cast<std::size_t>(begin - text.data());
    if (from < text.size()) ++from;  // the CR
    if (from < text.size() && text[from] == '\n') ++from;
    const std::span<const uint32_t> row(cells, static_cast<std::size_t>(cols));
    double quota = 0;
    long level = 0;
    try {
      ReadNumbers(cols > QuotaNumber ? field(QuotaNumber) : std::string_view(), cols > Name ? field(1) : std::string_view(),
                  cols, quota, level);
    } catch (const vb::Error&) {
      g.SetRowLine(r, line, {}, row);
      throw;
    }
    const RowShape shape = ShapeOf(quota, level, cols);
    // The row's bytes after its line: the prefix its name lacks and the name, then its serial
    // number where the line holds none and the rows are numbered.
    std::string_view prefix, name, serial;
    if (shape.prefixed >= 0) {
      const PrefixedName named = PrefixedParts(shape.prefix, field(shape.prefixed));
      if (named.size() > grid::Grid::kMaxLineBytes) {
        // Too long for the row's own bytes: the general way takes it into a slot of its own.
        JoinInto(joined_, named.prefix, {named.text});
        std::string_view views[kFastColumns];
        for (int c = 0; c < cols; ++c) views[c] = field(c);
        views[shape.prefixed] = joined_;
        g.SetRowTexts(r, std::span<const std::string_view>(views, static_cast<std::size_t>(cols)), line);
        StyleByShape(r, shape);
        RowRead(r, cols > RowId ? field(RowId) : std::string_view());
        NoteSetUp(r, false);
        return true;
      }
      if (named.size() == 0) {
        cells[shape.prefixed] = 0;
      } else if (named.prefix.empty()) {
        cells[shape.prefixed] = grid::Grid::LineCell(static_cast<std::size_t>(named.text.data() - line.data()), named.text.size());
      } else {
        prefix = named.prefix;
        name = named.text;
        cells[shape.prefixed] = grid::Grid::LineCell(size, named.size());
      }
    }
    bool numbered = false;
    if (options_.numberRows && cols > Serial) {
      const std::string_view index = serials_.Of(static_cast<std::uint64_t>(r));
      if (cells[Serial] == 0) {
        serial = index;
        cells[Serial] = grid::Grid::LineCell(size + prefix.size() + name.size(), serial.size());
        numbered = true;
      } else {
        numbered = field(Serial) == index;
      }
    }
    const int look = shape.styled ? LookRow(shape.color, shape.alignment) : -1;
    g.SetRowLine(r, line, {prefix, name, serial}, row, look);
    if (shape.styled && look < 0) StyleRow(r, shape.color, shape.alignment);
    RowRead(r, cols > RowId ? field(RowId) : std::string_view());
    // As the set-up after the open wants it: numbered, and its name aligned as the set-up aligns
    // it (by the row's texts), or left as the set-up leaves it.
    if (numbered) {
      const std::optional<int> wanted = NameAlignmentOf(Num(field(Level)), quota, d_.Display);
      NoteSetUp(r, cols == kWorksheetColumnCount && (!wanted || (shape.styled && shape.alignment == *wanted)));
    } else {
      NoteSetUp(r, false);
    }
    return true;
  }

  // Row r, the next row read, is (or is not) as the worksheet's set-up leaves it: the first run
  // of such rows is noted, the run of rows the reading made first.
  void NoteSetUp(int r, bool setUp) {
    RowsSetUp& run = setUp_;
    if (setUpClosed_) return;
    const double height = d_.Display.RowHeight;
    if (setUp && run.first == run.end) {
      run = {0, r, r + 1, height};
    } else if (setUp && r == run.end && height == run.height) {
      ++run.end;
    } else {
      setUpClosed_ = true;
    }
  }
  static constexpr int kFastColumns = 34;  // fewer than a line's fields can be (35)

  // The row styled already in the look of `color` and `alignment`, -1 none.
  int LookRow(int32_t color, int alignment) const {
    for (const Look& look : looks_)
      if (look.color == color && look.alignment == alignment) return look.row;
    return -1;
  }

  // Row r's text colour from column 1 on and the alignment of its name. Rows come in a few looks:
  // the first row of a look is styled a range at a time, and a later one without styles of its
  // own copies it.
  void StyleRow(int r, int32_t color, int alignment) {
    grid::Grid& g = d_.Sheet;
    using worksheet_columns::Name;
    const bool plain = g.RowStyleIds(r).empty();
    if (plain) {
      if (const int look = LookRow(color, alignment); look >= 0) {
        g.CopyRowStyles(look, r);
        return;
      }
    }
    g.SetCell(grid::CellForeColor, r, 1, r, g.Cols() - 1, color);
    g.SetCell(grid::CellAlignment, r, Name, r, Name, alignment);
    if (plain) looks_.push_back({color, alignment, r});
  }

  // `prefix` and the field's text without blanks at either end: a view of the line where the
  // prefix stands before the text in the field (the program writes the name so), else joined_.
  std::string_view Prefixed(std::string_view prefix, std::string_view field) {
    const PrefixedName name = PrefixedParts(prefix, field);
    if (name.prefix.empty()) return name.text;
    JoinInto(joined_, name.prefix, {name.text});
    return joined_;
  }
  // The same in two parts, unjoined: the prefix the text lacks (empty where the field holds it
  // before the text, which is then a view of the field from the prefix on) and the text.
  struct PrefixedName {
    std::string_view prefix, text;
    std::size_t size() const { return prefix.size() + text.size(); }
  };
  static PrefixedName PrefixedParts(std::string_view prefix, std::string_view field) {
    const std::string_view text = TrimView(field);
    if (!text.empty() && prefix.size() <= static_cast<std::size_t>(text.data() - field.data()) &&
        std::string_view(text.data() - prefix.size(), prefix.size()) == prefix)
      return {{}, std::string_view(text.data() - prefix.size(), prefix.size() + text.size())};
    return {prefix, text};
  }

  // The row's texts, raw_ itself, except column `skip` (-1 none), which is left empty; valid
  // until the next row. Empty cells at the end are left out: the grid reads them as empty, and
  // most rows leave the last columns empty. The grid copies the texts in, those of the line in
  // one piece with it.
  std::span<std::string_view> RawTexts(int skip) {
    const std::size_t n = std::max(filled_, static_cast<std::size_t>(skip + 1));
    if (n > raw_.size()) raw_.resize(n);
    if (skip >= 0) raw_[static_cast<std::size_t>(skip)] = {};
    return std::span<std::string_view>(raw_.data(), n);
  }

  void Properties() {
    ProjectProperties& p = d_.Records.ProjectProperties;
    if (text::Trim(F(1)) == "属性文件") {
      if (Num(F(2)) != 0) {
        const int16_t kind = Whole(F(2));
        d_.State.ProjectKind = kind == 3 ? 3 : 1;
      }
      if (Num(F(3)) != 0) p.OtherWorksRate = Num(F(3));
      for (long i = 1; i <= 10; ++i)
        if (Num(F(i + 3)) != 0) p.PropertyFileValues[i] = Num(F(i + 3));
      return;
    }
    FeeRateSet& f = d_.Records.FeeRateSet;
    auto t = [this](std::size_t i) { return text::Trim(F(i)); };
    p.ProjectName = t(1);
    p.CompileScope = t(2);
    p.ContractSection = t(3);
    p.ProjectScale = t(4);
    f.NewFeeRate = Num(F(5));
    f.ProfitRate = Num(F(6));
    f.TaxRate = Num(F(7));
    p.CompiledBy = t(8);
    p.ReviewedBy = t(9);
    p.CompileDate = t(10);
    p.ProjectCategory = t(12);
    p.ProjectStage = t(13);
    p.NewOrRebuild = t(14);
    p.WorksType = t(15);
    p.StageCoefficientText = t(16);
    p.BuildingLabourFactorText = t(17);
    p.InstallLabourFactorText = t(18);
    p.SpareProjectText1 = t(19);
    p.OwnerName = t(20);
    p.RoadFeeStandard = t(21);
    d_.State.ProjectSubKind = Whole(F(22));
    p.CompilingUnit = t(23);
    p.SpareProjectText2 = t(24);
    if (Num(p.StageCoefficientText) != 0) {
      p.StageCoefficient = Num(p.StageCoefficientText);
    } else {
      const std::string stage = text::Trim(p.ProjectStage);
      if (stage == "可行性研究估算") p.StageCoefficient = 1.1;
      else if (stage == "概算项目") p.StageCoefficient = 1.05;
      else if (stage == "预算项目") p.StageCoefficient = 1.0;
    }
    if (Num(p.BuildingLabourFactorText) != 0) {
      p.BuildingLabourFactor = Num(p.BuildingLabourFactorText);
    } else {
      p.BuildingLabourFactorText = "0.85";
      p.BuildingLabourFactor = 0.85;
    }
    if (Num(p.InstallLabourFactorText) == 0) p.InstallLabourFactorText = "0.85";
  }

  void Description(std::string_view line) {
    std::string& text = d_.Records.ProjectProperties.ProjectDescription;
    if (IsBlank(text)) {
      text = line;
    } else {
      text += "\r\n";
      text += line;
    }
  }

  void Prices() {
    ResourceTables& t = d_.Resources;
    ProjectProperties& p = d_.Records.ProjectProperties;
    if (text::Trim(F(1)) == "工料机单价") {
      t.FixedCostFactor = Num(F(2));
      auto given = [this](std::size_t i) { return !IsEmptyField(F(i)); };
      t.ShipCrewLabourPrice = given(3) ? Num(F(3)) : 17;
      t.DiverLabourPrice = given(4) ? Num(F(4)) : 17;
      p.AnnualPriceRise = given(5) ? Num(F(5)) : 5;
      p.EstimateYear = given(6) ? Num(F(6)) : 0;
      p.MachineCostRise = given(7) ? text::Trim(F(7)) : std::string();
      t.SelfProducedExtraDifference = given(8) ? Whole(F(8)) : 0;
      return;
    }
    const long code = CheckedIndex(Num(F(1)), 0, ResourceTables::kMaxCode);
    t.ResourceInUse[code] = static_cast<int16_t>(code);
    t.ResourceBudgetPrice[code] = Num(F(2));
    // Only a price the user set to 0 is written as 0: no line means no price.
    t.SetKeepsZeroPrice(code, t.ResourceBudgetPrice[code] == 0);
    if (code >= 1 && code <= 999 && !F(3).empty()) t.MaterialPriceBuildUp[code] = F(3);
    if (code >= 1000 && code <= 2500) {
      const long m = ResourceTables::MachineIndex(code);
      t.MachineRoadTax[m] = Num(F(3));
      t.MachineComposition[m] = F(4);
      if (F(5) != "|") t.MachineRoadTaxRow[m] = F(5);
    }
    const std::vector<std::string> parts = SplitRecord(F(1), Splitter::PriceFields8);
    auto part = [&parts](std::size_t i) -> std::string_view {
      return i >= 1 && i <= parts.size() ? std::string_view(parts[i - 1]) : std::string_view();
    };
    const bool named = !IsBlank(part(2)), unitGiven = !IsBlank(part(3));
    if (named) t.ResourceName[code] = text::Trim(part(2));
    if (unitGiven) t.ResourceUnit[code] = text::Trim(part(3));
    if (named || unitGiven) t.ResourceLimitPrice[code] = Num(part(4));
    if (Num(part(5)) != 0) t.OverLimitDifference[code] = Num(part(5));
    if (Num(part(6)) != 0) t.ExtraPriceDifference[code] = Num(part(6));
  }

  void Fees() {
    FeeRateSet& f = d_.Records.FeeRateSet;
    if (text::Trim(F(1)) == "费率文件") {
      f.FeeHeaderText1 = text::Trim(F(2));
      f.FeeHeaderText2 = text::Trim(F(3));
      f.FeeRatesConfirmed = Whole(F(4));
      f.ChargeUnclassedQuotas = Whole(F(5));
      return;
    }
    const long k = feeClass_;
    if (k > FeeRateSet::kMaxClass) Beyond();
    const std::string name = text::Trim(F(1));
    // The fee-class menu has items 0 to 30.
    if (!name.empty() && k > 30) Beyond();
    f.FeeClassNames[k] = name;
    f.FeeClassLines[k] = text::Trim(F(2));
    const std::vector<std::string> numbers = SplitRecord(f.FeeClassLines[k], Splitter::Fields20);
    auto number = [&numbers](std::size_t i) { return i <= numbers.size() ? Num(numbers[i - 1]) : 0.0; };
    f.FeeRateTable[FeeRateSet::MeasuresRateIndex(k)] = number(8);
    f.FeeRateTable[FeeRateSet::SiteRateIndex(k)] = 0;
    f.FeeRateTable[FeeRateSet::IndirectRateIndex(k)] = number(12);
    ++feeClass_;
  }

  void SelfProduced(std::string_view line) {
    ResourceTables& t = d_.Resources;
    if (text::Trim(F(1)) == "自采材料") {
      t.SelfProducedSiteFeeRate = vb::CDblStrict(text::Trim(F(2)));
      selfProduced_ = 1;
      return;
    }
    if (selfProduced_ > ResourceTables::kMaxPriceRows) Beyond();
    t.SelfProducedRows[selfProduced_] = line;
    ++selfProduced_;
  }

  void Kept(vb::Array<std::string>& rows, std::string_view line) {
    rows[CheckedIndex(Num(line), 0, ResourceTables::kMaxPriceRows)] = line;
  }

  // A cell named by an entry must lie inside the rows read and the grid's columns.
  void CheckCell(long r, long c) const {
    if (r < 0 || r >= rowCounter_ || c < 0 || c >= d_.Sheet.Cols()) Beyond();
  }

  void Notes(std::string_view line) {
    if (!line.starts_with("批")) return;
    for (std::size_t i = 2; i <= fields_.size(); ++i) {
      const std::string entry = text::Trim(fields_[i - 1]);
      if (entry.empty()) break;
      const auto [a, al] = NextComma(entry, 0);
      if (a == std::string::npos) Beyond();
      const auto [b, bl] = NextComma(entry, a + al);
      if (b == std::string::npos) Beyond();
      const long r = CheckedIndex(Num(std::string_view(entry).substr(0, a)), 0, 2147483647);
      const long c = CheckedIndex(Num(std::string_view(entry).substr(a + al, b - a - al)), 0, 2147483647);
      CheckCell(r, c);
      d_.Sheet.SetCell(grid::CellData, static_cast<int>(r), static_cast<int>(c),
                       std::optional<std::string>(text::Trim(std::string_view(entry).substr(b + bl))));
    }
  }

  void CellSettingsHeader() {
    DisplaySettings& s = d_.Display;
    savedCurrentRow_ = vb::CLng(Num(F(2)));
    auto set = [this](std::size_t i, int16_t& target) {
      if (!IsBlank(F(i)) && F(i) != "|") target = Whole(F(i));
    };
    set(3, s.UnitPriceDecimals);
    set(4, s.FeeAmountDecimals);
    set(5, s.PriceItemsByUnitPrice);
    set(6, d_.Records.CellSettingSpare1);
    set(7, d_.Records.CellSettingSpare2);
    set(8, s.LockGridRows);
  }

  void Styles(std::string_view line) {
    if (!line.starts_with("格")) return;
    grid::Grid& g = d_.Sheet;
    for (std::size_t i = 2; i <= fields_.size(); ++i) {
      const std::string entry = text::Trim(fields_[i - 1]);
      if (entry.empty()) break;
      const std::vector<std::string> p = SplitRecord(entry, Splitter::CellStyle);
      auto part = [&p](std::size_t k) -> std::string_view {
        return k <= p.size() ? std::string_view(p[k - 1]) : std::string_view();
      };
      const long r = CheckedIndex(Num(part(1)), 0, 2147483647);
      const long c = CheckedIndex(Num(part(2)), 0, 2147483647);
      CheckCell(r, c);
      const int ri = static_cast<int>(r), ci = static_cast<int>(c);
      if (Num(part(3)) == 1) g.SetCell(grid::CellFontBold, ri, ci, true);
      if (Num(part(4)) == 1) g.SetCell(grid::CellFontItalic, ri, ci, true);
      if (Num(part(5)) == 1) g.SetCell(grid::CellFontUnderline, ri, ci, true);
      const double back = Num(part(6));
      if (back != 0) g.SetCell(grid::CellBackColor, ri, ci, static_cast<int32_t>(vb::CLng(back)));
    }
  }

  void PriceAdjust() {
    PriceAdjustment& a = d_.Records.PriceAdjustment;
    const std::string label = text::Trim(F(1));
    if (label == "总价调整数据tz") {
      a.PriceAdjustUnitFactor = Num(F(2));
      a.PriceAdjustFeeFactor = Num(F(3));
      a.PricesAdjustedFlag = Whole(F(4));
      a.FeesAdjustedFlag = Whole(F(5));
      a.UnadjustedTotal = Num(F(6));  // absent before the amount was kept
    } else if (label == "工料机价格tz") {
      a.AdjustedPrices[CheckedIndex(Num(F(2)), 0, ResourceTables::kMaxCode)] = Num(F(3));
    } else if (label == "费率数据tz") {
      if (adjustedFee_ > FeeRateSet::kMaxClass) Beyond();
      a.AdjustedFeeData[adjustedFee_++] = text::Trim(F(2));
    }
  }

  void Supplement() {
    ResourceTables& t = d_.Resources;
    const std::string label = text::Trim(F(1));
    if (label == "补充工料") {
      const std::vector<std::string> p = SplitRecord(F(2), Splitter::QuotaRecord);
      auto part = [&p](std::size_t k) -> std::string_view {
        return k <= p.size() ? std::string_view(p[k - 1]) : std::string_view();
      };
      const double code = Num(part(1));
      if (!(code > 0 && code < 2500)) return;
      const long c = vb::CLng(code);
      t.ResourceCodes[c] = Whole(part(1));
      if (IsBlank(t.ResourceName[c]) || IsBlank(t.ResourceUnit[c])) {
        t.ResourceName[c] = text::Trim(part(2));
        t.ResourceUnit[c] = text::Trim(part(3));
        t.ResourceLimitPrice[c] = Num(part(4));
      }
      t.ResourceSupplementMark[c] = -1;
    } else if (label == "主要材料") {
      t.MainMaterialCodes = text::Trim(F(2));
    } else if (label == "主要机械") {
      t.MainMachineCodes = text::Trim(F(2));
    }
  }

  void Mix() {
    ResourceTables& t = d_.Resources;
    const long code = CheckedIndex(Num(F(1)), 0, ResourceTables::kMaxCode);
    t.ResourceCodes[code] = static_cast<int16_t>(code);
    if (code >= 550 && code <= 950) t.MixComposition[ResourceTables::MixIndex(code)] = F(1);
  }

  void Utility() {
    if (text::Trim(F(1)) != "其他数据1") return;
    if (utility_ > pf::kUtilityInputs) Beyond();
    d_.Resources.UtilityPriceInputs[utility_++] = text::Trim(F(2));
  }

  void Report() {
    if (text::Trim(F(1)) != "打印数据") return;
    ReportSettings& r = d_.Records.ReportSettings;
    r.TrimLongNames = Whole(F(2));
    r.FormatReportData = Whole(F(3));
    r.ShadeReportHeader = Whole(F(4));
    r.BoldReportHeader = Whole(F(5));
    r.ShowPriceDifference = Whole(F(6));
  }

  const ProjectData& d_;
  const PasswordPrompt& ask_;
  const ProjectFileReadOptions options_;
  const int startRows_;
  std::string_view line_;                 // the line being read
  std::vector<std::string_view> fields_;  // into it
  std::vector<std::string_view> raw_;     // a worksheet row's texts as its line gives them
  std::string joined_, levelText_;        // the texts of a row that its line does not hold as they are
  std::size_t filled_ = 0;                // columns of raw_ up to its last non-empty text
  std::optional<Section> section_;
  std::string version_;
  enum class Format { kOther, k20, k25 };  // the version's, as the rows are read
  Format format_ = Format::kOther;
  int rowCounter_ = 1;
  // The rows styled so far, one a look, as StyleRow sets them.
  struct Look {
    int32_t color;
    int alignment;
    int row;
  };
  std::vector<Look> looks_;
  RowIdentifierSurvey survey_;  // of the rows read so far
  RowsSetUp setUp_;             // the first run of rows read as the set-up leaves them
  bool setUpClosed_ = false;    // a row came that ended it
  vb::DecimalCounter serials_;  // row indices as decimal text: most rows follow the one before
  RowShape quotaShape_;  // a quota row's, once worked out (prefixed >= 0)
  int rowsHeld_ = 1;  // the grid's rows as the rows came: one past the last row put into it
  int lineCount_ = 0;
  long feeClass_ = 1, adjustedFee_ = 1, selfProduced_ = 1, utility_ = 1;
  int32_t savedCurrentRow_ = 0;
  int64_t lineNumber_ = 0;
  bool reachedEnd_ = false;
  ProjectFileReason refusal_ = ProjectFileReason::kRead;
};

}  // namespace

ProjectFileReadResult ReadProjectText(std::string_view text, const ProjectData& data, const PasswordPrompt& askPassword,
                                      const ProjectFileReadOptions& options) {
  Reader reader(data, askPassword, options);
  return reader.Run(text);
}

ProjectFileReadResult ReadProjectBytes(std::string_view bytes, const ProjectData& data, const PasswordPrompt& askPassword) {
  return ReadProjectText(text::DecodeGb18030(bytes), data, askPassword);
}

bool HasProjectFileHeader(std::string_view text) {
  const auto end = text.find_first_of("\r");
  const std::string_view first = text.substr(0, end);
  return text::Trim(first) == pf::kFirstLine;
}

}  // namespace hyd
