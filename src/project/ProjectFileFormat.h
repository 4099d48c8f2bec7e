#pragma once
// The layout of a project file (*.qpj) that its writer and reader share: the nineteen section
// headers in file order, the version texts, the number forms and the password code.
#include <array>
#include <string>
#include <string_view>

namespace hyd::project_file {

enum class Section {
  kHeader = 1000, kCustom = 1100, kRows = 2000, kProperties = 3000, kDescription = 3100,
  kPrices = 4000, kFees = 5000, kSelfProduced = 6000, kTransport = 6100, kOriginalPrice = 6200,
  kNotes = 7000, kCellSettings = 7100, kPriceAdjust = 8000, kSupplement = 8100, kMixes = 8500,
  kOther1 = 8600, kOther2 = 8700, kOther3 = 8800, kEnd = 9999,
};

struct SectionHeader {
  Section section;
  std::string_view text;  // the bracketed name, as the reader compares it
};

// In file order. The written header line is the text followed by "| ".
inline constexpr std::array<SectionHeader, 19> kSections{{
    {Section::kHeader, "[1000 文件头]"},
    {Section::kCustom, "[1100 自定义]"},
    {Section::kRows, "[2000 主表格]"},
    {Section::kProperties, "[3000  属性]"},
    {Section::kDescription, "[3100  说明]"},
    {Section::kPrices, "[4000  工料机]"},
    {Section::kFees, "[5000  费率]"},
    {Section::kSelfProduced, "[6000 自采材料]"},
    {Section::kTransport, "[6100 运输费用]"},
    {Section::kOriginalPrice, "[6200 原价计算]"},
    {Section::kNotes, "[7000 单元格批注]"},
    {Section::kCellSettings, "[7100 单元格设置]"},
    {Section::kPriceAdjust, "[8000 总价调整]"},
    {Section::kSupplement, "[8100 补充数据]"},
    {Section::kMixes, "[8500 混凝土砂浆数据]"},
    {Section::kOther1, "[8600 其他数据1]"},
    {Section::kOther2, "[8700 其他数据2]"},
    {Section::kOther3, "[8800 其他数据3]"},
    {Section::kEnd, "[9999 文件结束]"},
}};

std::string_view HeaderText(Section section);
// The header line as written: the text and "| ".
std::string HeaderLine(Section section);

// The first line of every project file, with blanks trimmed.
inline constexpr std::string_view kFirstLine = "[1000 文件头]|";
inline constexpr std::string_view kPasswordLabel = "设置密码";
inline constexpr std::string_view kVersionWritten = "新版本2.5";
inline constexpr std::string_view kVersion20 = "新版本2.0";
inline constexpr std::string_view kVersion25 = "新版本2.5";
bool IsNewerVersion(std::string_view version);  // 新版本3, 4 or 5

// Fee classes and utility inputs the file holds.
inline constexpr long kMaxWrittenFeeClass = 29;
inline constexpr long kUtilityInputs = 20;

// "Quarvelvoze警告:…", the trailer's warning.
inline constexpr std::string_view kTrailerWarning =
    "Quarvelvoze警告:对本文件进行的任何修改都会导致文件损坏,影响造价的正常计算!";

// A number in the file's plain form (.5, -.25, 26, 1E+16) and its spaced form (" .5", "-3").
std::string Plain(double x);
std::string Spaced(double x);

// The password code: each character of the trimmed password, as its signed 16-bit GBK code plus
// a fixed offset, written as a plain number; the pieces joined. Empty for an empty password.
std::string PasswordCode(std::string_view password);

// A text made fit for one field of a line: "|" becomes "｜" and line breaks become blanks, so
// that a value can never cut its line or split it into two.
std::string FieldText(std::string_view text);
// True when FieldText would give the text back unchanged: no "|", CR or LF in it.
inline bool IsPlainField(std::string_view text) {
  for (const char ch : text)
    if (ch == '|' || ch == '\r' || ch == '\n') return false;
  return true;
}
// The same for a part of the resource field, which is also cut at "┊".
std::string ResourcePartText(std::string_view text);

}  // namespace hyd::project_file
