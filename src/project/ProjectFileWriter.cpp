#include "project/ProjectFileWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

#include "platform/text/ByteScan.h"
#include "platform/text/Gb18030.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"
#include "project/ProjectFileFormat.h"
#include "shared/WorksheetColumns.h"

namespace hyd {

namespace pf = project_file;
using pf::FieldText;
using pf::Plain;
using pf::Section;
using pf::Spaced;

namespace {

// What a composed worksheet line holds that its cells may not: the number of "|" (one fewer
// than the columns unless a cell holds one) and whether a CR or LF stands in it. The line may be
// GB18030 already: no byte of a character there is a CR or LF, and the rare one whose second
// byte is "|" only sends the line the long way, which writes the same bytes.
struct RowBytes {
  std::size_t bars = 0;
  bool lineBreak = false;
};

RowBytes ScanRow(std::string_view s) {
  const text::ByteCensus seen = text::CountAndSpot(s, '|', '\r', '\n');
  return {seen.count, seen.spotted};
}

// A cell's text (not empty) written at `to`: copied, the few bytes most cells hold without a
// call, or, when `encode` and it is not all ASCII, encoded. `to` has room for twice the text and
// 16 bytes more. Gives the end.
inline char* PutCell(char* to, std::string_view text, bool encode) {
  constexpr uint64_t kHigh = 0x8080808080808080ULL;
  const std::size_t n = text.size();
  const char* from = text.data();
  if (n < 4) {
    if (encode && ((from[0] | from[n / 2] | from[n - 1]) & 0x80)) return text::WriteGb18030(text, to);
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  } else if (n < 8) {
    uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + n - 4, 4);
    if (encode && ((head | tail) & static_cast<uint32_t>(kHigh))) return text::WriteGb18030(text, to);
    std::memcpy(to, &head, 4);
    std::memcpy(to + n - 4, &tail, 4);
  } else if (n <= 16) {
    uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + n - 8, 8);
    if (encode && ((head | tail) & kHigh)) return text::WriteGb18030(text, to);
    std::memcpy(to, &head, 8);
    std::memcpy(to + n - 8, &tail, 8);
  } else {
    if (encode) return text::WriteGb18030(text, to);
    std::memcpy(to, from, n);
  }
  return to + n;
}

// The first of ids[c, end) that is neither 0 nor one of `passed`.
int SkipStyles(std::span<const uint32_t> ids, int c, int end, const uint32_t (&passed)[2]) {
  return text::FirstWordNotIn(ids, c, end, 0, passed[0], passed[1]);
}

// Where a streamed composition goes: whole lines of the file's bytes, a block at a time.
class TextSink {
 public:
  virtual void Take(std::string_view bytes) = 0;

 protected:
  ~TextSink() = default;
};

// Text handed on once this much has gathered: a large file never stands whole in memory.
constexpr std::size_t kBlock = std::size_t{256} << 10;

class Composer {
 public:
  // With a sink, the file's bytes go to it as they are composed and Run returns nothing;
  // without, Run returns the text.
  Composer(const ProjectData& data, const ProjectFileStamp& stamp, TextSink* sink = nullptr)
      : d_(data), stamp_(stamp), sink_(sink) {}

  std::string Run() {
    Header();
    Rows();
    stage_ = 2; Properties();
    stage_ = 3; Prices();
    stage_ = 4; Fees();
    stage_ = 5; SelfProduced();
    stage_ = 6; KeptRows(Section::kTransport, d_.Resources.TransportCostRows);
    stage_ = 7; KeptRows(Section::kOriginalPrice, d_.Resources.OriginalPriceRows);
    stage_ = 8; CellLines();
    stage_ = 9; CellSettings();
    stage_ = 10; PriceAdjust();
    stage_ = 11; Supplement();
    stage_ = 12; Tail();
    if (sink_) {
      sink_->Take(out_);
      out_.clear();
    }
    return std::move(out_);
  }

  int Stage() const { return stage_; }
  int32_t Row() const { return row_; }

 private:
  // The text added as the file holds it: encoded as it is composed when it goes to a file, so
  // that the longest part, the rows, is looked at once.
  void Put(std::string& to, std::string_view text) const {
    if (sink_) text::AppendGb18030(text, to);
    else to += text;
  }
  void Line(std::string_view text) {
    Put(out_, text);
    out_ += "\r\n";
    Spill();
  }
  // Called after a line end, so that every block ends with whole lines.
  void Spill() {
    if (!sink_ || out_.size() < kBlock) return;
    sink_->Take(out_);
    out_.clear();
  }
  void Head(Section s) { Line(pf::HeaderLine(s)); }

  void Header() {
    const ProjectProperties& p = d_.Records.ProjectProperties;
    const FeeRateSet& f = d_.Records.FeeRateSet;
    const std::string code = pf::PasswordCode(p.ProjectPassword);
    std::string custom = Plain(f.CustomFormulaMode);
    for (long i = 3; i <= 12; ++i) custom += "|" + FieldText(text::Trim(f.CustomFormulas[i]));
    stage_ = 1;
    Head(Section::kHeader);
    Line(std::string(pf::kPasswordLabel) + "|" + code + "|" + std::string(pf::kVersionWritten));
    Head(Section::kCustom);
    Line(custom);
  }

  void Rows() {
    Head(Section::kRows);
    const grid::Grid& g = d_.Sheet;
    // The outline tree's hidden parent column after the 31 is no part of the project.
    const int cols = std::min(g.Cols(), kWorksheetColumnCount);
    // The rows are most of the file: room for them at once, written straight into it (a block
    // and a row's room, when the text goes on in blocks).
    out_.reserve(sink_ ? kBlock * 2 : out_.size() + static_cast<std::size_t>(g.Rows()) * (static_cast<std::size_t>(cols) + 2) * 4);
    std::string_view cells[kWorksheetColumnCount];
    for (int r = 1; r < g.Rows(); ++r) {
      row_ = r;
      const grid::RowTextsView texts = g.RowTexts(r);
      const int filled = std::min(cols, static_cast<int>(texts.size()));
      // The cells as they stand, looked over once the row is in place; a cell that holds a "|"
      // or a line break makes the row be written again, cell by cell, with those replaced.
      std::size_t length = static_cast<std::size_t>(std::max(cols - 1, 0));
      for (int c = 0; c < filled; ++c) {
        cells[c] = texts[c];
        length += cells[c].size();
      }
      for (int c = filled; c < cols; ++c) cells[c] = {};
      const std::size_t start = out_.size();
      // Room for the cells encoded, at most twice their text.
      out_.resize(start + 2 * length + 16);
      char* const first = out_.data() + start;
      char* at = first;
      const bool encode = sink_ != nullptr;
      for (int c = 0; c < cols; ++c) {
        if (c > 0) *at++ = '|';
        if (!cells[c].empty()) at = PutCell(at, cells[c], encode);
      }
      const std::size_t written = static_cast<std::size_t>(at - first);
      out_.resize(start + written);
      const RowBytes seen = ScanRow(std::string_view(out_).substr(start));
      if (seen.bars != static_cast<std::size_t>(std::max(cols - 1, 0)) || seen.lineBreak) {
        out_.resize(start);
        line_.clear();
        for (int c = 0; c < cols; ++c) {
          if (c > 0) line_ += '|';
          line_ += FieldText(cells[c]);
        }
        Put(out_, line_);
      }
      out_ += "\r\n";
      Spill();
    }
  }

  void Properties() {
    const ProjectProperties& p = d_.Records.ProjectProperties;
    const FeeRateSet& f = d_.Records.FeeRateSet;
    Head(Section::kProperties);
    std::string file = "属性文件| " + Spaced(d_.State.ProjectKind) + " | " + Plain(p.OtherWorksRate);
    for (long i = 1; i <= 10; ++i) file += " | " + Plain(p.PropertyFileValues[i]);
    Line(file);
    const std::string fields[24] = {
        p.ProjectName, p.CompileScope, p.ContractSection, p.ProjectScale,
        Spaced(f.NewFeeRate), Spaced(f.ProfitRate), Spaced(f.TaxRate),
        p.CompiledBy, p.ReviewedBy, p.CompileDate, " ",
        p.ProjectCategory, p.ProjectStage, p.NewOrRebuild, p.WorksType, p.StageCoefficientText,
        p.BuildingLabourFactorText, p.InstallLabourFactorText, p.SpareProjectText1, p.OwnerName,
        p.RoadFeeStandard, Spaced(d_.State.ProjectSubKind), p.CompilingUnit, p.SpareProjectText2};
    std::string text;
    for (int i = 0; i < 24; ++i) {
      if (i > 0) text += " | ";
      text += FieldText(fields[i]);
    }
    Line(text);
    Head(Section::kDescription);
    // One line of the section for each line of the description; an empty one is an empty line.
    std::string_view rest = p.ProjectDescription;
    while (true) {
      const auto at = rest.find("\r\n");
      Line(FieldText(rest.substr(0, at)));
      if (at == std::string_view::npos) break;
      rest.remove_prefix(at + 2);
    }
  }

  static std::string ResourceField(const ResourceTables& t, long code) {
    return Plain(code) + "┊" + pf::ResourcePartText(t.ResourceName[code]) + "┊" +
           pf::ResourcePartText(t.ResourceUnit[code]) + "┊" + Plain(t.ResourceLimitPrice[code]) + "┊" +
           Plain(t.OverLimitDifference[code]) + "┊" + Plain(t.ExtraPriceDifference[code]);
  }

  void Prices() {
    const ResourceTables& t = d_.Resources;
    const ProjectProperties& p = d_.Records.ProjectProperties;
    Head(Section::kPrices);
    Line("工料机单价|" + Spaced(t.FixedCostFactor) + "|" + Spaced(t.ShipCrewLabourPrice) + "|" +
         Spaced(t.DiverLabourPrice) + "|" + Spaced(p.AnnualPriceRise) + "|" + Spaced(p.EstimateYear) + "|" +
         FieldText(p.MachineCostRise) + "|" + Spaced(t.SelfProducedExtraDifference));
    for (long code = 1; code <= 5999; ++code) {
      if (code >= 2500 && code <= 4000) continue;
      if (t.ResourceInUse[code] != code) continue;
      if (t.ResourceBudgetPrice[code] == 0 && !t.KeepsZeroPrice(code)) continue;
      std::string line = ResourceField(t, code) + "|" + Spaced(t.ResourceBudgetPrice[code]);
      if (code < 1000) {
        if (!t.MaterialPriceBuildUp[code].empty()) line += "|" + FieldText(t.MaterialPriceBuildUp[code]);
      } else if (code < 2500) {
        const long m = ResourceTables::MachineIndex(code);
        line += "|" + Spaced(t.MachineRoadTax[m]) + "|" + FieldText(t.MachineComposition[m]) + "|" +
                FieldText(t.MachineRoadTaxRow[m]);
      }
      Line(line);
    }
  }

  // Fee classes 1, 2, … up to the first without a name, at most 29.
  long NamedFeeClasses() const {
    const FeeRateSet& f = d_.Records.FeeRateSet;
    long k = 0;
    while (k < pf::kMaxWrittenFeeClass && !text::Trim(f.FeeClassNames[k + 1]).empty()) ++k;
    return k;
  }

  void Fees() {
    const FeeRateSet& f = d_.Records.FeeRateSet;
    Head(Section::kFees);
    Line("费率文件|" + FieldText(f.FeeHeaderText1) + "|" + FieldText(f.FeeHeaderText2) + "|" +
         Spaced(f.FeeRatesConfirmed) + "|" + Spaced(f.ChargeUnclassedQuotas) + "|" + Plain(f.NewFeeRate) + "|" +
         Plain(f.ProfitRate) + "|" + Plain(f.TaxRate) + "|" + Plain(d_.Records.ProjectProperties.OtherWorksRate) +
         "|  ");
    const long n = NamedFeeClasses();
    for (long k = 1; k <= n; ++k) Line(FieldText(f.FeeClassNames[k]) + " | " + FieldText(f.FeeClassLines[k]));
  }

  void SelfProduced() {
    const ResourceTables& t = d_.Resources;
    Head(Section::kSelfProduced);
    Line("自采材料|" + Spaced(t.SelfProducedSiteFeeRate));
    for (long i = 1; i <= 998; ++i)
      if (!t.SelfProducedRows[i].empty()) Line(FieldText(t.SelfProducedRows[i]));
  }

  void KeptRows(Section s, const vb::Array<std::string>& rows) {
    Head(s);
    for (long i = 1; i <= 998; ++i)
      if (!rows[i].empty()) Line(FieldText(rows[i]));
  }

  // The note lines and the cell style lines come from the same cells: one look at each cell's
  // style serves both sections. The notes section is written here; the style lines wait for the
  // cell settings section after it.
  void CellLines() {
    Head(Section::kNotes);
    const grid::Grid& g = d_.Sheet;
    // What Cell(CellFontBold …) would answer, from the cell's style and the grid's font.
    const ui::FontSpec& font = g.Font();
    // The outline tree's hidden parent column is never written.
    const int cols = std::min(g.Cols(), kWorksheetColumnCount);
    std::string notes, styles;
    // What a style gives both sections, worked out once for each run of cells sharing it.
    uint32_t lastId = 0;
    std::string note, look;  // the note as written, and ",bold,italic,underline,back" ("" none)
    // Most styled cells write nothing (an alignment, a colour of the text): the cells of the last
    // two such styles, and those of none, are passed over in one go. The last style worked out,
    // when it writes nothing, is the first of them.
    uint32_t silent[2] = {0, 0};
    for (int r = 1; r < g.Rows(); ++r) {
      notes.clear();
      styles.clear();
      const std::span<const uint32_t> ids = g.RowStyleIds(r);
      const int styled = std::min(cols, static_cast<int>(ids.size()));
      for (int c = SkipStyles(ids, 0, styled, silent); c < styled; c = SkipStyles(ids, c, styled, silent)) {
        const uint32_t id = ids[c];
        if (id != lastId) {
          lastId = id;
          const grid::CellStyle& style = *g.StyleOf(id);
          note = style.data ? FieldText(text::Trim(*style.data)) : std::string();
          const bool bold = style.fontBold.value_or(font.bold);
          const bool italic = style.fontItalic.value_or(font.italic);
          const bool underline = style.fontUnderline.value_or(font.underline);
          const int32_t back = style.backColor;
          look.clear();
          if (bold || italic || underline || back != 0)
            look = std::string(",") + (bold ? "1" : "0") + "," + (italic ? "1" : "0") + "," + (underline ? "1" : "0") +
                   "," + Plain(back);
          if (note.empty() && look.empty()) {
            silent[1] = silent[0];
            silent[0] = id;
            continue;
          }
        }
        if (!note.empty()) {
          notes += '|';
          AppendCell(notes, r, c);
          notes += ',';
          notes += note;
        }
        if (!look.empty()) {
          styles += '|';
          AppendCell(styles, r, c);
          styles += look;
        }
        ++c;
      }
      if (!notes.empty()) Line("批" + Plain(r) + "行" + notes);
      if (!styles.empty()) {
        Put(styleLines_, "格" + Plain(r) + "行" + styles);
        styleLines_ += "\r\n";
      }
    }
  }

  // "r,c" of a cell.
  static void AppendCell(std::string& out, int r, int c) {
    out += Plain(r);
    out += ',';
    out += Plain(c);
  }

  void CellSettings() {
    const grid::Grid& g = d_.Sheet;
    const DisplaySettings& s = d_.Display;
    const int32_t current = d_.State.CurrentRow;
    const int32_t saved = current >= 1 && current <= g.Rows() - 1 ? current : 1;
    Line(pf::HeaderLine(Section::kCellSettings) + Plain(saved) + "|" + Plain(s.UnitPriceDecimals) + "|" +
         Plain(s.FeeAmountDecimals) + "|" + Plain(s.PriceItemsByUnitPrice) + "|" +
         Plain(d_.Records.CellSettingSpare1) + "|" + Plain(d_.Records.CellSettingSpare2) + "|" +
         Plain(s.LockGridRows));
    out_ += styleLines_;
    Spill();
  }

  void PriceAdjust() {
    const PriceAdjustment& a = d_.Records.PriceAdjustment;
    Head(Section::kPriceAdjust);
    Line("总价调整数据tz|" + Plain(a.PriceAdjustUnitFactor) + "|" + Plain(a.PriceAdjustFeeFactor) + "|" +
         Plain(a.PricesAdjustedFlag) + "|" + Plain(a.FeesAdjustedFlag) +
         (a.UnadjustedTotal != 0 ? "|" + Plain(a.UnadjustedTotal) : std::string()));
    // The composite items' saved prices too: without them 恢复 could not put their prices back
    // once the project has been closed and opened again.
    if (a.PricesAdjustedFlag == 66)
      for (long code = 1; code <= 5999; ++code)
        if ((code <= 2500 || code >= 4001) && a.AdjustedPrices[code] > 0)
          Line("工料机价格tz|" + Plain(code) + "|" + Plain(a.AdjustedPrices[code]));
    if (a.FeesAdjustedFlag == 66) {
      const long n = NamedFeeClasses();
      for (long k = 1; k <= n; ++k) Line("费率数据tz|" + FieldText(a.AdjustedFeeData[k]));
    }
  }

  static std::string WithoutCommas(std::string_view text) {
    std::string out = text::Replace(text::Replace(text::Trim(text), ",", " "), "，", " ");
    return FieldText(out);
  }

  void Supplement() {
    const ResourceTables& t = d_.Resources;
    Head(Section::kSupplement);
    for (long code = 1; code <= 2500; ++code) {
      if (t.ResourceSupplementMark[code] >= 0) continue;
      if (t.ResourceInUse[code] != code && t.ResourceBudgetPrice[code] == 0) continue;
      Line("补充工料|" + Plain(t.ResourceCodes[code]) + "," + WithoutCommas(t.ResourceName[code]) + "," +
           WithoutCommas(t.ResourceUnit[code]) + "," + Plain(t.ResourceLimitPrice[code]) + "," +
           Plain(t.ResourceBudgetPrice[code]) + "," + Plain(t.ResourceSupplementMark[code]));
    }
    Line("主要材料|" + FieldText(t.MainMaterialCodes));
    Line("主要机械|" + FieldText(t.MainMachineCodes));
  }

  void Tail() {
    const ResourceTables& t = d_.Resources;
    const ReportSettings& r = d_.Records.ReportSettings;
    Head(Section::kMixes);
    for (long code = 550; code <= 950; ++code) {
      const std::string& mix = t.MixComposition[ResourceTables::MixIndex(code)];
      if (!mix.empty()) Line(FieldText(mix));
    }
    Head(Section::kOther1);
    for (long i = 1; i <= pf::kUtilityInputs; ++i) Line("其他数据1| " + FieldText(t.UtilityPriceInputs[i]));
    Head(Section::kOther2);
    Line("打印数据| " + Plain(r.TrimLongNames) + "| " + Plain(r.FormatReportData) + "| " + Plain(r.ShadeReportHeader) +
         "| " + Plain(r.BoldReportHeader) + "| " + Plain(r.ShowPriceDifference));
    Head(Section::kOther3);
    Head(Section::kEnd);
    Line("");
    Line(pf::kTrailerWarning);
    Line("");
    Line("hydbudget.exe  版本：V" + stamp_.Version);
    Line("");
    Line("本文件最近修改于：" + stamp_.Date + "  " + stamp_.Time);
  }

  const ProjectData& d_;
  const ProjectFileStamp& stamp_;
  TextSink* sink_;
  std::string out_;
  std::string styleLines_;  // whole lines of the cell settings section, as out_ holds them
  std::string line_;        // a worksheet line being written again
  int stage_ = 20;
  int32_t row_ = 0;
};

// The file's failures as the save's (stage 20), memory running out as such.
template <typename Step>
void AsFileStep(Step step) {
  try {
    step();
  } catch (const vb::Error& e) {
    throw ProjectFileWriteError(20, 0, e.Number());
  } catch (const std::bad_alloc&) {
    throw ProjectFileWriteError(20, 0, 0, true);
  }
}

// Each block hashed for the save's stamp and written to the temporary file.
class FileSink final : public TextSink {
 public:
  explicit FileSink(text::AtomicFileWriter& file) : file_(file) {}
  void Take(std::string_view bytes) override {
    AsFileStep([&] {
      hash_.Add(bytes);
      file_.Write(bytes);
    });
  }
  const sys::StampHash& Hash() const { return hash_; }

 private:
  text::AtomicFileWriter& file_;
  sys::StampHash hash_;
};

// The composition's failures with the stage and row they stopped at; the sink's are its own.
std::string Compose(const ProjectData& data, const ProjectFileStamp& stamp, TextSink* sink) {
  Composer composer(data, stamp, sink);
  try {
    return composer.Run();
  } catch (const vb::Error&) {
    throw ProjectFileWriteError(composer.Stage(), composer.Row());
  } catch (const std::bad_alloc&) {
    throw ProjectFileWriteError(composer.Stage(), composer.Row(), 0, true);
  }
}

}  // namespace

std::string ComposeProjectFile(const ProjectData& data, const ProjectFileStamp& stamp) {
  return Compose(data, stamp, nullptr);
}

std::string ProjectFileBytes(const ProjectData& data, const ProjectFileStamp& stamp) {
  const std::string text = ComposeProjectFile(data, stamp);
  try {
    return text::EncodeGb18030(text);
  } catch (const std::bad_alloc&) {
    throw ProjectFileWriteError(20, 0, 0, true);
  }
}

sys::FileStamp SaveProjectFile(const std::filesystem::path& path, const ProjectData& data, const ProjectFileStamp& stamp) {
  std::optional<text::AtomicFileWriter> file;
  AsFileStep([&] { file.emplace(path); });
  FileSink sink(*file);
  Compose(data, stamp, &sink);
  AsFileStep([&] { file->Commit(); });
  return sys::StampOfWritten(path, sink.Hash());
}

}  // namespace hyd
