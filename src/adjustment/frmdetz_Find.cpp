// 查找: the quotas that the library's combination table combines with the row's quota, filled in
// as auxiliary quotas with their descriptions; the user types the coefficients.
#include <exception>

#include "adjustment/frmdetz.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "quota/QuotaLibraries.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace col = worksheet_columns;

namespace {

// The row's library tag decides: 预算 reads this table, 企业 the next one.
constexpr std::string_view kBudgetCombinationFile = "sjwjb\\dhsjz\\ysdezh.dpp";
constexpr std::string_view kEnterpriseCombinationFile = "sjwjb\\qydesj\\qydezh.dpp";

// Fields count from 1. A number outside the record gives an empty text, so short lines need no
// check by the caller.
std::string FieldAt(const std::vector<std::string>& fields, std::size_t n) {
  return n >= 1 && n <= fields.size() ? fields[n - 1] : std::string();
}

}  // namespace

void frmdetz::Command14_Click() {
  try {
    // An auxiliary number already entered is kept: the search ends before it could overwrite it.
    if (vb::Val(Text2.Text()) > 10000) return;
    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const int row = program_.ModPubVar.ProjectState.CurrentRow;
    const std::string tag = worksheet::CellTrimmed(sheet, row, col::LibraryTag);
    if (tag != "预算" && tag != "企业") return;
    const double quota = worksheet::CellNumber(sheet, row, col::QuotaNumber);

    const std::shared_ptr<const LineTable> combinations =
        program_.Data.Read(tag == "预算" ? kBudgetCombinationFile : kEnterpriseCombinationFile);
    // 53 is Visual Basic's "file not found"; the handler below turns it into the message.
    if (!combinations) vb::Raise(53);
    ui::TextBox* numbers[] = {&Text2, &Text4, &Text6};
    ui::TextBox* coefficients[] = {&Text3, &Text5, &Text7};
    for (const std::string& line : combinations->Lines()) {
      if (LineTable::LeadingNumber(line, 7) == quota) {
        const std::vector<std::string> fields = SplitRecord(line, Splitter::ResourceRecord);
        for (int i = 0; i < 3; ++i) {
          const double combined = vb::Val(FieldAt(fields, i + 2));
          // Fields 2 to 4 supply the three numbers. A blank reads as 0 and, like anything below
          // 10000, leaves its box as it is.
          if (combined < 10000) continue;
          numbers[i]->SetText(vb::StrTrim(combined));
          // The focus ends up on the coefficient of the last number filled in, ready for typing.
          coefficients[i]->SetFocus();
        }
        break;
      }
      // Counts on ascending quota numbers: a greater one means that the row's quota has no entry.
      if (LineTable::LeadingNumber(line, 6) > quota) break;
    }

    const QuotaLibrary* library = FindQuotaLibrary(tag);
    const std::shared_ptr<const LineTable> names = program_.Data.Read(library->namesFile);
    if (!names) vb::Raise(53);
    const double aux1 = vb::Val(Text2.Text()), aux2 = vb::Val(Text4.Text()), aux3 = vb::Val(Text6.Text());
    // Fields 2 to 4 holding "A", "10" and "m3" give "[10m3]  A".
    auto description = [](const std::string& line) {
      const std::vector<std::string> f = SplitRecord(line, Splitter::ResourceRecord);
      return "[" + FieldAt(f, 3) + FieldAt(f, 4) + "]  " + FieldAt(f, 2);
    };
    for (const std::string& line : names->Lines()) {
      const double number = LineTable::LeadingNumber(line, 6);
      // This scan also counts on ascending order: it stops at a found quota when no further
      // auxiliary number follows it.
      if (aux1 > 10000 && number == aux1) {
        Label12.SetCaption(description(line));
        if (aux2 < 10000) break;
      } else if (aux2 > 10000 && number == aux2) {
        Label13.SetCaption(description(line));
        if (aux3 < 10000) break;
      } else if (aux3 > 10000 && number == aux3) {
        Label14.SetCaption(description(line));
      }
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在查找组合定额号和名称时出错，请检查后再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

}  // namespace hyd
