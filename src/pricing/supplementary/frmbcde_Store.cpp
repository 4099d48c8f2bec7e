// 生效, 排序, the quota notes and 删除: every change of the library files is one set of files,
// written whole or not at all, and the window and the resource tables follow only once the files
// are written.
#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "pricing/supplementary/LibraryFileSet.h"
#include "pricing/supplementary/SupplementaryLists.h"
#include "pricing/supplementary/frmbcde.h"
#include "quota/FieldNumbers.h"
#include "shared/NumberEntry.h"
#include "shared/OutsideFiles.h"
#include "platform/text/PathText.h"

namespace hyd {

using namespace supplementary;

namespace {

constexpr int kSortParking = 3000;  // empty composition rows wait behind every real code

// The resource line of bcdecl.dpp; its mark -1 makes the resource supplementary at every load.
std::string ResourceLine(long code, std::string_view name, std::string_view unit, std::string_view price) {
  return vb::StrTrim(code) + "," + FieldText(name) + "," + FieldText(unit) + "," + NumberField(price) + ",-1";
}

// The quota unit box: quota quantity and unit, cut at the first comma.
struct QuotaUnit {
  std::string quantity, unit;
};
// Splits at whichever comma comes first, ASCII or full-width. For "10,米" the cut is 3, so the
// quantity is "10" and the unit "米". There is no result without a comma, with a quantity of 0 or
// less, or with an empty unit.
std::optional<QuotaUnit> ParseQuotaUnit(std::string_view box) {
  const std::string text(box);
  long cut = text::InStr(text, ",");
  const long wide = text::InStr(text, "，");
  // InStr gives 0 for a comma that is absent, so 0 must not win the comparison as the smaller
  // position.
  if (cut == 0 || (wide > 0 && wide < cut)) cut = wide;
  if (cut == 0) return std::nullopt;
  QuotaUnit u{text::Trim(text::Left(text, cut - 1)), FieldText(text::Mid(text, cut + 1))};
  if (vb::Val(u.quantity) <= 0 || u.unit.empty()) return std::nullopt;
  return u;
}

// Sorts the composition by code with the empty rows last. An ascending sort would put their 0
// first, so they get a temporary code for the sort: an empty row 4 becomes 3004, lands behind 2499
// and is emptied again afterwards.
void ParkEmptyRowsAndSort(grid::Grid& g) {
  g.SetCol(1);
  for (int r = 1; r < g.Rows(); ++r)
    if (vb::Val(g.TextMatrix(r, 1)) == 0) g.SetTextMatrix(r, 1, std::to_string(kSortParking + r));
  g.Select(1, 1, g.Rows() - 1, g.Cols() - 1);
  g.Sort(grid::kSortGenericAscending, 1, g.Rows() - 1, 1, g.Cols() - 1);
  for (int r = 1; r < g.Rows(); ++r)
    if (vb::Val(g.TextMatrix(r, 1)) >= kSortParking)
      EmptyRow(g, r, 3);
  // The selection the sort needed goes again: the list is left with its first code current, not
  // with every cell marked.
  g.Select(1, 1);
}

}  // namespace

// Sorts the composition, then works out the base price from it and the current resource tables.
// StoreQuota calls this first, because its loops stop at the first row without a code.
void frmbcde::Command3_Click() {
  try {
    ParkEmptyRowsAndSort(VSFlexGrid7);
    Text9.SetText(vb::CStr(CompositionBasePrice(VSFlexGrid7, Tables())));
  } catch (const std::exception&) {
  }
}

// The stored kind follows the open tab. The store methods don't catch their own failures: what
// they throw ends here and is told once, with the general text when no particular cause is found.
void frmbcde::Command1_Click() {
  try {
    switch (SSTab1.Tab()) {
      case 0: StoreResource(false); break;
      case 1: StoreResource(true); break;
      case 2: StoreQuota(); break;
      default: break;
    }
  } catch (const std::exception& e) {
    const std::string folder = text::Utf8Of(program_.Data.PathOf(kNamesFile).parent_path());
    const std::string why = FailedFolderSaveText(e, folder, "");
    if (!why.empty()) Tell(why);
    else TellTwo("在补充材料、机械或定额时出错", "请重新试试");
  }
}

namespace {

// What 生效 checks of a material (index 0) or a machine (1), and what it says.
struct ResourceChecks {
  const char* missing;
  const char* outOfRange;
  const char* taken;
  // Second line of the message for a code out of range as well as for one already taken.
  const char* again;
  // Both limits are themselves allowed codes.
  double lowest, highest;
};
// StoreResource picks the entry by index, so the material must stay first. The two ranges don't
// meet: 1000 is refused for a material and for a machine.
constexpr ResourceChecks kResourceChecks[] = {
    {"该材料未输入名称、代号、单位", "该材料的代号不符合要求,请输入10～999的代号",
     "该材料的代号已经存在,请输入10～999的代号", "请重新输入材料代号", 10, 999},
    {"该机械未输入名称、代号、单位", "该机械的代号不符合要求,请输入1001～2499代号",
     "该机械的代号已经存在,请输入1001～2499代号", "请重新输入机械代号", 1001, 2499},
};

}  // namespace

// The members refer to the window's own controls, so setting text through them changes the window,
// and DeleteResource may keep the list after the returned struct is gone.
frmbcde::ResourceBoxes frmbcde::BoxesOf(bool machine) {
  return machine ? ResourceBoxes{Text4, Text5, Combo2, Text6, VSFlexGrid4}
                 : ResourceBoxes{Text1, Text2, Combo1, Text3, VSFlexGrid2};
}

void frmbcde::ClearResourceBoxes(bool machine) {
  const ResourceBoxes b = BoxesOf(machine);
  for (ui::TextBox* box : {&b.name, &b.code, &b.price}) box->SetText("");
  b.unit.SetText("");
  // Clears just the quantities of the shift composition. The component codes in column 0 stay,
  // since StoreResource needs them for the next machine.
  if (machine) EmptyColumn(VSFlexGrid5, 3);
}

void frmbcde::ClearQuotaBoxes() {
  for (ui::TextBox* box : {&Text7, &Text8, &Text9}) box->SetText("");
  Combo3.SetText("");
}

void frmbcde::ClearComposition() {
  for (int r = 1; r < VSFlexGrid7.Rows(); ++r)
    EmptyRow(VSFlexGrid7, r, 3);
}

// Nothing is written that the library could not hold or read back: a name with control
// characters, a price or a quantity that is no number the calculation can carry.
bool frmbcde::RefusedEntry(const std::string& problem) {
  // True means the user has been told and the caller must stop. Callers join the checks with ||,
  // so a single message appears, for the first problem found.
  if (problem.empty()) return false;
  Tell(problem, "信息提示");
  return true;
}

bool frmbcde::EntriesAreStorable(bool machine) {
  const ResourceBoxes b = BoxesOf(machine);
  const std::string kind = machine ? "机械" : "材料";
  if (RefusedEntry(NameEntryProblem(b.name.Text(), kind + "名称")) || RefusedEntry(NameEntryProblem(b.unit.Text(), "单位")) ||
      RefusedEntry(NumberEntryProblem(b.price.Text(), kind + "限价", EntrySign::kNotNegative)))
    return false;
  if (!machine) return true;
  for (int r = 1; r < VSFlexGrid5.Rows(); ++r) {
    const std::string field = "台班组成第" + std::to_string(r) + "行的数量";
    if (RefusedEntry(NumberEntryProblem(VSFlexGrid5.TextMatrix(r, 3), field, EntrySign::kNotNegative))) return false;
  }
  return true;
}

// Walks the composition as StoreQuota does when it builds the data line, stopping at code 0 and
// passing over negative codes, so the quantities checked are the ones written. A change to one
// loop belongs in the other too.
bool frmbcde::QuotaEntriesAreStorable() {
  if (RefusedEntry(NameEntryProblem(Text7.Text(), "补充定额名称")) || RefusedEntry(NameEntryProblem(Combo3.Text(), "单位")))
    return false;
  for (int r = 1; r < VSFlexGrid7.Rows(); ++r) {
    const double code = vb::Val(VSFlexGrid7.TextMatrix(r, 1));
    // Safe as an end only after the sort in Command3_Click, which has moved the rows without a
    // code behind the others.
    if (code == 0) break;
    if (code < 0) continue;
    const std::string field = "定额组成第" + std::to_string(r) + "行（" + text::Trim(VSFlexGrid7.TextMatrix(r, 1)) + "）的消耗量";
    if (RefusedEntry(NumberEntryProblem(VSFlexGrid7.TextMatrix(r, 3), field, EntrySign::kNotNegative))) return false;
  }
  return true;
}

// Checks the entry, writes the files, and then updates the list and the tables. Unlike a quota, a
// resource is never overwritten: a code in use is refused.
void frmbcde::StoreResource(bool machine) {
  const ResourceChecks& checks = kResourceChecks[machine ? 1 : 0];
  const ResourceBoxes b = BoxesOf(machine);
  const double typed = vb::Val(b.code.Text());
  if (typed == 0 || text::Trim(b.unit.Text()).empty() || text::Trim(b.name.Text()).empty()) {
    TellTwo(checks.missing, "请输入以上提到的数据!");
    return;
  }
  // Empties just the code box and puts the cursor there, so the name, unit and price need not be
  // typed again.
  auto refuse = [&](const char* first) {
    TellTwo(first, checks.again);
    b.code.SetText("");
    b.code.SetFocus();
  };
  // Comes before the table lookup because the code becomes an index there.
  if (typed < checks.lowest || typed > checks.highest) return refuse(checks.outOfRange);
  if (!EntriesAreStorable(machine)) return;
  const long c = WholeNumber(typed);
  ResourceTables& t = Tables();
  // Any defined resource blocks the code, be it from the library or supplementary.
  if (t.ResourceCodes[c] != 0) return refuse(checks.taken);

  const std::string name = FieldText(b.name.Text()), unit = FieldText(b.unit.Text());
  LibraryFileSet files(program_.Data);
  files.Append(kResourcesFile, ResourceLine(c, name, unit, b.price.Text()));
  if (machine) {
    // The line holds the machine's code, the quantity of row 1 without a component code, then
    // pairs of component and quantity. Machine 1500 with component 3 at quantity 2 gives 1500, the
    // first quantity, 3, 2. Components with quantity 0 are left out.
    std::string shift = vb::StrTrim(c) + "," + NumberField(VSFlexGrid5.TextMatrix(1, 3));
    for (int r = 2; r < VSFlexGrid5.Rows(); ++r) {
      const double component = vb::Val(VSFlexGrid5.TextMatrix(r, 0));
      const double quantity = vb::Val(VSFlexGrid5.TextMatrix(r, 3));
      if (component > 0 && quantity != 0) shift += "," + vb::StrTrim(component) + "," + vb::StrTrim(quantity);
    }
    files.Append(kMachinesFile, shift);
  }
  // An exception here skips everything below, so the boxes keep what was typed and the code stays
  // vacant for another try.
  files.Commit();

  const double price = vb::Val(b.price.Text());
  // The last row of the list is its blank one. It takes the new resource, and a fresh blank row is
  // added below.
  SetResourceRow(b.list, b.list.Rows() - 1, machine, name, c, unit, vb::CStr(price));
  DefineSupplementary(t, c, name, unit, price);
  ClearResourceBoxes(machine);
  KeepAsStored(machine ? kMachineEntries : kMaterialEntries);
  b.list.SetRows(b.list.Rows() + 1);
  subgljpx();
}

// Builds one line for the names file and one for the data file, then either replaces the lines of
// an existing number or appends new ones.
void frmbcde::StoreQuota() {
  Command3_Click();
  const double n = vb::Val(Text8.Text());
  if (n == 0 || text::Trim(Combo3.Text()).empty() || text::Trim(Text7.Text()).empty()) {
    TellTwo("该补充定额未输入名称、代号、单位或基价", "请输入以上提到的数据!");
    return;
  }
  if (n < 10000 || n > 99999) {
    TellTwo("该补充定额的代号不符合要求", "请重新输入补充定额代号");
    Text8.SetText("");
    Text8.SetFocus();
    return;
  }
  // A unit without its quota quantity (or a quantity without a unit) would store a quota that
  // no lookup can take.
  const std::optional<QuotaUnit> unit = ParseQuotaUnit(Combo3.Text());
  if (!unit) {
    TellTwo("该补充定额单位不符合要求，应为定额数量+单位（如“10,米”）", "请重新输入以上单位");
    return;
  }
  if (!QuotaEntriesAreStorable()) return;
  const std::string number = vb::StrTrim(n);
  const std::string name = FieldText(Text7.Text());
  // Number, name, quota quantity and unit: quota 10001 with the unit box "10,米" ends in "10,米",
  // with the quantity and unit as separate fields.
  const std::string namesLine = number + "," + name + "," + unit->quantity + "," + unit->unit;
  // The number is followed by pairs of code and consumption and closed by -1. Quota 10001 with 1.5
  // of resource 25 and 0.2 of 1003 gives "10001,25,1.5,1003,0.2,-1".
  std::string dataLine = number;
  for (int r = 1; r < VSFlexGrid7.Rows(); ++r) {
    const double code = vb::Val(VSFlexGrid7.TextMatrix(r, 1));
    if (code == 0) break;
    if (code < 0) continue;
    dataLine += "," + FieldText(VSFlexGrid7.TextMatrix(r, 1)) + "," + FieldText(VSFlexGrid7.TextMatrix(r, 3));
  }
  dataLine += ",-1";

  grid::Grid& list = VSFlexGrid6;
  int found = 0;
  // Stops before the blank last row: with 6 rows, rows 1 to 4 are compared. 0 can mean "not found"
  // because row 0 is the heading.
  for (int r = 1; r <= list.Rows() - 2 && !found; ++r)
    if (list.TextMatrix(r, 1) == vb::CStr(n)) found = r;
  if (found) {
    if (!Ask("该补充定额的代号已经存在，需覆盖该补充定额。\r\n\r\n确定吗？", ui::kInformation)) {
      Text8.SetText("");
      Text8.SetFocus();
      return;
    }
    // The number of digits, 5 for the whole range accepted above. DeleteQuota passes the same
    // width when it removes the lines.
    const int width = static_cast<int>(text::Len(vb::CStr(n)));
    LibraryFileSet files(program_.Data);
    // Both files are replaced in one commit, so the name and the composition of a quota can't come
    // from different saves.
    files.Rewrite(kNamesFile, WithoutLeadingEmpty(LinesReplacing(files.Lines(kNamesFile, true), n, width, namesLine)));
    files.Rewrite(kDataFile, WithoutLeadingEmpty(LinesReplacing(files.Lines(kDataFile, true), n, width, dataLine)));
    files.Commit();
    // The number is unchanged, so just the name in the list needs updating. The boxes and the
    // composition stay filled here, while a new quota clears them.
    list.SetTextMatrix(found, 0, name);
    KeepAsStored(kQuotaEntries);
    return;
  }

  LibraryFileSet files(program_.Data);
  files.Append(kNamesFile, namesLine);
  files.Append(kDataFile, dataLine);
  files.Commit();
  ClearComposition();
  const int r = list.Rows() - 1;
  list.SetTextMatrix(r, 0, name);
  list.SetTextMatrix(r, 1, vb::CStr(n));
  list.SetRows(list.Rows() + 1);
  ClearQuotaBoxes();
  KeepAsStored(kQuotaEntries);
  subgljpx();
}

void frmbcde::Command9_Click() {
  try {
    const bool show = !Text10.Visible();
    // The box opens on the note of the quota chosen in the list, the one 说明保存 stores under.
    if (show) LoadQuotaNote(vb::Val(VSFlexGrid6.TextMatrix(VSFlexGrid6.Row(), 1)));
    else Text10.SetText("");
    KeepAsStored(kNoteEntries);
    Text10.SetVisible(show);
    Command10.SetVisible(show);
  } catch (const std::exception&) {
  }
}

void frmbcde::Command10_Click() {
  try {
    const std::string number = text::Trim(VSFlexGrid6.TextMatrix(VSFlexGrid6.Row(), 1));
    // A note needs its quota: one saved under no number would belong to nobody.
    if (vb::Val(number) < 10000) {
      Tell("请先在补充定额号中选定一个补充定额，再保存说明。", "信息提示");
      return;
    }
    std::string note = Text10.Text();
    // The pair "\r\n" goes first so that it becomes one space. Replacing "\r" and "\n" singly
    // would turn it into two.
    for (std::string_view cut : {"\r\n", "\r", "\n"}) note = text::Replace(note, cut, " ");
    LibraryFileSet files(program_.Data);
    // The first note creates the file. Later ones go through the lines already there, so the notes
    // of other quotas are carried over.
    if (!files.Exists(kNotesFile))
      files.Rewrite(kNotesFile, {NoteLine(number, note)});
    else
      files.Rewrite(kNotesFile, LinesWithNote(files.Lines(kNotesFile, true), number, note));
    files.Commit();
    KeepAsStored(kNoteEntries);
    Tell("补充定额 " + number + " 的说明已保存。", "信息提示");
  } catch (const std::exception& e) {
    Tell(FailedSaveText(e, text::Utf8Of(program_.Data.PathOf(kNotesFile)), "在保存补充定额说明时出错，请再试试。"), "信息提示");
  }
}

void frmbcde::Command4_Click() {
  try {
    switch (SSTab1.Tab()) {
      case 0: DeleteResource(false); break;
      case 1: DeleteResource(true); break;
      case 2: DeleteQuota(); break;
      default: break;
    }
  } catch (const std::exception& e) {
    if (IsDiskFull(e)) Tell(DiskFullInFolderText(text::Utf8Of(program_.Data.PathOf(kNamesFile).parent_path())));
    else Tell("在删除补充材料、机械或定额时出错");
  }
}

void frmbcde::DeleteResource(bool machine) {
  grid::Grid& list = BoxesOf(machine).list;
  const int r = list.Row();
  // The blank closing row reads as 0, so deleting with it selected does nothing.
  const double k = vb::Val(list.TextMatrix(r, 1));
  if (k == 0) return;
  const char* question = machine ? "删除本补充机械，可能引起用到本机械的定额无法使用\r\n确实要删除？"
                                 : "删除本补充材料，可能引起用到本材料的定额无法使用\r\n确实要删除？";
  if (!Ask(question, ui::kExclamation)) return;
  // The files first: a file that cannot be rewritten leaves the entry everywhere.
  LibraryFileSet files(program_.Data);
  // A machine also has its shift composition in a file of its own, which goes in the same commit
  // as its resource line.
  if (machine) files.Rewrite(kMachinesFile, WithoutLeadingEmpty(LinesWithout(files.Lines(kMachinesFile, true), k)));
  files.Rewrite(kResourcesFile, WithoutLeadingEmpty(LinesWithout(files.Lines(kResourcesFile, true), k)));
  files.Commit();

  const long c = WholeNumber(k);
  // The tables are touched only for a code they can hold. For any other number the file lines and
  // the list row are still removed.
  if (ResourceTables::IsCode(c)) {
    ResourceTables& t = Tables();
    t.Undefine(c);
    t.ResourceBudgetPrice[c] = 0;
  }
  RemoveListRow(list, r);
  ClearResourceBoxes(machine);
  KeepAsStored(machine ? kMachineEntries : kMaterialEntries);
}

void frmbcde::DeleteQuota() {
  grid::Grid& list = VSFlexGrid6;
  const int r = list.Row();
  const double k = vb::Val(list.TextMatrix(r, 1));
  if (k == 0) return;
  if (!Ask("删除本补充补充，可能引起用到本补充定额的项目错误\r\n确实要删除？", ui::kExclamation)) return;
  // Taken from the number in the list, so the width always fits the quota being removed.
  const int width = static_cast<int>(text::Len(vb::CStr(k)));
  LibraryFileSet files(program_.Data);
  files.Rewrite(kDataFile, WithoutLeadingEmpty(LinesWithout(files.Lines(kDataFile, true), k, width)));
  files.Rewrite(kNamesFile, WithoutLeadingEmpty(LinesWithout(files.Lines(kNamesFile, true), k, width)));
  files.Commit();

  // The list and the boxes follow the commit, so a failed write leaves the quota on show and the
  // delete can be repeated.
  RemoveListRow(list, r);
  ClearQuotaBoxes();
  ClearComposition();
  KeepAsStored(kQuotaEntries);
}

}  // namespace hyd
