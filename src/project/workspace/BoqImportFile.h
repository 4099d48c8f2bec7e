#pragma once
// Bill-of-quantities import files (*.txt, *.csv): item lines of number, name, unit and quantity,
// chapter lines that begin with "第", and perhaps a caption line such as a spreadsheet writes
// first. Lines are cut by the shared comma splitter (",", "，", at most seven fields, nothing
// trimmed); a field in double quotes, as a spreadsheet writes one that holds a comma, is one field.
//
// The lines the import takes, and those it lists as not read (it never reads a line as something
// it may not be):
//
//   line                                 format 1                  format 2
//   blank                                skipped                   skipped
//   项目编码,项目名称,单位,数量 (caption)  skipped                   skipped
//   第100章[,…]                           chapter                   chapter (first field 第…)
//   500101001,土方开挖,m3,35.5[,…]        item, level 3             quota 500101001: its quantity
//                                                                  土方开挖 is no number, not read
//   1,土方开挖,m3,35.5 / 101,… / 5001,…  item, level 3 / 2 / 2     item / level / level
//   10001,12                             no name: not read         quota 10001, quantity 12
//   …,m3,"1,045.6"                        quantity 1045.6           quantity 1045.6
//   …,m3,12,250  /  10001,12,100         not read (12 or 12250?)   not read
//   …,m3,约100  /  …,m3,1e999             not read                  not read
//   5d555,土方,m3,1 (beyond any number)   item of that code, 3      not read
//   a line holding a TAB                 not read                  not read
//   one field alone (土方开挖, 101)        not read                  not read
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hyd {
class LineTable;
}

namespace hyd::workspace {

// The file's lines, read whole before anything of the worksheet changes; nullopt when it cannot
// be read. The text is taken as UTF-8 when it carries a UTF-8 mark or is valid UTF-8 with
// characters beyond ASCII (as spreadsheets save CSV), else as the system's GBK/GB18030.
std::optional<std::vector<std::string>> ReadImportLines(std::string_view path);

// A line cut into its fields: at "," and "，" as the shared splitter cuts, except inside a field
// that begins with a double quote, which runs to its closing quote and loses the quotes ("" in it
// is one quote).
std::vector<std::string> SplitImportLine(std::string_view line);

// Field k (from 1) of a split line, empty when missing.
std::string ImportField(const std::vector<std::string>& fields, std::size_t k);

// The quantity in field k, or why the field cannot be one. An empty field is 0; a field that
// begins with a number is that number ("35.5m3" is 35.5), with its digit-group commas when they
// stand inside the field as a quoted spreadsheet field keeps them ("1,045.6" is 1045.6).
// Refused: a text that does not begin with a number, a number beyond what a double holds
// ("1e999"), and a quantity of one to three digits followed by a field of three digits
// ("12,250"), which may be 12 with a further field or 12250 cut by its comma: the file must
// quote such a number.
struct QuantityReading {
  double value = 0;
  std::string refusal;  // empty when read
};
// `settled`: the file has shown that the field after the quantity is a column of its own (see
// QuantityFieldSettled), so the quantity is field k alone.
QuantityReading ReadQuantity(const std::vector<std::string>& fields, std::size_t k, bool settled = false);

// Whether the file's own lines settle that a quantity is its field 4 alone, so that "12,250.00"
// after it is a further column (a price) and not the rest of a number cut at its comma: a caption
// line naming a column after the quantity ("编码,名称,单位,数量,单价"), or any line whose fifth field
// is there and is no three-digit group.
bool QuantityFieldSettled(const std::vector<std::string>& lines);

// The reason for a line whose quantity is no number, said better where the line holds an
// unquoted "，": a name with "，" is cut there, and its quantity lands in another field.
std::string NotANumberReason(std::string_view line, const QuantityReading& quantity);

// Why a line cannot be cut into its fields as written, or empty: a TAB in it says the file is
// not comma-separated, and its fields would be read as one.
std::string LineRefusal(std::string_view line);

// A caption line ("项目编码,项目名称,单位,数量", or the same words cut by blanks): it names the
// code, the name and the unit or quantity columns and holds no quantity.
bool IsImportHeader(const std::vector<std::string>& fields);

// The level of a format 1 item, as the tender templates give their lines: 2 for the numbers of
// their chapters and sections (100 to 999999), 3 for the items (nine digits and more, with or
// without their sequence number), "Z" codes and any other text.
int Format1Level(std::string_view number);

// A line of the file that gives no row, by its place in the file (from 1), and its text.
struct UnreadLine {
  int number = 0;
  std::string text;
  std::string reason;  // said after the text when not empty
};

// RowKind of the two insurance rows of a bill, by the name as read: 8001, 8002, else 0. Not the
// template's InsuranceRowKind: an imported bill names them without the template's "，".
int InsuranceKind(std::string_view name);

// Format 1: a chapter line's first field, as read, begins with "第" and has "章" as its fifth
// character (第100章).
bool IsFormat1Chapter(std::string_view field1);

// One worksheet row of a format 2 import, in WorksheetColumn terms.
struct Format2Row {
  std::string fixed, level, itemNumber, name, quotaNumber, unit, quantity, rowKind;
  double quotaValue = 0;  // the quota number of a quota line, else 0
  int line = 0;           // its place in the file, from 1
  std::string text;       // the line as read
};

// The rows of a format 2 file: one for each non-blank line, in order, but for a caption line
// (skipped) and the lines that cannot be read: a line of neither a name nor a quota number, or a
// quantity that is no number.
struct Format2File {
  std::vector<Format2Row> rows;
  std::vector<UnreadLine> unread;
};
Format2File ParseFormat2(const std::vector<std::string>& lines);

// The message that closes an import: `counted` (what came in), then the lines that could not be
// read, the first 20 of them by number and text.
std::string ImportSummary(const std::string& counted, const std::vector<UnreadLine>& unread);

}  // namespace hyd::workspace
