/*
 * Turns the fee rates of the grid into text lines and reads them back, from a rate file or from
 * the fee section of a project file. Both readers fill a LoadedRates and refuse a line whose rates
 * are not numbers with DamagedFileError and its one-based line number. A rate file must close with
 * the line of three rates, while a project section may be absent or run to the last line, which
 * found and openEnded report.
 */
#include "properties/FeeRateFiles.h"

#include <limits>

#include "platform/sys/Paths.h"
#include "platform/text/Gb18030.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Math.h"
#include "properties/FeeRateTexts.h"
#include "shared/OutsideFiles.h"
#include "shared/Splitters.h"

namespace hyd::properties {

namespace {

// Going through a number gives one spelling for equal rates: "3.50" becomes "3.5", and an empty
// text becomes "0".
std::string ShortOf(const std::string& number) { return vb::StrTrim(vb::Val(number)); }

// Fields from `first` on are rates: numbers, or empty for a cell that held none.
bool AreRates(const std::vector<std::string>& fields, std::size_t first) {
  // first counts from 1, as in FieldOf, hence the k - 1 for the vector.
  for (std::size_t k = first; k <= fields.size(); ++k)
    if (!text::Trim(fields[k - 1]).empty() && !vb::IsNumericText(fields[k - 1])) return false;
  return true;
}

}  // namespace

std::vector<std::string> FeeRateFileLines(const grid::Grid& grid, int classRows, const std::string& newFee,
                                          const std::string& profit, const std::string& tax) {
  std::vector<std::string> lines;
  for (int r = 1; r <= classRows && r < grid.Rows(); ++r) lines.push_back(NamedRateLine(grid, r));
  // Has to come after the classes, because ReadFeeRateFile stops at this label and ignores what
  // follows.
  lines.push_back(std::string(kFeeSectionLabel) + "," + ShortOf(newFee) + "," + ShortOf(profit) + "," + ShortOf(tax));
  return lines;
}

LoadedRates ReadFeeRateFile(const std::vector<std::string>& lines) {
  LoadedRates out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::vector<std::string> f = SplitRecord(line, Splitter::Fields20);
    auto refuse = [&] { throw DamagedFileError(DamagedFileError::Kind::kUnreadableLine, static_cast<long>(i) + 1, line); };
    if (text::Trim(FieldOf(f, 1)) == kFeeSectionLabel) {
      if (f.size() > 4 || !AreRates(f, 2)) refuse();
      out.found = true;
      out.newFee = ShortOf(FieldOf(f, 2));
      out.profit = ShortOf(FieldOf(f, 3));
      out.tax = ShortOf(FieldOf(f, 4));
      break;
    }
    // A class line: its name and the twelve rates, or the rates alone when the name was blank.
    if (f.size() == 12 ? !AreRates(f, 1) : f.size() != 13 || !AreRates(f, 2)) refuse();
    LoadedClass c;
    // The number is the class's place in the file: the first class line gets 1.
    c.number = std::to_string(out.classes.size() + 1);
    c.name = text::Trim(FieldOf(f, 1));
    for (std::size_t k = 2; k <= 13; ++k) c.rates.push_back(FieldOf(f, k));
    out.classes.push_back(std::move(c));
  }
  // The line of the three rates ends every file: without it the file was cut short.
  if (!out.found || out.classes.empty())
    throw DamagedFileError(DamagedFileError::Kind::kIncomplete, static_cast<long>(lines.size()),
                           lines.empty() ? std::string() : lines.back());
  return out;
}

LoadedRates ReadProjectFeeSection(const std::vector<std::string>& lines) {
  LoadedRates out;
  bool inSection = false;
  for (const std::string& line : lines) {
    const std::vector<std::string> f = SplitRecord(line, Splitter::FileLine);
    const std::string first = text::Trim(FieldOf(f, 1));
    if (!inSection) {
      // openEnded starts true and is cleared only by the closing label below.
      if (first == kFeeSectionLabel) inSection = out.found = out.openEnded = true;
      continue;
    }
    if (first == "[6000 自采材料]") {
      out.openEnded = false;
      break;
    }
    if (first == "费率文件") {
      FeeSectionHeader h;
      if (FieldOf(f, 2) != "|") h.headerText1 = text::Trim(FieldOf(f, 2));
      if (FieldOf(f, 3) != "|") h.headerText2 = text::Trim(FieldOf(f, 3));
      h.ratesConfirmed = vb::CInt(vb::Val(FieldOf(f, 4)));
      h.chargeUnclassed = vb::CInt(vb::Val(FieldOf(f, 5)));
      out.header = h;
      out.newFee = ShortOf(FieldOf(f, 6));
      out.profit = ShortOf(FieldOf(f, 7));
      out.tax = ShortOf(FieldOf(f, 8));
      out.otherWorks = ShortOf(FieldOf(f, 9));
      continue;
    }
    if (first.empty() || first == "|") continue;
    LoadedClass c;
    // Checked before the class is stored. The distance of line from the start of the vector is its
    // index, so the loop must go on using a reference.
    if (!AreRates(SplitRecord(text::Trim(FieldOf(f, 2)), Splitter::Fields20), 1))
      throw DamagedFileError(DamagedFileError::Kind::kUnreadableLine, static_cast<long>(&line - lines.data()) + 1, line);
    const std::string& field1 = FieldOf(f, 1);
    const double number = vb::Val(field1);
    // The number leads the field and the name starts at its third character: "12路面" gives 12 and
    // "路面". A number of 0 is replaced by the place in the list.
    c.number = number != 0 ? vb::CStr(number) : std::to_string(out.classes.size() + 1);
    if (text::Len(field1) > 2) c.name = text::Trim(text::Mid(field1, 3));
    c.rates = SplitRecord(text::Trim(FieldOf(f, 2)), Splitter::Fields20);
    // Brings every class to twelve rates: missing ones become empty, surplus ones are dropped.
    c.rates.resize(12);
    out.classes.push_back(std::move(c));
  }
  return out;
}

namespace {

// The decoder marks every byte sequence that is no GB18030 text with U+FFFD.
std::string RateFileText(const std::string& path, std::uintmax_t largest) {
  std::string text = text::DecodeGb18030(text::ReadFileBytes(sys::NativePath(path), largest));
  // One undecodable sequence refuses the whole file before any line is read.
  if (text.find("\xEF\xBF\xBD") != std::string::npos) vb::Raise(vb::kTypeMismatch);
  return text;
}

}  // namespace

std::vector<std::string> ReadRateFileLines(const std::string& path) {
  return text::SplitLines(RateFileText(path, std::numeric_limits<std::uintmax_t>::max()));
}

std::vector<std::string> ReadChosenRateFile(const std::string& path) {
  return WholeLines(RateFileText(path, kLargestReadFile));
}

bool IsFeeRateFilePath(const std::string& path) {
  // Only the text after the last dot counts, in either case: "a.b.FLV" passes, a name without a
  // dot does not.
  const std::size_t dot = path.find_last_of('.');
  return dot != std::string::npos && text::LCase(path.substr(dot + 1)) == "flv";
}

}  // namespace hyd::properties
