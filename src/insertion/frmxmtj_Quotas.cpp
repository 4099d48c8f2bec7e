// The item insertion window's tabs 添定额 (quotas of the five libraries, budget quotas the
// synthesiser handles handed over to it), 添模块 (the quotas of a saved module) and 工料机 (single
// resource rows built on the template quota 99001).
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "insertion/ItemRows.h"
#include "insertion/QuotaBrowserLists.h"
#include "insertion/frmxmtj.h"
#include "mainwindow/HydBudget.h"
#include "platform/sys/Paths.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "project/workspace/QuotaModuleFile.h"
#include "quota/EnterpriseResources.h"
#include "quota/QuotaNamesFile.h"
#include "quotapanels/SynthesiserCommands.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/InsertedFeeClass.h"
#include "worksheet/QuantityLink.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;
constexpr const char* kProblemTitle = "问题提示";
constexpr const char* kInfoTitle = "信息提示";
// The index under which the display settings keep the colour and name alignment of quota rows.
constexpr int kQuotaLevel = 99;

// This tab lists the enterprise library before the supplementary one.
constexpr const char* kLibraryTitles[] = {"预算定额", "设备安装预算", "设备安装概算", "企业定额", "补充定额"};

const insertion::BrowserLibrary* TabLibrary(std::string_view title) { return insertion::FindBrowserLibrary(title); }

// True for the number of a quota: 10001 passes, while 9999 is too small and 20000, a multiple of
// 10000, is refused.
bool QuotaLine(double n) { return n >= 10000 && std::fmod(n, 10000) != 0; }

void StyleQuotaRow(grid::Grid& sheet, int row, const DisplaySettings& display) {
  sheet.SetCell(grid::CellAlignment, row, col::Name, display.LevelNameAlignment[kQuotaLevel]);
  if (sheet.Cols() > 1)
    sheet.SetCell(grid::CellForeColor, row, col::Level, row, sheet.Cols() - 1, display.LevelTextColor[kQuotaLevel]);
}

// The first data row of the chapter numeral in a quota tab's field 1: 十一 to 十九, 十, 一 to 九.
int FieldNumeral(std::string_view field, int current) {
  // A field that starts with no numeral returns current, so lines under a heading keep its
  // chapter. 十二 gives 11 + 1 = 12, 十 alone gives 10 and 二 gives 2.
  static const char* const kDigits[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
  if (field.starts_with("十")) {
    const std::string_view rest = field.substr(std::string_view("十").size());
    for (int d = 0; d < 9; ++d)
      if (rest.starts_with(kDigits[d])) return 11 + d;
    return 10;
  }
  for (int d = 0; d < 9; ++d)
    if (field.starts_with(kDigits[d])) return 1 + d;
  return current;
}

// Both ends of the range are included. The text must equal a node text of the resource tree, as
// TreeView4_Click matches by it.
struct ResourceGroup {
  const char* text;
  int from, to;
};
// Codes in the gaps, 131 to 268, 901 to 929, 951 to 999 and 2500 to 4000, belong to no group and
// are not listed.
constexpr ResourceGroup kResourceRanges[] = {
    {"人工", 1, 9},
    {"水泥", 10, 13},
    {"钢材", 14, 68},
    {"木材", 69, 78},
    {"火工用品", 79, 90},
    {"燃料", 91, 100},
    {"地方材料", 101, 130},
    {"砼制品、组价材料", 269, 549},
    {"混凝土", 550, 900},
    {"砂浆", 930, 950},
    {"安装定额材料", 4001, 6000},
    {"土、石方工程机械", 1000, 1121},
    {"打桩、钻孔机械", 1122, 1127},
    {"石料加工机械", 1128, 1195},
    {"混凝土及灰浆机械", 1196, 1230},
    {"路面工程机械", 1231, 1255},
    {"水平运输机械", 1256, 1468},
    {"起重及垂直运输机械", 1469, 1579},
    {"工程船舶", 1580, 1705},
    {"动力机械", 1706, 1762},
    {"泵类机械", 1763, 1789},
    {"制冷机械", 1790, 1837},
    {"钢材加工机械", 1838, 1875},
    {"其他机械", 1876, 2119},
    {"安装定额机械", 2120, 2498},
    {"其他", 2499, 2499},
};

// A limit price as the resource list shows it: empty for 0, a zero before a fraction's point.
std::string LimitPriceText(double price) {
  if (price == 0) return "";
  return worksheet::DecimalText(price);
}

}  // namespace

// ---- 添定额 ------------------------------------------------------------------------------

void frmxmtj::FillQuotaChapters(std::string_view libraryTitle) {
  // Box and vector are emptied and filled in step, so that entry i of Combo4 has its chapter in
  // quotaChapters_[i]. An unknown title leaves both empty.
  Combo4.Clear();
  quotaChapters_.clear();
  const insertion::BrowserLibrary* library = TabLibrary(libraryTitle);
  if (!library) return;
  std::shared_ptr<const LineTable> names;
  // A read that throws is treated like a missing file: names stays null and LibraryChapters still
  // gets the chance to give its chapters.
  try {
    names = program_.Data.Read(library->files.namesFile);
  } catch (const std::exception&) {
  }
  for (const insertion::ChapterEntry& chapter : insertion::LibraryChapters(*library, names.get())) {
    Combo4.AddItem(chapter.text);
    quotaChapters_.push_back(chapter.number);
  }
  Combo4.SetText(Combo4.List(0));
}

int frmxmtj::ChosenQuotaChapter() const {
  // Goes by the text, not by the selected position; of two equal entries the first one wins.
  for (int i = 0; i < Combo4.ListCount() && i < static_cast<int>(quotaChapters_.size()); ++i)
    if (Combo4.List(i) == Combo4.Text()) return quotaChapters_[static_cast<std::size_t>(i)];
  return -1;
}

// First filling of the tab, called by Form_Load: the library names, then the budget library's
// chapters, the headings of the first chapter and the quotas up to its end.
void frmxmtj::tjxmjd() {
  try {
    Combo3.Clear();
    Combo4.Clear();
    for (const char* title : kLibraryTitles) Combo3.AddItem(title);
    Combo3.SetText("预算定额");
    const insertion::BrowserLibrary* budget = TabLibrary("预算定额");
    FillQuotaChapters(budget->title);
    const int chosen = ChosenQuotaChapter();
    const auto names = program_.Data.Read(budget->files.namesFile);
    if (!names) return;
    // The chapter of the line being read, carried from heading to heading. It starts at 0, so
    // lines ahead of the first numeral belong to no chapter.
    int c = 0;
    for (const std::string& line : names->Lines()) {
      if (text::Trim(line).empty()) continue;
      const std::vector<std::string> fields = SplitRecord(line, Splitter::ResourceRecord);
      const std::string f = text::Trim(FieldOf(fields, 1));
      c = FieldNumeral(f, c);
      const double n = vb::Val(FieldOf(fields, 1));
      // A heading has no number in field 1 and reads as 0. Quota lines go to List2 by their number
      // alone; it is the break below that keeps later chapters out.
      if (n == 0 && c == chosen) List1.AddItem(line);
      if (QuotaLine(n)) List2.AddItem(line);
      // The line that opens the next chapter raises c. It was added to neither list, having no
      // number and a chapter other than the chosen one.
      if (c > chosen) break;
    }
  } catch (const std::exception&) {
  }
}

// A change of library rebuilds the chapters and shows the headings before the second chapter.
// Quotas follow when a chapter or heading is chosen, except in the supplementary library, which is
// listed whole at once.
void frmxmtj::Combo3_Click() {
  try {
    const std::string title = Combo3.Text();
    const insertion::BrowserLibrary* library = TabLibrary(title);
    if (!library) return;
    FillQuotaChapters(title);
    List1.Clear();
    List2.Clear();
    const auto names = program_.Data.Read(library->files.namesFile);
    // FillQuotaChapters puts up with a missing file; here it leads to the message.
    if (!names) vb::Raise(53);
    if (title == "补充定额") {
      for (const std::string& line : names->Lines()) List2.AddItem(line);
      return;
    }
    for (const std::string& line : names->Lines()) {
      // The heading of chapter two ends the first chapter's part.
      if (line.starts_with("二")) break;
      if (vb::Val(line) == 0) List1.AddItem(line);
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在选定定额时出错，请再试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  }
}

// Refills both lists for the chosen chapter. They are cleared first, so an unknown library or a
// failed read leaves them empty.
void frmxmtj::Combo4_Click() {
  try {
    List1.Clear();
    List2.Clear();
    const insertion::BrowserLibrary* library = TabLibrary(Combo3.Text());
    if (!library) return;
    // -1 for typed text, and handed on as it is to the listing functions.
    const int k = ChosenQuotaChapter();
    const auto names = program_.Data.Read(library->files.namesFile);
    if (!names) vb::Raise(53);
    const std::string title = Combo3.Text();
    if (title == "补充定额") {
      // This library fills only the quota list; List1 stays empty.
      for (const std::string& line : insertion::ListSupplementaryChapter(*names, k)) List2.AddItem(line);
      return;
    }
    // The enterprise library is read as the browser reads it: its chapter lines as its editor
    // stores them, its numbered sections apart from its quotas.
    const int last = title == "预算定额" ? 9 : 18;
    // The limit last is passed only to ListChapter; the enterprise reader takes none.
    const ChapterListing listing =
        title == "企业定额" ? insertion::ListEnterpriseChapter(*names, k) : ListChapter(*names, k, last);
    for (const std::string& line : listing.titles) List1.AddItem(line);
    for (const std::string& line : listing.quotas) List2.AddItem(line);
  } catch (const std::exception&) {
    GetHost().MsgBox("在选择章号时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

// Narrows List2 to the quotas under the chosen heading, found by the heading's text; List1 and the
// chapter stay as they are.
void frmxmtj::List1_Click() {
  try {
    List2.Clear();
    const insertion::BrowserLibrary* library = TabLibrary(Combo3.Text());
    if (!library) return;
    const auto names = program_.Data.Read(library->files.namesFile);
    if (!names) vb::Raise(53);
    for (const std::string& line : insertion::ListHeadingQuotas(*names, List1.Text())) List2.AddItem(line);
  } catch (const std::exception&) {
    GetHost().MsgBox("在选择节号时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

// Searches the whole names file of the chosen library, whatever chapter is set, and puts the hits
// in List2, from where they are inserted like any other quota.
void frmxmtj::Command2_Click() {
  try {
    const std::string p = text::Trim(Text1.Text());
    if (p.empty()) return;
    if (const insertion::BrowserLibrary* library = TabLibrary(text::Trim(Combo3.Text()))) {
      List2.Clear();
      if (const auto names = program_.Data.Read(library->files.namesFile)) {
        for (const std::string& line : names->Lines()) {
          const std::string s = text::Trim(line);
          const double n = vb::Val(s);
          // Leaves out headings, which read as 0, and multiples of 10000. Numbers from 1001 to
          // 9999 can still be listed here, but Subsjdeh does not insert anything below 10000.
          if (s.empty() || n <= 1000 || std::fmod(n, 10000) == 0) continue;
          // A plain search in the whole line, so part of a number or of a unit matches as well as
          // part of a name; upper and lower case differ.
          if (s.find(p) != std::string::npos) List2.AddItem(s);
        }
      } else {
        GetHost().MsgBox("文件：" + program_.Data.PathText(library->files.namesFile) + "  不存在，请重新安装本软件。",
                         ui::kOkOnly, ui::kExclamation, kProblemTitle);
      }
    }
    // Written after a successful search too, so that the notice of an earlier one disappears.
    program_.frmzhuct->StatusBar1.Panels()(3).SetText(List2.ListCount() > 0 ? "" : "在本文件中找不到 " + p);
  } catch (const std::exception&) {
  }
}

// Inserts the quota selected in List2. Outline view, a line without a quota number, a row that
// KeptBelow holds back and a quota the synthesiser takes over each end it before a row is added.
void frmxmtj::Subsjdeh() {
  try {
    if (OutlineShown()) return;
    const std::string selected = List2.Text();
    const double v = vb::Val(selected);
    // Headings and an empty selection have no leading number, read as 0 and stop here.
    if (v < 10000) return;
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    ModPubVar& pub = program_.ModPubVar;
    ProjectState& project = pub.ProjectState;
    project.CurrentRow = sheet.Row();
    // Looked up from the current row before the new one goes in; LinkItemQuantity needs it at the
    // end.
    const worksheet::OwningItem item = worksheet::FindOwningItem(sheet, project.CurrentRow);
    if (insertion::KeptBelow(program_, insertion::InsertionPath::kQuota, project.CurrentRow)) return;
    const std::string library = Combo3.Text();
    // The synthesiser composes and inserts the rows of the quotas it handles itself.
    if (library == "预算定额" && HandOverToSynthesiser(program_, selected, this)) return;

    const int r = insertion::InsertDirectRow(program_);
    // Field 1 is the quota number, 2 the name, 3 the quantity and 4 the unit.
    const std::vector<std::string> fields = SplitRecord(selected, Splitter::ResourceRecord);
    sheet.SetTextMatrix(r, col::Name, pub.DisplaySettings.QuotaNamePrefix + text::Trim(FieldOf(fields, 2)));
    sheet.SetTextMatrix(r, col::QuotaNumber, worksheet::DecimalText(vb::Val(FieldOf(fields, 1))));
    sheet.SetTextMatrix(r, col::Unit, FieldOf(fields, 4));
    sheet.SetTextMatrix(r, col::QuotaQuantity, worksheet::DecimalText(vb::Val(FieldOf(fields, 3))));
    const insertion::BrowserLibrary* chosen = TabLibrary(library);
    // Must be written before GiveFeeClass, which settles the class from the row's library.
    sheet.SetTextMatrix(r, col::LibraryTag, chosen ? std::string(chosen->files.tag) : "");
    worksheet::GiveFeeClass(sheet, r, pub.ProjectRecords);
    // Enterprise quotas bring resources of their own, which are fetched into the project's tables
    // by the quota's number.
    if (chosen && chosen->files.tag == "企业")
      BringEnterpriseResources(pub.ResourceTables, program_.Data, vb::Val(FieldOf(fields, 1)));
    StyleQuotaRow(sheet, r, pub.DisplaySettings);
    if (program_.frmzhuct->QuantityLinked()) worksheet::LinkItemQuantity(sheet, r, item);
    insertion::FinishDirectRow(program_, r, true);
    // Results calculated earlier no longer fit the sheet once a quota has been added.
    project.ProjectCalculated = 0;
  } catch (const std::exception&) {
    GetHost().MsgBox("在双击添加定额时出错，请重新试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

// ---- 添模块 ------------------------------------------------------------------------------

void frmxmtj::List3_Click() {
  // Shows a saved module in the grid with every quota ticked. The old cells are blanked first; the
  // header in row 0 stays.
  try {
    for (int r = 1; r < VSFlexGrid1.Rows(); ++r)
      for (int c = 0; c <= 5; ++c) VSFlexGrid1.SetTextMatrix(r, c, "");
    // Read afresh at every choice: modules are saved while the window stays loaded.
    const std::vector<workspace::QuotaModuleLine> quotas =
        workspace::ReadQuotaModule(sys::JoinPath(workspace::QuotaModuleFolder(App().Path()), List3.Text()));
    int j = 0;
    for (const workspace::QuotaModuleLine& q : quotas) {
      ++j;
      // Row j exists only when the grid has j + 1 rows, so it grows before the cells are written.
      if (VSFlexGrid1.Rows() < j + 1) VSFlexGrid1.SetRows(j + 1);
      VSFlexGrid1.SetTextMatrix(j, 0, q.number);
      VSFlexGrid1.SetTextMatrix(j, 1, q.name);
      VSFlexGrid1.SetTextMatrix(j, 2, q.quantity);
      VSFlexGrid1.SetTextMatrix(j, 3, q.unit);
      VSFlexGrid1.SetTextMatrix(j, 4, q.tag);
      VSFlexGrid1.SetCell(grid::CellChecked, j, 5, j, 5, grid::kChecked);
      // Keeps exactly one blank row below the last quota and cuts off rows of a longer module
      // shown before. Three quotas leave 5 rows: header, three quotas, one blank.
      VSFlexGrid1.SetRows(j + 2);
    }
    // The blank row has to end up last, because the next line drops the last row: 5 rows become 4.
    // Command1_Click later walks the quotas in the order this sort leaves.
    VSFlexGrid1.Sort(grid::kSortGenericDescending, 1, VSFlexGrid1.Rows() - 1, 0, 5);
    VSFlexGrid1.SetRows(VSFlexGrid1.Rows() - 1);
  } catch (const std::exception&) {
    GetHost().MsgBox("在选择定额模块时出错，请检查数据后再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

// Shows what the zero-width columns hold: quantity and unit together, two spaces, then the library
// tag, for example 2m3  企业.
void frmxmtj::VSFlexGrid1_Click() {
  try {
    const int r = VSFlexGrid1.Row();
    Label2.SetCaption(text::Trim(worksheet::DecimalText(vb::Val(VSFlexGrid1.TextMatrix(r, 2)))) +
                      text::Trim(VSFlexGrid1.TextMatrix(r, 3)) + "  " + text::Trim(VSFlexGrid1.TextMatrix(r, 4)));
  } catch (const std::exception&) {
  }
}

// Copies each ticked quota of the module to the worksheet, one row per pass, with the fee class of
// Combo1 and its three rates. Rows already written stay if a later one fails.
void frmxmtj::Command1_Click() {
  // Shared by the check of the fee class and by the catch block.
  const char* failure = "在将定额模块添加到主表格时出错，请再试试。";
  try {
    if (OutlineShown()) return;
    frmzhuct& main = program_.frmzhuct.Get();
    grid::Grid& sheet = main.VSFlexGrid1;
    ModPubVar& pub = program_.ModPubVar;
    ProjectState& project = pub.ProjectState;
    project.CurrentRow = sheet.Row();
    if (insertion::KeptBelow(program_, insertion::InsertionPath::kModule, project.CurrentRow)) return;
    // The fee class is checked before any row goes in: a class outside the table would stop
    // the insertion half way.
    const std::string feeClass = Combo1.Text();
    // An empty box is allowed: the class and rate cells are then written blank and GiveFeeClass
    // fills in the class.
    const bool classed = !text::Trim(feeClass).empty();
    // The class is the number at the front of the text. The box offers only classes 1 to 29 but
    // also takes typed text, hence the test of the range.
    const long k = classed ? vb::CLng(vb::Val(feeClass)) : 0;
    if (classed && (k < 0 || k > 35)) {
      GetHost().MsgBox(failure, ui::kOkOnly, ui::kInformation, kProblemTitle);
      return;
    }
    const FeeRateSet& fees = pub.ProjectRecords.FeeRateSet;
    for (int j = 1; j < VSFlexGrid1.Rows(); ++j) {
      if (VSFlexGrid1.Cell(grid::CellChecked, j, 5) != grid::kChecked) continue;
      // A row that takes none below it ends the insertion: nothing goes into a row further down.
      if (!main.Chrh()) break;
      // A blank current row takes the first quota itself; the rest go below it.
      const int current = project.CurrentRow;
      // Finds the first row from the current one down whose columns 0 to 3 are all blank. If row 5
      // is filled and row 6 is blank, the target is 6; if row 5 itself is blank, it is 5.
      int target = current;
      while (target < sheet.Rows() && !(text::Trim(sheet.TextMatrix(target, 0)).empty() &&
                                        text::Trim(sheet.TextMatrix(target, 1)).empty() &&
                                        text::Trim(sheet.TextMatrix(target, 2)).empty() &&
                                        text::Trim(sheet.TextMatrix(target, 3)).empty()))
        ++target;
      // Without a blank row nothing may be overwritten, so the insertion ends with the failure
      // message.
      if (target >= sheet.Rows()) vb::Raise(5);
      sheet.SetTextMatrix(target, col::QuotaNumber, VSFlexGrid1.TextMatrix(j, 0));
      sheet.SetTextMatrix(target, col::Name, pub.DisplaySettings.QuotaNamePrefix + text::Trim(VSFlexGrid1.TextMatrix(j, 1)));
      sheet.SetTextMatrix(target, col::QuotaQuantity, VSFlexGrid1.TextMatrix(j, 2));
      sheet.SetTextMatrix(target, col::Unit, VSFlexGrid1.TextMatrix(j, 3));
      sheet.SetTextMatrix(target, col::LibraryTag, VSFlexGrid1.TextMatrix(j, 4));
      if (text::Trim(VSFlexGrid1.TextMatrix(j, 4)) == "企业")
        BringEnterpriseResources(pub.ResourceTables, program_.Data, vb::Val(VSFlexGrid1.TextMatrix(j, 0)));
      // The cell receives the whole text of the box, not just the number k.
      sheet.SetTextMatrix(target, col::FeeClass, classed ? feeClass : "");
      // Entry i of this array and of rateCols belong together: measures, site and indirect rate.
      // Without a class the indexes are worked out for 0 but their rates are not read.
      const long rates[] = {FeeRateSet::MeasuresRateIndex(k), FeeRateSet::SiteRateIndex(k),
                            FeeRateSet::IndirectRateIndex(k)};
      const int rateCols[] = {col::MeasuresRate, col::SiteFundsRate, col::IndirectRate};
      for (int i = 0; i < 3; ++i)
        sheet.SetTextMatrix(target, rateCols[i], classed ? worksheet::DecimalText(fees.FeeRateTable[rates[i]]) : "");
      sheet.SetTextMatrix(target, col::QuotaComposition, "");
      // With the class box emptied the quotas take the class of their library.
      worksheet::GiveFeeClass(sheet, target, pub.ProjectRecords);
      StyleQuotaRow(sheet, target, pub.DisplaySettings);
      // Moves on to the row just below when that was filled, so the next quota follows this one
      // and the module's order is kept.
      sheet.SetRow(target == current ? current : current + 1);
      // Set within the loop, so the rows already written count as a change even if a later pass
      // throws.
      project.ProjectModified = 1;
      project.ProjectCalculated = 0;
    }
    project.ProjectModified = 1;
  } catch (const std::exception&) {
    GetHost().MsgBox(failure, ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

// ---- 工料机 ------------------------------------------------------------------------------

void frmxmtj::TreeView4_Click() {
  // Lists the named resources of the clicked group. Shrinking to the header and growing again
  // discards the old rows with their contents.
  try {
    VSFlexGrid2.SetRows(1);
    VSFlexGrid2.SetRows(2);
    ui::Node* node = TreeView4.SelectedItem();
    if (!node) return;
    const std::string group = text::Trim(node->Text());
    const ResourceTables& tables = program_.ModPubVar.ResourceTables;
    int n = 1;
    for (const ResourceGroup& g : kResourceRanges) {
      // The top-level nodes without a range match nothing and leave the one blank row.
      if (group != g.text) continue;
      // The codes index the resource tables directly, so the tables must reach the highest end in
      // kResourceRanges, 6000.
      for (long c = g.from; c <= g.to; ++c) {
        if (text::Trim(tables.ResourceName[c]).empty()) continue;
        VSFlexGrid2.SetTextMatrix(n, 0, std::to_string(c));
        VSFlexGrid2.SetTextMatrix(n, 1, tables.ResourceName[c]);
        VSFlexGrid2.SetTextMatrix(n, 2, tables.ResourceUnit[c]);
        VSFlexGrid2.SetTextMatrix(n, 3, LimitPriceText(tables.ResourceLimitPrice[c]));
        // Makes room for the next resource before it is known whether one follows, which leaves
        // one spare row at the end.
        VSFlexGrid2.SetRows(n + 2);
        ++n;
      }
    }
    // Drops the spare row. Two resources make 4 rows, cut to 3; with none found there are 2 rows
    // and the blank one remains.
    if (VSFlexGrid2.Rows() >= 3) VSFlexGrid2.SetRows(VSFlexGrid2.Rows() - 1);
  } catch (const std::exception&) {
  }
}

// Inserts the resource as a quota row built on 99001, in which the resource takes the place of
// 390. The steps around the row are those of Subsjdeh.
void frmxmtj::VSFlexGrid2_DblClick() {
  try {
    if (OutlineShown()) return;
    // The header and a blank row have no number in column 0, read as 0 and are ignored.
    const long c = vb::CLng(vb::Val(VSFlexGrid2.TextMatrix(VSFlexGrid2.Row(), 0)));
    if (c < 1) return;
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    ModPubVar& pub = program_.ModPubVar;
    ProjectState& project = pub.ProjectState;
    project.CurrentRow = sheet.Row();
    const worksheet::OwningItem item = worksheet::FindOwningItem(sheet, project.CurrentRow);
    if (insertion::KeptBelow(program_, insertion::InsertionPath::kResource, project.CurrentRow)) return;
    const ResourceTables& tables = pub.ResourceTables;
    const std::string code = std::to_string(c);
    const int r = insertion::InsertDirectRow(program_);
    // One unit of the chosen resource in place of the template quota's placeholder 390.
    sheet.SetTextMatrix(r, col::Name, pub.DisplaySettings.QuotaNamePrefix + text::Trim(tables.ResourceName[c]));
    sheet.SetTextMatrix(r, col::QuotaNumber, "99001");
    sheet.SetTextMatrix(r, col::Unit, text::Trim(tables.ResourceUnit[c]));
    sheet.SetTextMatrix(r, col::QuotaQuantity, "1");
    // Written ahead of GiveFeeClass, which goes by the library.
    sheet.SetTextMatrix(r, col::LibraryTag, "补充");
    sheet.SetTextMatrix(r, col::QuotaCombination, "");
    sheet.SetTextMatrix(r, col::PriceOverrides, "");
    sheet.SetTextMatrix(r, col::RowKind, "2");
    // This note and the two cells after it record the same exchange in three forms and must agree.
    // For code 15 the note reads 量[390:1.000→0.000 15:0→1.000]: 390 falls to 0 and 15 rises to 1.
    sheet.SetTextMatrix(r, col::AdjustmentNote, "量[390:1.000→0.000 " + code + ":0→1.000]");
    // Ends in 390,0,15,1 for code 15. The fields go by position, so none of the zeros before them
    // may be dropped.
    sheet.SetTextMatrix(r, col::QuotaSubstitution, "0,0,0, 0, 0, 0, 0,0,0, 0,0,0,0,0,19994,390,0," + code + ",1");
    // For code 15 this gives 15,1,390,0,-1: each code followed by its amount, with -1 at the end.
    sheet.SetTextMatrix(r, col::QuotaComposition, code + ",1,390,0,-1");
    worksheet::GiveFeeClass(sheet, r, pub.ProjectRecords);
    StyleQuotaRow(sheet, r, pub.DisplaySettings);
    if (program_.frmzhuct->QuantityLinked()) worksheet::LinkItemQuantity(sheet, r, item);
    insertion::FinishDirectRow(program_, r, true);
    project.ProjectCalculated = 0;
  } catch (const std::exception&) {
    GetHost().MsgBox("在补充工料机时出错，请重新试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

}  // namespace hyd
