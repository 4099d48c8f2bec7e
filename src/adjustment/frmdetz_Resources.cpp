// 工料机调整's resource lines: which cells take typing, codes, names and units typed into the
// quantity grid, the resource list Combo1 with 增加, 料, 砼, 机 and 查, and the pick list
// VSFlexGrid6 with its pop-up menu 工料机菜单. Names, units and codes defined here are the
// project's own at once, whatever button closes the dialog.
#include <exception>

#include "adjustment/frmdetz.h"
#include "mainwindow/HydBudget.h"
#include "quota/AdjustableResourcesFile.h"
#include "quota/QuotaLibraries.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"

namespace hyd {

namespace rc = adjustment::result_col;

namespace {

using adjustment::CodeAt;
using adjustment::FirstRowWithCode;
// CLng rounds to the nearest whole number, so 12.6 reads as 13, and blank text reads as 0. The
// result may lie outside the tables: callers check the range before they index with it.
long WholeCodeAt(const grid::Grid& g, int r) { return vb::CLng(vb::Val(g.TextMatrix(r, 0))); }

// A result line takes the resource's code, name, unit and limit price (a limit of 0 written
// only when limitWhenZero).
void PlaceResult(grid::Grid& result, int r, const ResourceTables& tables, long code, bool limitWhenZero) {
  // The code indexes the tables unchecked here, so callers must have tested it.
  result.SetTextMatrix(r, rc::Code, vb::CStr(static_cast<double>(code)));
  result.SetTextMatrix(r, rc::Name, tables.ResourceName[code]);
  result.SetTextMatrix(r, rc::Unit, tables.ResourceUnit[code]);
  if (limitWhenZero || tables.ResourceLimitPrice[code] != 0)
    result.SetTextMatrix(r, rc::Limit, vb::CStr(tables.ResourceLimitPrice[code]));
}

// Whole lines move and the header row stays. Row numbers taken before a sort no longer hold, so
// callers colour or fill a line first, or look it up again by code afterwards.
void SortByCode(grid::Grid& g) {
  if (g.Rows() > 2) g.Sort(grid::kSortGenericAscending, 1, g.Rows() - 1, 0, g.Cols() - 1);
}

// What each entry of 工料机菜单 lists in the pick list.
struct PickFilter {
  // Both ends of a range belong to it. A second range of 0 to -1 matches no code and stands for
  // none.
  long first, last, first2, last2;
  enum Which { Named, Vacant, All } which;
};
// The position in this table is the index that ResourceMenu_Click receives. It must follow the
// order of the menu items in SetUpResourceLists, separators not counted.
constexpr PickFilter kPickFilters[] = {
    {1, 9, 0, -1, PickFilter::Named},          {1, 9, 0, -1, PickFilter::Vacant},
    {10, 999, 4000, 5999, PickFilter::Named},  {10, 999, 4000, 5999, PickFilter::Vacant},
    {410, 499, 0, -1, PickFilter::All},        {1000, 2499, 0, -1, PickFilter::Named},
    {1000, 2499, 0, -1, PickFilter::Vacant},
};

}  // namespace

// Places the controls of the resource lists, builds the pop-up menu and connects the events.
// Combo1, Combo6, Combo7, the search button and the pick list start hidden and are shown by the
// handlers that fill or toggle them.
void frmdetz::SetUpResourceLists() {
  // A tab below 0 means that the control sits in a frame and is not assigned to a tab itself.
  auto place = [this](ui::Control& c, ui::Control* container, int tab, float left, float top, float width,
                      float height) {
    Add(c, container);
    if (tab >= 0) SSTab1.Place(c, tab);
    c.Move(left, top, width, height);
  };
  struct Button {
    ui::CommandButton* button;
    const char* caption;
    const char* tip;
    float left, width;
  };
  const Button buttons[] = {{&Command5, "增加", "410～499", 60, 600},
                            {&Command20, "查", "查询工料机代号", 700, 375},
                            {&Command16, "料", "显示工料(350～400/410～490)", 3480, 375},
                            {&Command17, "砼", "显示砼(922～929)/砂浆(941～949)", 3900, 375},
                            {&Command18, "机", "显示机械(2300～2400)", 4320, 375}};
  for (const Button& b : buttons) {
    place(*b.button, &Frame5, -1, b.left, 2580, b.width, 345);
    b.button->SetCaption(b.caption);
    b.button->SetToolTipText(b.tip);
  }
  place(Combo1, &Frame5, -1, 1120, 2595, 2300, 315);
  Combo1.SetVisible(false);
  // 查 waits for 增加 to show it with the full list.
  Command20.SetVisible(false);
  place(Command21, &Frame5, -1, 1000, 0, 330, 255);
  Command21.SetPicture("view-list-details");
  Command21.SetToolTipText("显示全部人工材料");
  // Combo7 and Combo6 are twins at the same position on tabs 1 and 5. FillAdjustableResources
  // shows them once they have an entry.
  place(Combo7, &SSTab1, 1, 4440, 360, 3000, 315);
  Combo7.SetToolTipText("选择工料机");
  Combo7.SetVisible(false);
  place(Combo6, &SSTab1, 5, 4440, 360, 3000, 315);
  Combo6.SetToolTipText("选择工料机");
  Combo6.SetVisible(false);
  place(VSFlexGrid6, &SSTab1, 1, 2880, 660, 4560, 2280);
  VSFlexGrid6.SetVisible(false);

  ui::MenuItem* items[] = {&menuczrg, &menukqrg, nullptr, &menuczcl, &menukqcl, &menuzyglj, nullptr, &menuczjx,
                           &menukqjx};
  // Separators do not advance filter: menuczcl is the fourth element of items but gets filter 2,
  // the named codes from 10 to 999 and 4000 to 5999. Capturing by value gives each handler its own
  // index.
  int separator = 0, filter = 0;
  for (ui::MenuItem* item : items) {
    if (!item) {
      ui::MenuItem& line = ResourceMenuSeparators[separator++];
      line.SetName("ResourceMenuSeparator" + std::to_string(separator));
      line.SetCaption("-");
      menugljcd.Add(line);
      continue;
    }
    menugljcd.Add(*item);
    item->Click.Connect([this, filter] { ResourceMenu_Click(filter); });
    ++filter;
  }
  menugljcd.SetVisible(false);
  AddMenu(menugljcd);

  VSFlexGrid1.Click.Connect([this] { VSFlexGrid1_Click(); });
  VSFlexGrid1.AfterRowColChange.Connect([this](int, int, int, int) { Bg1yd(); });
  VSFlexGrid1.BeforeEdit.Connect([this](int r, int c, bool&) { VSFlexGrid1_BeforeEdit(r, c); });
  VSFlexGrid1.StartEdit.Connect([this](int, int c, bool&) { VSFlexGrid1_StartEdit(c); });
  Command5.Click.Connect([this] { Command5_Click(); });
  Command16.Click.Connect([this] { Command16_Click(); });
  Command17.Click.Connect([this] { Command17_Click(); });
  Command18.Click.Connect([this] { Command18_Click(); });
  Command20.Click.Connect([this] { Command20_Click(); });
  Command21.Click.Connect([this] { Command21_Click(); });
  Combo1.Click.Connect([this] { Combo1_Click(); });
  Combo6.Click.Connect([this] { Combo6_Click(); });
  Combo7.Click.Connect([this] { Combo7_Click(); });
  VSFlexGrid6.AfterEdit.Connect([this](int r, int c) { VSFlexGrid6_AfterEdit(r, c); });
  VSFlexGrid6.DblClick.Connect([this] { VSFlexGrid6_DblClick(); });
  VSFlexGrid6.MouseUp.Connect([this](int button, int, float, float) { VSFlexGrid6_MouseUp(button); });
  VSFlexGrid6.StartEdit.Connect([this](int, int c, bool&) { VSFlexGrid6_StartEdit(c); });
  // The code and the mark of a pick-list line are the tables' own.
  VSFlexGrid6.BeforeEdit.Connect([](int, int c, bool& cancel) { cancel = c < 1 || c > 4; });
}

// The code must come first, followed by the comma: Combo1_Click reads it back from the item's text
// with Val, and Command20_Click searches the whole text.
std::string frmdetz::ResourceItemText(long code) const {
  const ResourceTables& tables = program_.ModPubVar.ResourceTables;
  return vb::StrTrim(static_cast<double>(code)) + ",  " + text::Trim(tables.ResourceName[code]) + ",  " +
         text::Trim(tables.ResourceUnit[code]);
}

// Both bounds are included and undefined codes are left out. Once Combo1 is visible,
// Command5_Click no longer refills it, so the list chosen last stays.
void frmdetz::ListResources(long from, long to) {
  const ResourceTables& tables = program_.ModPubVar.ResourceTables;
  Combo1.Clear();
  for (long code = from; code <= to; ++code)
    if (tables.IsDefined(code)) Combo1.AddItem(ResourceItemText(code));
  Combo1.SetVisible(true);
}

// Library lines keep their consumption; names and units of every line, the adjustment of a real
// resource, and everything but 定额数量 on an added line take typing.
void frmdetz::Bg1yd() {
  try {
    // The grid is locked first, so that an early return or an error leaves the cell without
    // typing.
    VSFlexGrid1.SetEditable(grid::kEditNone);
    const int r = VSFlexGrid1.Row(), c = VSFlexGrid1.Col();
    if (r < 1) return;
    const long code = CodeAt(VSFlexGrid1, r);
    // An empty 定额数量 is what marks a line as added; no separate flag is kept.
    const bool added = text::Trim(VSFlexGrid1.TextMatrix(r, 3)).empty();
    // On a library line with code 410, columns 1, 2 and 4 take typing and column 0 does not. On an
    // added line column 0 opens too, and column 3 stays closed, since text there would turn it
    // into a library line.
    if (c == 1 || c == 2 || (c == 4 && code >= 1 && code <= 5999) || (c != 3 && added))
      VSFlexGrid1.SetEditable(grid::kEditKeyboardMouse);
  } catch (const std::exception&) {
  }
}

void frmdetz::VSFlexGrid1_Click() {
  Bg1yd();
  if (VSFlexGrid6.Visible()) VSFlexGrid6.SetVisible(false);
}

// Keeps the old code of an added line before typing replaces it. VSFlexGrid1_AfterEdit needs it to
// find the matching line of VSFlexGrid5, which still carries that code; 0 stands for a line that
// had none.
void frmdetz::VSFlexGrid1_BeforeEdit(int r, int c) {
  if (c == 0 && r >= 1 && text::Trim(VSFlexGrid1.TextMatrix(r, 3)).empty()) CodeBeforeEdit = CodeAt(VSFlexGrid1, r);
}

void frmdetz::VSFlexGrid1_StartEdit(int c) {
  if ((c == 1 || c == 2) && program_.frmzhuct->InputMethodFlag != 0) GetHost().ToggleInputMethod();
}

// Carries a finished edit to the tables and to the result grid. Column 4 goes to TypedQuantity,
// column 0 gives the line another resource, and columns 1 and 2 rename the resource for the
// project.
void frmdetz::VSFlexGrid1_AfterEdit(int r, int col) {
  try {
    ResourceTables& tables = program_.ModPubVar.ResourceTables;
    if (col == 4) {
      TypedQuantity(r);
    } else if (col == 0) {
      long a = WholeCodeAt(VSFlexGrid1, r);
      // A code outside 0 to 5999 is blanked and then handled like an empty one, which also keeps
      // the table accesses below in range.
      if (a < 0 || a > 5999) {
        VSFlexGrid1.SetTextMatrix(r, 0, "");
        a = 0;
      }
      // An empty code is no resource: nothing is defined, looked up or placed.
      if (a == 0) return;
      // Typing a code that is still undefined defines it, with the supplement mark -1, and marks
      // the project as modified.
      if (tables.ResourceCodes[a] == 0) {
        tables.ResourceCodes[a] = static_cast<int16_t>(a);
        tables.ResourceSupplementMark[a] = -1;
        program_.ModPubVar.ProjectState.ProjectModified = 1;
      }
      // The typed code already stands in row r, so that row is left out of the search for
      // duplicates.
      for (int row = 1; row < VSFlexGrid1.Rows(); ++row)
        if (row != r && CodeAt(VSFlexGrid1, row) == a) {
          GetHost().MsgBox("该工料机代号已经存在，请重新输入！", ui::kOkOnly, ui::kInformation, "问题提示");
          VSFlexGrid1.SetTextMatrix(r, 0, "");
          VSFlexGrid1.SetTextMatrix(r, 1, "");
          return;
        }
      VSFlexGrid1.SetTextMatrix(r, 1, tables.ResourceName[a]);
      VSFlexGrid1.SetTextMatrix(r, 2, tables.ResourceUnit[a]);
      VSFlexGrid1.Select(r, 0, r, VSFlexGrid1.Cols() - 1);
      // When an added line changes from 410 to 415, the result line is still found under 410 and
      // then takes 415's code, name and unit. With no earlier code the search is for 0, a result
      // line without a code.
      const int target = FirstRowWithCode(VSFlexGrid5, CodeBeforeEdit != 0 ? CodeBeforeEdit : 0);
      if (target > 0) {
        PlaceResult(VSFlexGrid5, target, tables, a, false);
        VSFlexGrid5.Select(VSFlexGrid5.Row(), 0, VSFlexGrid5.Row(), VSFlexGrid5.Cols() - 1);
      }
    } else if (col == 1 || col == 2) {
      const long w = CodeAt(VSFlexGrid1, r);
      if (w < 1 || w > 5999) return;
      // Name and unit are both stored, whichever of the two was edited.
      tables.ResourceName[w] = text::Trim(VSFlexGrid1.TextMatrix(r, 1));
      tables.ResourceUnit[w] = text::Trim(VSFlexGrid1.TextMatrix(r, 2));
      program_.ModPubVar.ProjectState.ProjectModified = 1;
      const int target = FirstRowWithCode(VSFlexGrid5, w);
      if (target > 0) {
        VSFlexGrid5.SetTextMatrix(target, rc::Name, tables.ResourceName[w]);
        VSFlexGrid5.SetTextMatrix(target, rc::Unit, tables.ResourceUnit[w]);
        if (tables.ResourceLimitPrice[w] != 0)
          VSFlexGrid5.SetTextMatrix(target, rc::Limit, vb::CStr(tables.ResourceLimitPrice[w]));
      }
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在调整定额数量时出错，请检查后再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmdetz::Command5_Click() {
  try {
    VSFlexGrid1.AddItem();
    const int r = VSFlexGrid1.Rows() - 1;
    // The new line is the last one only until the sort, so it is coloured before it. Both grids
    // get a line without a code, which Combo1_Click or VSFlexGrid6_DblClick fills later.
    VSFlexGrid1.SetCell(grid::CellBackColor, r, 0, r, 4, adjustment::kAddedResourceColor);
    SortByCode(VSFlexGrid1);
    // A list that is already on show, perhaps a narrower one from 料, 砼 or 机, is kept.
    if (!Combo1.Visible()) {
      ListResources(1, 6000);
      Command20.SetVisible(true);
    }
    VSFlexGrid5.AddItem();
    const int last = VSFlexGrid5.Rows() - 1;
    VSFlexGrid5.SetCell(grid::CellBackColor, last, 0, last, VSFlexGrid5.Cols() - 1, adjustment::kAddedResourceColor);
    SortByCode(VSFlexGrid5);
  } catch (const std::exception&) {
    GetHost().MsgBox("在增加工料机代号及名称时出错，请检查后再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmdetz::Command16_Click() { ListResourcesQuietly(1, 549); }
void frmdetz::Command17_Click() { ListResourcesQuietly(550, 950); }
void frmdetz::Command18_Click() { ListResourcesQuietly(1000, 2500); }

// An error is swallowed and leaves Combo1 with the items added so far.
void frmdetz::ListResourcesQuietly(long from, long to) {
  try {
    ListResources(from, to);
  } catch (const std::exception&) {
  }
}

void frmdetz::Command20_Click() {
  try {
    // The text is read before Combo1 is cleared for the matches. An empty search leaves the list
    // alone.
    const std::string wanted = text::Trim(Combo1.Text());
    if (wanted.empty()) return;
    const ResourceTables& tables = program_.ModPubVar.ResourceTables;
    Combo1.Clear();
    for (long code = 1; code <= 6000; ++code) {
      if (!tables.IsDefined(code)) continue;
      const std::string item = ResourceItemText(code);
      // The match may lie anywhere in code, name or unit: "41" finds 41, 410 and 1410. Letter case
      // counts.
      if (item.find(wanted) != std::string::npos) Combo1.AddItem(item);
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在查找工料机时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmdetz::Command21_Click() { VSFlexGrid6.SetVisible(!VSFlexGrid6.Visible()); }

void frmdetz::Combo1_Click() {
  try {
    const ResourceTables& tables = program_.ModPubVar.ResourceTables;
    const long a = vb::FixTo<long>(vb::Val(Combo1.Text()));
    // A code may stand on one line of the grid only, so a repeated choice is refused before
    // anything is written.
    if (FirstRowWithCode(VSFlexGrid1, a) > 0) {
      GetHost().MsgBox("该工料机代号已经存在，请重新选择！", ui::kOkOnly, ui::kInformation, "问题提示");
      return;
    }
    if (!ResourceTables::IsCode(a)) vb::Raise(9);
    // Each grid is searched for its own line without a code. If a grid has none, nothing is
    // written to it; this method adds no lines.
    const int r = FirstRowWithCode(VSFlexGrid1, 0);
    if (r > 0) {
      VSFlexGrid1.SetTextMatrix(r, 0, vb::CStr(static_cast<double>(a)));
      VSFlexGrid1.SetTextMatrix(r, 1, tables.ResourceName[a]);
      VSFlexGrid1.SetTextMatrix(r, 2, tables.ResourceUnit[a]);
      VSFlexGrid1.Select(VSFlexGrid1.Row(), 0, VSFlexGrid1.Row(), VSFlexGrid1.Cols() - 1);
    }
    const int target = FirstRowWithCode(VSFlexGrid5, 0);
    if (target > 0) {
      PlaceResult(VSFlexGrid5, target, tables, a, true);
      VSFlexGrid5.Select(VSFlexGrid5.Row(), 0, VSFlexGrid5.Row(), VSFlexGrid5.Cols() - 1);
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在确定工料机代号时出错，请检查后再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// Refills the pick list from the tables for one menu entry. Entry 3, for instance, lists the
// unnamed codes from 10 to 999 and from 4000 to 5999.
void frmdetz::ResourceMenu_Click(int item) {
  try {
    const PickFilter& f = kPickFilters[item];
    const ResourceTables& tables = program_.ModPubVar.ResourceTables;
    // One row remains, the header, so the lines of the previous choice are gone.
    VSFlexGrid6.SetRows(1);
    for (long code = 1; code <= 5999; ++code) {
      if (!((code >= f.first && code <= f.last) || (code >= f.first2 && code <= f.last2))) continue;
      const bool named = !text::Trim(tables.ResourceName[code]).empty();
      if ((f.which == PickFilter::Named && !named) || (f.which == PickFilter::Vacant && named)) continue;
      VSFlexGrid6.AddItem();
      const int r = VSFlexGrid6.Rows() - 1;
      VSFlexGrid6.SetTextMatrix(r, 0, vb::CStr(static_cast<double>(code)));
      VSFlexGrid6.SetTextMatrix(r, 1, tables.ResourceName[code]);
      VSFlexGrid6.SetTextMatrix(r, 2, tables.ResourceUnit[code]);
      // Prices of 0 are shown as blanks; DefinePickedResource reads a blank back as 0.
      if (tables.ResourceLimitPrice[code] != 0) VSFlexGrid6.SetTextMatrix(r, 3, vb::CStr(tables.ResourceLimitPrice[code]));
      if (tables.ResourceBudgetPrice[code] != 0)
        VSFlexGrid6.SetTextMatrix(r, 4, vb::CStr(tables.ResourceBudgetPrice[code]));
      // An unnamed code gets -1 whatever its stored mark is. The negative mark is what lets
      // VSFlexGrid6_AfterEdit and VSFlexGrid6_DblClick write the line to the tables.
      VSFlexGrid6.SetTextMatrix(r, 5, named ? vb::CStr(tables.ResourceSupplementMark[code]) : "-1");
    }
  } catch (const std::exception&) {
  }
}

// A free code of the pick list becomes a supplementary resource of the project, as typed so far.
void frmdetz::DefinePickedResource(int r) {
  ResourceTables& tables = program_.ModPubVar.ResourceTables;
  // The code is not checked here: both callers let only 1 to 5998 through.
  const long code = WholeCodeAt(VSFlexGrid6, r);
  tables.ResourceCodes[code] = static_cast<int16_t>(code);
  // The line replaces the table entry as a whole, so a cell left blank stores an empty text or a
  // price of 0.
  tables.ResourceName[code] = text::Trim(VSFlexGrid6.TextMatrix(r, 1));
  tables.ResourceUnit[code] = text::Trim(VSFlexGrid6.TextMatrix(r, 2));
  tables.ResourceLimitPrice[code] = vb::Val(VSFlexGrid6.TextMatrix(r, 3));
  tables.ResourceBudgetPrice[code] = vb::Val(VSFlexGrid6.TextMatrix(r, 4));
  tables.ResourceSupplementMark[code] = vb::CInt(vb::Val(VSFlexGrid6.TextMatrix(r, 5)));
  ProjectState& project = program_.ModPubVar.ProjectState;
  project.ProjectModified = 1;
  if (tables.ResourceSupplementMark[code] < 0) {
    tables.ResourceInUse[code] = static_cast<int16_t>(code);
    // The resources in use decide what the next calculation collects.
    project.ProjectCalculated = 0;
  }
}

void frmdetz::VSFlexGrid6_AfterEdit(int, int) {
  try {
    const int r = VSFlexGrid6.Row();
    if (r < 1) return;
    const long code = WholeCodeAt(VSFlexGrid6, r);
    // Lines whose mark is 0 or more are not written back: what is typed there changes the pick
    // list alone.
    if (code < 1 || code > 5998 || vb::Val(VSFlexGrid6.TextMatrix(r, 5)) >= 0) return;
    DefinePickedResource(r);
  } catch (const std::exception&) {
  }
}

void frmdetz::VSFlexGrid6_DblClick() {
  try {
    const int r = VSFlexGrid6.Row();
    if (r < 1) return;
    const long code = WholeCodeAt(VSFlexGrid6, r);
    if (code < 1 || code > 5998) return;
    // The definition must come first, because the name and unit placed below are read from the
    // tables, not from the pick list.
    if (vb::Val(VSFlexGrid6.TextMatrix(r, 5)) < 0) DefinePickedResource(r);
    const ResourceTables& tables = program_.ModPubVar.ResourceTables;
    const int existing = FirstRowWithCode(VSFlexGrid1, code);
    // A resource already on the grid gets no second line, but its name and unit are refreshed, as
    // they may just have been redefined.
    if (existing > 0) {
      VSFlexGrid1.SetTextMatrix(existing, 1, tables.ResourceName[code]);
      VSFlexGrid1.SetTextMatrix(existing, 2, tables.ResourceUnit[code]);
      GetHost().MsgBox("该工料机代号已经存在，请重新选择！", ui::kOkOnly, ui::kInformation, "问题提示");
      return;
    }
    // A line left empty by 增加 is used first. Only when there is none do both grids get a new one,
    // so that their lines keep matching.
    int line = FirstRowWithCode(VSFlexGrid1, 0);
    if (line < 0) {
      VSFlexGrid1.AddItem();
      line = VSFlexGrid1.Rows() - 1;
      VSFlexGrid1.SetCell(grid::CellBackColor, line, 0, line, VSFlexGrid1.Cols() - 1, adjustment::kAddedResourceColor);
      VSFlexGrid5.AddItem();
      const int last = VSFlexGrid5.Rows() - 1;
      VSFlexGrid5.SetCell(grid::CellBackColor, last, 0, last, VSFlexGrid5.Cols() - 1, adjustment::kAddedResourceColor);
    }
    VSFlexGrid1.SetTextMatrix(line, 0, vb::CStr(static_cast<double>(code)));
    VSFlexGrid1.SetTextMatrix(line, 1, tables.ResourceName[code]);
    VSFlexGrid1.SetTextMatrix(line, 2, tables.ResourceUnit[code]);
    // Sorting waits until the code is written, so that the line moves to its code's place.
    // VSFlexGrid5 is likewise searched and filled before its own sort.
    SortByCode(VSFlexGrid1);
    const int target = FirstRowWithCode(VSFlexGrid5, 0);
    if (target > 0) {
      PlaceResult(VSFlexGrid5, target, tables, code, true);
    }
    SortByCode(VSFlexGrid5);
  } catch (const std::exception&) {
  }
}

void frmdetz::VSFlexGrid6_MouseUp(int button) {
  try {
    if (button != grid::kRightButton) return;
    // A right click makes the line under the pointer current; on the header the current line
    // stays. The menu opens either way.
    if (VSFlexGrid6.MouseRow() >= 1) VSFlexGrid6.SetRow(VSFlexGrid6.MouseRow());
    PopupMenu(menugljcd);
  } catch (const std::exception&) {
  }
}

// The resources a budget quota lets the user exchange (Combo6 on 调整结果, Combo7 on 工料机调整).
void frmdetz::FillAdjustableResources(double n, const std::string& libraryTag) {
  // Combo7 is copied from Combo6 at the end, so both offer the same entries in the same order.
  // With another library tag Combo6 is not refilled, and Combo7 takes what it holds.
  const ResourceTables& tables = program_.ModPubVar.ResourceTables;
  auto entry = [&tables](long c) {
    // There is no handler in this method: a code outside the tables ends the filling and the error
    // goes to the caller.
    if (!ResourceTables::IsCode(c)) vb::Raise(9);
    return vb::StrTrim(tables.ResourceCodes[c]) + ",  " + tables.ResourceName[c];
  };
  if (libraryTag == "预算") {
    Combo6.Clear();
    // Without the file the quota simply offers nothing to exchange.
    const std::shared_ptr<const LineTable> file = program_.Data.Read(kAdjustableResourcesFile);
    if (file) {
      if (const std::optional<std::string> line = FindAdjustableResourcesLine(*file, n))
        for (long c : ParseAdjustableResourcesLine(text::Trim(*line)).codes) Combo6.AddItem(entry(c));
    }
    // The detonators of these blasting quotas, after the quota's own resources.
    if ((n >= 20009 && n <= 20108) || (n >= 20527 && n <= 20604) || (n >= 20641 && n <= 21090)) {
      // The bounds are inclusive: quota 20108 gets both entries, 20109 neither.
      Combo6.AddItem(entry(84));
      Combo6.AddItem(entry(85));
    }
    if (Combo6.ListCount() > 0) Combo6.SetVisible(true);
  }
  Combo7.Clear();
  for (int i = 0; i < Combo6.ListCount(); ++i) Combo7.AddItem(Combo6.List(i));
  if (Combo7.ListCount() > 0) Combo7.SetVisible(true);
}

// The chosen alternative counts on grid g, the others of the list are taken out (quantity,
// adjustment and result are the grid's three columns).
void frmdetz::ChooseAlternative(ui::ComboBox& combo, ui::ComboBox& other, grid::Grid& g, int quantity, int adjustment,
                                int result) {
  // A quantity in brackets, ASCII or full-width, does not count until its resource is chosen.
  auto bracketed = [](const std::string& t) { return t.rfind("(", 0) == 0 || t.rfind("（", 0) == 0; };
  const long c = vb::FixTo<long>(vb::Val(combo.Text()));
  if (c < 1) return;
  for (int i = 0; i < combo.ListCount(); ++i) {
    const long code = vb::FixTo<long>(vb::Val(combo.List(i)));
    if (code == c) continue;
    const int r = FirstRowWithCode(g, code);
    if (r < 0) continue;
    // An unbracketed alternative needs an adjustment of 0 to be taken out; a bracketed one does
    // not count anyway, so its adjustment is cleared.
    g.SetTextMatrix(r, adjustment, bracketed(g.TextMatrix(r, quantity)) ? "" : "0");
    g.SetTextMatrix(r, result, "");
  }
  const int r = FirstRowWithCode(g, c);
  if (r > 0) {
    const std::string q = g.TextMatrix(r, quantity);
    if (bracketed(q)) {
      // Reading starts after the bracket, and Val stops at the closing one: "(1.5)" gives 1.5,
      // which becomes both adjustment and result.
      const std::string amount = vb::CStr(vb::Val(text::Mid(q, 2, 10)));
      g.SetTextMatrix(r, adjustment, amount);
      g.SetTextMatrix(r, result, amount);
    } else {
      // An unbracketed quantity counts as it stands, so an adjustment left from an earlier choice
      // is cleared.
      g.SetTextMatrix(r, result, q);
      g.SetTextMatrix(r, adjustment, "");
    }
  }
  other.SetText(combo.Text());
}

// Columns 3, 4 and 5 of VSFlexGrid1 play the parts that rc::Quota, rc::Typed and rc::Result play
// on VSFlexGrid5.
void frmdetz::Subcmb7() { ChooseAlternative(Combo7, Combo6, VSFlexGrid1, 3, 4, 5); }
void frmdetz::Subcmb6() { ChooseAlternative(Combo6, Combo7, VSFlexGrid5, rc::Quota, rc::Typed, rc::Result); }

void frmdetz::Combo7_Click() {
  try {
    // The clicked list must go first. Subcmb7 copies its text to Combo6, which Subcmb6 then reads;
    // the other way round, Combo6's old choice would overwrite the new one.
    Subcmb7();
    Subcmb6();
  } catch (const std::exception&) {
  }
}

void frmdetz::Combo6_Click() {
  try {
    // The order is reversed here because Combo6 holds the new choice.
    Subcmb6();
    Subcmb7();
  } catch (const std::exception&) {
  }
}

// Only the name and unit columns switch the input method; the prices are typed without it.
void frmdetz::VSFlexGrid6_StartEdit(int c) {
  if ((c == 1 || c == 2) && program_.frmzhuct->InputMethodFlag != 0) GetHost().ToggleInputMethod();
}

}  // namespace hyd
