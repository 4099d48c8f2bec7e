// The enterprise tab (adopting the enterprise resources into the open project, restoring the
// library's own supplementary resources) and the code lists: the code query, the resource name
// list of the quota tab and its search.
#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Numbers.h"
#include "pricing/supplementary/LibraryFileSet.h"
#include "pricing/supplementary/SupplementaryLists.h"
#include "pricing/supplementary/frmbcde.h"
#include "project/ProjectDefaults.h"
#include "quota/FieldNumbers.h"
#include "quota/QuotaLibraries.h"

namespace hyd {

using namespace supplementary;

namespace {

// The list ends after row `last` with one empty row; no row of an earlier listing stays behind it.
void EndListAfter(grid::Grid& g, int last) {
  // Shrinking first is what drops old text: with last = 3 the grid goes to 4 rows (0 to 3) and
  // then to 5, so row 4 is new and blank. Growing straight to 5 rows would keep whatever row 4
  // held before. Row 0 is the heading, so last = 0 empties the list.
  g.SetRows(last + 1);
  g.SetRows(last + 2);
}

}  // namespace

void frmbcde::Combo5_Click() {
  grid::Grid& g = VSFlexGrid8;
  try {
    // Emptied before the checks, so a province that is refused leaves a blank list and not the
    // rows of the previous choice.
    EndListAfter(g, 0);
    const bool known = text::Trim(Combo5.Text()) == kEnterpriseProvince;
    const std::string path = known ? program_.Data.PathText(kEnterpriseResourceFile) : std::string();
    LibraryFileSet files(program_.Data);
    if (!known || !files.Exists(kEnterpriseResourceFile)) {
      Tell("文件：" + path + "  不存在，请重新安装本软件。", "问题提示", ui::kExclamation);
      return;
    }
    const std::vector<EnterpriseResource> resources =
        ReadEnterpriseResources(files.Lines(kEnterpriseResourceFile, true), Combo5.Text());
    // Read whole before the list is filled, so the list is sized once.
    EndListAfter(g, static_cast<int>(resources.size()));
    int i = 1;
    for (const EnterpriseResource& e : resources) {
      // Command6_Click reads these five columns back by index, so their order must change in both
      // methods together.
      const std::string cells[] = {e.code, e.name, e.unit, e.price, e.machineData};
      for (int c = 0; c < 5; ++c) g.SetTextMatrix(i, c, cells[c]);
      ++i;
    }
  } catch (const std::exception&) {
    Tell("在打开该省的补充工料机时出错，请再试试。", "问题提示");
  }
}

// Works from the text in the grid, not from the file again. A row that can't be taken is passed
// over and the rows after it still go through, so one bad code doesn't stop the adoption.
void frmbcde::Command6_Click() {
  grid::Grid& g = VSFlexGrid8;
  ResourceTables& t = Tables();
  try {
    for (int i = 1; i < g.Rows(); ++i) {
      const grid::TextRef codeText = g.TextMatrix(i, 0);
      const long c = WholeNumber(vb::Val(codeText));
      // The blank closing row of the list reads as 0 and is passed over here without a message.
      if (c == 0) continue;
      // The code indexes the resource tables below, so this range check has to come before the
      // first table access: 2501 is reported and skipped.
      if (c < 0 || c > 2500) {
        Tell("代号为[" + codeText + "]的工料机，不符合本软件的要求；\r\n\r\n代号必须在1～999之间。");
        continue;
      }
      // A code that may not be taken is reported only when its mark is 0, which is a resource of
      // the library itself. With any other mark the row is passed over silently.
      if (EnterpriseMayTake(t, c)) {
        TakeEnterpriseResource(t, c, g.TextMatrix(i, 1), g.TextMatrix(i, 2), vb::Val(g.TextMatrix(i, 3)),
                               g.TextMatrix(i, 4));
      } else if (t.ResourceSupplementMark[c] == 0) {
        Tell("代号为 [" + codeText + "] 的工料机，为部颁概预算定额所有；\r\n\r\n不能采用本名称、单位和基价。");
      }
    }
    Tell("完成赋值，可以在本文件中采用该工料机。");
  } catch (const std::exception&) {
    Tell("在赋值时出错，请再试试。");
  }
}

// Undefines the resources with a negative mark, whether adopted from the enterprise list or stored
// by the user, and then loads the library's supplementary list anew.
void frmbcde::Command7_Click() {
  try {
    if (!Ask("恢复后已采用的某省补充工料机，将不能识别。\r\n\r\n确定吗？", ui::kInformation)) return;
    ResourceTables& t = Tables();
    for (long i = 1; i <= 2500; ++i) {
      // The slot holds its own code, or 0 when it is vacant. A vacant slot therefore looks up the
      // mark at index 0, which must not be negative, or code 0 would be handled as a supplementary
      // resource.
      const long c = t.ResourceCodes[i];
      if (t.ResourceSupplementMark[c] >= 0) continue;
      t.Undefine(c);
      // Codes from 1000 up have a machine composition beside the resource entry. The upper bound
      // keeps the index inside the composition table.
      if (c >= 1000 && ResourceTables::MachineIndex(c) <= ResourceTables::kMaxMachineIndex)
        t.MachineComposition[ResourceTables::MachineIndex(c)].clear();
    }
    // Must follow the loop: entries loaded earlier would carry negative marks and be undefined
    // again with the rest.
    if (!LoadSupplementaryList(t, program_.App.Path()))
      Tell("文件：" + program_.Data.PathText(kResourcesFile) + "  不存在，请重新安装本软件。", "问题提示",
           ui::kExclamation);
  } catch (const std::exception&) {
    Tell("在恢复软件内置的补充工料机时出错，请再试试。");
  }
}

void frmbcde::Command8_Click() {
  grid::Grid& g = VSFlexGrid9;
  const ResourceTables& t = Tables();
  try {
    EndListAfter(g, 0);
    int row = 1;
    for (long i = 1; i <= 2500; ++i) {
      const long c = t.ResourceCodes[i];
      if (t.ResourceSupplementMark[c] >= 0) continue;
      const std::string cells[] = {std::to_string(c), t.ResourceName[c], t.ResourceUnit[c],
                                   vb::CStr(t.ResourceLimitPrice[c])};
      for (int col = 0; col < 4; ++col) g.SetTextMatrix(row, col, cells[col]);
      // Besides ending the list, this creates the row the next resource is written to: after row 1
      // is filled the grid has 3 rows, so row 2 exists.
      EndListAfter(g, row);
      ++row;
    }
  } catch (const std::exception&) {
  }
}

void frmbcde::ListCodes(CodeList which) {
  try {
    FillCodeList(which);
  } catch (const std::exception&) {
    const char* message = which == CodeList::Supplementary ? "在显示补充工料机代号时出错，请再试试。"
                          : which == CodeList::Vacant      ? "在显示空缺工料机代号时出错，请再试试。"
                                                           : "在显示所有工料机代号时出错，请再试试。";
    Tell(message, "信息提示");
  }
}

// Goes through the codes in ascending order and writes those that belong to the chosen list. A
// code is defined when its slot is not 0, and a defined one is supplementary when its mark is
// negative.
void frmbcde::FillCodeList(CodeList which) {
  grid::Grid& g = VSFlexGrid11;
  const ResourceTables& t = Tables();
  // When no supplementary resource exists the loop never reaches EndListAfter, and the rows of the
  // list shown before would remain.
  if (which == CodeList::Supplementary) EndListAfter(g, 0);
  int row = 0;
  for (long c = 1; c <= 2499; ++c) {
    const bool defined = t.ResourceCodes[c] != 0;
    const bool supplementary = t.ResourceSupplementMark[c] < 0;
    bool listed = true;
    switch (which) {
      case CodeList::All: break;
      case CodeList::Supplementary: listed = defined && supplementary; break;
      case CodeList::Vacant: listed = !defined; break;
      case CodeList::Library: listed = defined && !supplementary; break;
    }
    if (!listed) continue;
    // In the full list the row number is the code itself. In the others the rows count up without
    // gaps: if codes 12 and 40 are the first two listed, they stand in rows 1 and 2.
    row = which == CodeList::All ? static_cast<int>(c) : row + 1;
    if (g.Rows() < row + 1) g.SetRows(row + 1);
    // The library list leaves this column blank. In the others a vacant code shows -2 and a
    // defined one shows its mark from the table.
    const std::string mark = which == CodeList::Library ? std::string()
                             : !defined                 ? std::string("-2")
                                                        : std::to_string(t.ResourceSupplementMark[c]);
    const std::string cells[] = {std::to_string(row),
                                 defined ? t.ResourceName[c] : std::string(),
                                 std::to_string(c),
                                 defined ? t.ResourceUnit[c] : std::string(),
                                 defined ? PriceText(t.ResourceLimitPrice[c]) : std::string(),
                                 mark};
    for (int col = 0; col < 6; ++col) g.SetTextMatrix(row, col, cells[col]);
    EndListAfter(g, row);
  }
}

void frmbcde::Command11_Click() { ListCodes(CodeList::All); }
void frmbcde::Command12_Click() { ListCodes(CodeList::Supplementary); }
void frmbcde::Command13_Click() { ListCodes(CodeList::Vacant); }
void frmbcde::Command15_Click() { ListCodes(CodeList::Library); }

void frmbcde::Command14_Click() {
  try {
    if (!Ask("将工料机名称和单位还原为原始状态,确定吗?", ui::kInformation, "信息提示")) return;
    ResourceTables& t = Tables();
    for (long c = 1; c <= 2500; ++c) {
      // Without a library name there is no original to put back, and copying would blank the
      // entry. Supplementary resources keep the values the user gave them.
      if (text::Trim(t.LibraryResourceName[c]).empty() || t.ResourceSupplementMark[c] < 0) continue;
      t.ResourceName[c] = t.LibraryResourceName[c];
      t.ResourceLimitPrice[c] = t.LibraryLimitPrice[c];
      t.ResourceUnit[c] = t.LibraryResourceUnit[c];
    }
    Command2_Click();
  } catch (const std::exception&) {
  }
}

void frmbcde::Command5_Click() {
  try {
    // The button is a toggle: Frame8 and the name list with its search box take turns. The list is
    // refilled from the tables each time it appears, so it shows names changed in between.
    const bool showNames = Frame8.Visible();
    Frame8.SetVisible(!showNames);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame10, &Text11, &Command16}) c->SetVisible(showNames);
    if (!showNames) return;
    grid::Grid& g = VSFlexGrid10;
    const ResourceTables& t = Tables();
    int row = 1;
    for (long c = 1; c <= 2500; ++c) {
      if (t.ResourceCodes[c] == 0) continue;
      if (g.Rows() < row + 1) g.SetRows(row + 1);
      const std::string cells[] = {t.ResourceName[c], std::to_string(t.ResourceCodes[c]), t.ResourceUnit[c],
                                   PriceText(t.ResourceLimitPrice[c])};
      for (int col = 0; col < 4; ++col) g.SetTextMatrix(row, col, cells[col]);
      EndListAfter(g, row);
      ++row;
    }
  } catch (const std::exception&) {
    Tell("在显示全部工料机代号和名称时出错，请再试试。");
  }
}

// Finds the next match from FindStartRow on, so repeated clicks step through the matches: a hit in
// row 7 makes the next search start at row 8. When none is left the start goes back to row 1 and
// the selection stays where it was.
void frmbcde::Command16_Click() {
  grid::Grid& g = VSFlexGrid10;
  // Declared outside the try so that the error message can name the row reached.
  int r = FindStartRow;
  try {
    const std::string wanted = text::Trim(Text11.Text());
    const long length = text::Len(wanted);
    if (wanted.empty()) {
      FindStartRow = 1;
      return;
    }
    // Val reads the leading number, so "12mm" finds code 12 as well as names containing "12mm".
    // Plain text gives 0.
    const double number = vb::Val(wanted);
    for (; r < g.Rows(); ++r) {
      const grid::TextRef name = g.TextMatrix(r, 0);
      // Also keeps the blank closing row out: its code reads as 0 and would otherwise equal the 0
      // of a search text without a number.
      if (text::Len(name) < length) continue;
      if (number == vb::Val(g.TextMatrix(r, 1)) || text::InStr(name, wanted) > 0) {
        g.SetTopRow(r);
        g.Select(r, 0);
        FindStartRow = r + 1;
        return;
      }
    }
    FindStartRow = 1;
  } catch (const std::exception&) {
    Tell("在查找工料机时出错，请再试试。" + std::to_string(r), "信息提示");
  }
}

}  // namespace hyd
