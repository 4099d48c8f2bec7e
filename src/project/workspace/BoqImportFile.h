#pragma once
// Bill-of-quantities import files (*.txt, *.csv): item lines of number, name, unit and quantity,
// chapter lines that begin with "第". Lines are cut by the shared comma splitter (",", "，", at
// most seven fields, nothing trimmed).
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

// Field k (from 1) of a split line, empty when missing.
std::string ImportField(const std::vector<std::string>& fields, std::size_t k);

// RowKind of the two insurance rows of a bill, by the name as read: 8001, 8002, else 0.
int InsuranceKind(std::string_view name);

// Format 1: a chapter line's first field, as read, begins with "第" and has "章" as its fifth
// character (第100章).
bool IsFormat1Chapter(std::string_view field1);

// One worksheet row of a format 2 import, in WorksheetColumn terms.
struct Format2Row {
  std::string fixed, level, itemNumber, name, quotaNumber, unit, quantity, rowKind;
  double quotaValue = 0;  // the quota number of a quota line, else 0
};

// The rows of a format 2 file: one for each non-blank line, in order.
std::vector<Format2Row> ParseFormat2(const std::vector<std::string>& lines);

}  // namespace hyd::workspace
