// Picking a material or machine into the entry boxes, showing a supplementary quota, and editing
// the two compositions and the code query in place.
#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "pricing/supplementary/LibraryFileSet.h"
#include "pricing/supplementary/SupplementaryLists.h"
#include "pricing/supplementary/frmbcde.h"
#include "quota/FieldNumbers.h"
#include "quota/QuotaLibraries.h"
#include "quota/QuotaNotesFile.h"
#include "shared/Splitters.h"

namespace hyd {

using namespace supplementary;

namespace {

// Clicks on the resource lists fill the entry boxes, and clicks on the quota list rebuild a quota
// from the names, data and notes files. Machine picks go on to the shift-cost grid, which is
// emptied and then filled from the table of the list picked from. The composition grid is filled
// by a quota click or by picks from the resource list, and its codes are checked against
// ResourceTables. Edits in the code query go straight into those tables in memory. After a display
// the shown texts are kept as stored, so that they don't count as typing.
constexpr int kCompositionRows = 50;  // 49 lines below the caption row

}  // namespace

void frmbcde::VSFlexGrid1_Click() { PickResource(VSFlexGrid1, false, false); }
void frmbcde::VSFlexGrid2_Click() { PickResource(VSFlexGrid2, false, true); }
void frmbcde::VSFlexGrid3_Click() { PickResource(VSFlexGrid3, true, false); }
void frmbcde::VSFlexGrid4_Click() { PickResource(VSFlexGrid4, true, true); }

// A pick from a supplementary list may be deleted, one from a library list not. A machine also
// shows its shift costs, from the supplementary machine table for a supplementary machine.
void frmbcde::PickResource(grid::Grid& list, bool machine, bool supplementary) {
  // What a pick puts in the boxes is an entry as the lists hold it, not typing.
  struct Kept {
    frmbcde& w;
    EntryGroup group;
    // Runs on the early returns and after a swallowed exception too, once the shift costs are in
    // the grid, so the kept texts match what the window shows.
    ~Kept() { w.KeepAsStored(group); }
  } kept{*this, machine ? kMachineEntries : kMaterialEntries};
  try {
    const ResourceBoxes b = BoxesOf(machine);
    const int r = list.Row();
    b.name.SetText(list.TextMatrix(r, 0));
    b.code.SetText(list.TextMatrix(r, 1));
    if (!machine) b.unit.SetText(list.TextMatrix(r, 2));
    // Machine lists have no unit column, so their price sits in column 2 instead of 3.
    b.price.SetText(list.TextMatrix(r, machine ? 2 : 3));
    Command4.SetEnabled(supplementary);
    if (!machine) return;
    const long c = WholeNumber(list.TextMatrix(r, 1));
    if (supplementary) {
      b.unit.SetText("台班");
      if (c < 1001) {
        EmptyColumn(VSFlexGrid5, 3);
        return;
      }
      ShowMachineShift(kMachinesFile, c, true);
    } else {
      if (c >= 1001 && c < 2500) b.unit.SetText(Tables().ResourceUnit[c]);
      if (c >= 1001) ShowMachineShift(kMachineTableFile, c, false);
    }
  } catch (const std::exception&) {
  }
}

void frmbcde::ShowMachineShift(std::string_view relative, long code, bool zeroAsText) {
  // Emptied before the lookups, so a missing table or an unlisted code leaves no costs of the
  // machine shown before.
  EmptyColumn(VSFlexGrid5, 3);
  const auto table = program_.Data.Read(relative);
  if (!table) return;
  const auto at = table->FirstNumbered(static_cast<double>(code));
  if (!at) return;
  const std::vector<std::string> f = SplitRecord((*table)[*at], Splitter::LongRecord);
  VSFlexGrid5.SetTextMatrix(1, 3, vb::CStr(FieldNumber(FieldOf(f, 2))));
  // From field 3 on the record holds pairs of component number and quantity, ended by a component
  // of 0. With 7 in field 3 and 1.5 in field 4, the row whose column 0 reads 7 gets 1.5; a
  // component without a row is passed over.
  for (std::size_t i = 3; i <= 199; i += 2) {
    const double component = FieldNumber(FieldOf(f, i));
    if (component == 0) break;
    for (int j = 2; j < VSFlexGrid5.Rows(); ++j) {
      if (vb::Val(VSFlexGrid5.TextMatrix(j, 0)) != component) continue;
      const double quantity = FieldNumber(FieldOf(f, i + 1));
      // A zero quantity stays visible as 0 for a supplementary machine and is left blank for a
      // library one.
      VSFlexGrid5.SetTextMatrix(j, 3, quantity == 0 && !zeroAsText ? std::string() : vb::CStr(quantity));
      break;
    }
  }
}

void frmbcde::LoadQuotaNote(double n) {
  Text10.SetText("");
  // Numbers below 10000 are not quotas, so the box just stays empty.
  if (n < 10000) return;
  if (const auto notes = program_.Data.Read(kNotesFile))
    if (const auto note = FindQuotaNote(*notes, n)) Text10.SetText(*note);
}

void frmbcde::VSFlexGrid6_Click() {
  try {
    const double n = vb::Val(VSFlexGrid6.TextMatrix(VSFlexGrid6.Row(), 1));
    Command4.SetEnabled(true);
    // Quota 10000 is a valid number and is shown too; and a number without a names line clears
    // the boxes, so that 生效 cannot store the quota shown before under it.
    const bool quota = n >= 10000;
    std::optional<std::vector<std::string>> names;
    if (quota) {
      const auto table = program_.Data.Read(kNamesFile);
      if (!table) throw vb::Error(vb::kFileNotFound);
      if (const auto at = table->FirstNumbered(n)) names = SplitRecord((*table)[*at], Splitter::QuotaRecord);
    }
    if (names) {
      Text7.SetText(FieldOf(*names, 2));
      Text8.SetText(vb::CStr(FieldNumber(FieldOf(*names, 1))));
      Combo3.SetText(vb::CStr(FieldNumber(FieldOf(*names, 3))) + "," + text::Trim(FieldOf(*names, 4)));
      // Emptied so that the check after the composition loop finds a price only if this quota's
      // own data line supplied it.
      Text9.SetText("");
    } else {
      ClearQuotaBoxes();
    }
    ClearComposition();
    if (!quota) return;

    const auto data = program_.Data.Read(kDataFile);
    if (!data) throw vb::Error(vb::kFileNotFound);
    if (const auto at = data->FirstNumbered(n)) {
      const std::vector<std::string> f = SplitRecord((*data)[*at], Splitter::LongRecord);
      int g = 1;
      bool ended = false;
      // Pairs of code and consumption start at field 2; a code of -1 ends them and the field after
      // it is the base price. Fields 2 to 7 holding 5, 2.5, 1100, 0.3, -1, 250 give two rows and
      // the price 250.
      for (std::size_t i = 2; i <= 200 && i <= f.size(); i += 2) {
        const double v = FieldNumber(FieldOf(f, i));
        if (v == -1) {
          // A line that carries its base price shows it; one without (as the editor stores them)
          // shows the price its composition comes to.
          const std::string stored = text::Trim(FieldOf(f, i + 1));
          if (!stored.empty()) Text9.SetText(vb::CStr(FieldNumber(stored)));
          ended = true;
          break;
        }
        // Checked before the code indexes the tables; a fiftieth entry has no row left. The throw
        // ends in the message below, with the rows already filled still showing.
        if (v < 0 || v > ResourceTables::kMaxCode || g >= kCompositionRows) throw vb::Error(9);
        const long code = WholeNumber(v);
        VSFlexGrid7.SetTextMatrix(g, 0, Tables().ResourceName[code]);
        VSFlexGrid7.SetTextMatrix(g, 1, vb::CStr(v));
        VSFlexGrid7.SetTextMatrix(g, 2, Tables().ResourceUnit[code]);
        VSFlexGrid7.SetTextMatrix(g, 3, vb::CStr(FieldNumber(FieldOf(f, i + 1))));
        ++g;
      }
      // A line without the closing -1 counts as malformed, even if its pairs could be read.
      if (!ended) throw vb::Error(5);
      // Needs the finished grid, since the price is summed from its rows: 2.5 at a limit price of
      // 4 plus 0.3 at 100 gives 40.
      if (text::Trim(Text9.Text()).empty()) Text9.SetText(vb::CStr(CompositionBasePrice(VSFlexGrid7, Tables())));
    }
    LoadQuotaNote(n);
    // Kept last, so the computed price and the loaded note are included; an exception above skips
    // both.
    KeepAsStored(kQuotaEntries);
    KeepAsStored(kNoteEntries);
  } catch (const std::exception&) {
    Tell("在显示补充定额时出错，请再试试。");
  }
}

void frmbcde::bg5yd() {
  try {
    VSFlexGrid5.SetEditable(grid::kEditNone);
    if (VSFlexGrid5.Col() == 3) VSFlexGrid5.SetEditable(grid::kEditKeyboard);
  } catch (const std::exception&) {
  }
}

void frmbcde::bg7yd() {
  try {
    grid::Grid& g = VSFlexGrid7;
    const int r = g.Row();
    g.SetEditable(grid::kEditNone);
    // A consumption can be typed only in a row that already has a code.
    if (g.Col() == 1 || (g.Col() == 3 && !g.TextMatrix(r, 1).empty())) g.SetEditable(grid::kEditKeyboard);
    if (r < 1) return;
    const double c = vb::Val(g.TextMatrix(r, 1));
    const ResourceTables& t = Tables();
    // The range test comes first because it guards the table index. The duplicate test looks at
    // the rows above, so the earlier entry stays: code 5 in row 1 and again in row 3 empties row
    // 3. A row without a code reads as 0 and is emptied too, with any consumption left in it.
    bool refused = c < 1 || c > 2500 || t.ResourceCodes[WholeNumber(c)] == 0;
    for (int above = 1; above < r && !refused; ++above) refused = vb::Val(g.TextMatrix(above, 1)) == c;
    if (refused) {
      EmptyRow(g, r, 3);
      return;
    }
    g.SetTextMatrix(r, 0, t.ResourceName[WholeNumber(c)]);
    g.SetTextMatrix(r, 2, t.ResourceUnit[WholeNumber(c)]);
  } catch (const std::exception&) {
  }
}

void frmbcde::VSFlexGrid7_DblClick() {
  try {
    grid::Grid& g = VSFlexGrid7;
    const int r = g.Row();
    if (r <= 0 || r >= g.Rows() - 1) return;
    g.RemoveItem(r);
    // Replaces the removed row with a blank one at the end, so the grid keeps its row count.
    g.AddItem("");
  } catch (const std::exception&) {
    Tell("在双击删除选定的工料机时出错，请再试试。", "信息提示");
  }
}

void frmbcde::VSFlexGrid10_DblClick() {
  try {
    grid::Grid& g = VSFlexGrid7;
    const long c = WholeNumber(VSFlexGrid10.TextMatrix(VSFlexGrid10.Row(), 1));
    int k = 0;
    for (int r = 1; r < g.Rows() && !k; ++r)
      if (vb::Val(g.TextMatrix(r, 1)) == 0) k = r;
    // No free row means the composition is full, and the pick is dropped without a message.
    if (!k) return;
    const ResourceTables& t = Tables();
    if (t.ResourceCodes[c] == 0) return;
    // Row k is the first without a code, so the rows above it are the ones that can hold a
    // duplicate. On a match, row k is cleared of leftover text and the existing entry keeps its
    // consumption.
    for (int r = 1; r < k; ++r) {
      if (vb::Val(g.TextMatrix(r, 1)) == c) {
        EmptyRow(g, k, 3);
        return;
      }
    }
    g.SetTextMatrix(k, 0, t.ResourceName[c]);
    g.SetTextMatrix(k, 1, std::to_string(t.ResourceCodes[c]));
    g.SetTextMatrix(k, 2, t.ResourceUnit[c]);
  } catch (const std::exception&) {
    Tell("在选定工料机时出错，请再试试。");
  }
}

void frmbcde::Subbg11yd() {
  try {
    // Column 2 holds the code by which an edit finds its table entry, so it can't be typed over.
    VSFlexGrid11.SetEditable(VSFlexGrid11.Col() == 2 ? grid::kEditNone : grid::kEditKeyboardMouse);
  } catch (const std::exception&) {
  }
}

void frmbcde::VSFlexGrid11_AfterEdit(int row, int) {
  try {
    grid::Grid& g = VSFlexGrid11;
    const long c = WholeNumber(g.TextMatrix(row, 2));
    // The whole row is stored whichever column was edited; a code outside 1 to 2499 changes
    // nothing.
    if (c < 1 || c > 2499) return;
    ResourceTables& t = Tables();
    t.ResourceCodes[c] = static_cast<int16_t>(c);
    t.ResourceName[c] = text::Trim(g.TextMatrix(row, 1));
    t.ResourceUnit[c] = text::Trim(g.TextMatrix(row, 3));
    t.ResourceLimitPrice[c] = vb::Val(g.TextMatrix(row, 4));
    // A negative column 5 marks the code as in use and supplementary; zero or above leaves both
    // marks as they stand.
    if (vb::Val(g.TextMatrix(row, 5)) < 0) {
      t.ResourceInUse[c] = static_cast<int16_t>(c);
      t.ResourceSupplementMark[c] = -1;
    }
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
