/*
 * Lets the user swap a quota's concrete and mortar mixes for others. VSFlexGrid2 holds the quota's
 * codes and the chosen codes side by side; Combo2 lists the quota's mixes and Combo3 the
 * candidates to replace them. BuildMixLists fills both from the grid and the shared resource
 * tables, and a pick in Combo3 is written back to the first row whose quota code is the one shown
 * in Combo2. Codes travel as the leading number of an item's text, so the item format and
 * LeadingCode must stay in step.
 */
#include <exception>

#include "adjustment/frmdetz.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/ResourceKinds.h"

namespace hyd {

namespace mc = adjustment::mix_col;

namespace {

// Takes the number in front of an item: "552,  C20" gives 552, since the comma ends it. Text
// without a leading number gives 0, which BuildMixLists and Combo3_Click treat as no code.
long LeadingCode(std::string_view text) { return vb::FixTo<long>(vb::Val(text)); }

}  // namespace

void frmdetz::SetUpMixMenu() {
  struct Kind {
    ui::MenuItem* item;
    long from, to;
  };
  const Kind kinds[] = {{&menuqbhnt, 550, 921}, {nullptr, 0, 0},        {&menuctls, 550, 606},
                        {&menucwtl, 607, 663},  {&menucftl, 664, 705},  {&menubstl, 896, 921},
                        {nullptr, 0, 0},        {&menuctss, 730, 796},  {&menucwts, 797, 853},
                        {&menucfts, 854, 895},  {&menubsts, 706, 729},  {nullptr, 0, 0},
                        {&menugzshj, 926, 950}};
  int separator = 0;
  for (const Kind& kind : kinds) {
    // An entry without an item is a separator. MixMenuSeparators needs room for each of them,
    // three at present; the index is raised first, so element 0 is named MixMenuSeparator1.
    if (!kind.item) {
      ui::MenuItem& line = MixMenuSeparators[separator++];
      line.SetName("MixMenuSeparator" + std::to_string(separator));
      line.SetCaption("-");
      menuhnt.Add(line);
      continue;
    }
    menuhnt.Add(*kind.item);
    // The range is copied into the handler because kinds ends with this method.
    kind.item->Click.Connect([this, from = kind.from, to = kind.to] { MixKind_Click(from, to); });
  }
  menuhnt.SetVisible(false);
  AddMenu(menuhnt);
}

std::string frmdetz::MixItemText(long code) const {
  const ResourceTables& tables = program_.ModPubVar.ResourceTables;
  // Error 9 is VB's subscript out of range. The number shown comes from ResourceCodes, not from
  // the argument, so an undefined slot must get its code first, as FillReplacementMixes does.
  if (!ResourceTables::IsCode(code)) vb::Raise(9);
  return vb::StrTrim(tables.ResourceCodes[code]) + ",  " + text::Trim(tables.ResourceName[code]);
}

// The quota's mixes, and the mixes that may replace them; the free slots of the range are
// offered as defined codes.
void frmdetz::BuildMixLists() {
  Combo2.Clear();
  Combo3.Clear();
  if (LeadingCode(VSFlexGrid2.TextMatrix(1, mc::QuotaCode)) == 0) return;
  ResourceTables& tables = program_.ModPubVar.ResourceTables;
  bool concrete = false, mortar = false;
  for (int r = 1; r < VSFlexGrid2.Rows(); ++r) {
    const long code = LeadingCode(VSFlexGrid2.TextMatrix(r, mc::QuotaCode));
    // The first row without a quota code ends the mixes; rows after it are not looked at.
    if (code == 0) break;
    if (!quota::IsMixPlaceholder(code)) continue;
    Combo2.AddItem(vb::StrTrim(static_cast<double>(code)) + ",  " + text::Trim(tables.ResourceName[code]));
    concrete = concrete || quota::IsConcretePlaceholder(code);
    mortar = mortar || quota::IsMortarPlaceholder(code);
  }
  FillReplacementMixes(concrete, mortar);
  Combo2.SetText(Combo2.ListCount() > 0 ? Combo2.List(0) : "");
  const long chosen = LeadingCode(VSFlexGrid2.TextMatrix(1, mc::Code));
  Combo3.SetText(vb::StrTrim(static_cast<double>(chosen)) + ",  " +
                 (ResourceTables::IsCode(chosen) ? text::Trim(tables.ResourceName[chosen]) : std::string()));
}

void frmdetz::FillReplacementMixes(bool concrete, bool mortar) {
  Combo3.Clear();
  if (!concrete && !mortar) return;
  ResourceTables& tables = program_.ModPubVar.ResourceTables;
  // Concrete alone gives 550 to 929, mortar alone 930 to 950, both 550 to 950. Unnamed slots are
  // considered from 922 to 929 once concrete is present, and from 941 to 950 with mortar alone.
  const long from = concrete ? 550 : 930, to = mortar ? 950 : 929;
  const long freeFrom = concrete ? 922 : 941, freeTo = concrete ? 929 : 950;
  // A free slot without a name or a composition is no mix: choosing it would price the mix at 0.
  // One such slot is offered, the first, for a new mix made in the composition window.
  bool blankOffered = false;
  for (long code = from; code <= to; ++code) {
    const bool named = !text::Trim(tables.ResourceName[code]).empty();
    if (!named && (code < freeFrom || code > freeTo)) continue;
    if (!named) {
      const bool composed = !text::Trim(tables.MixComposition[ResourceTables::MixIndex(code)]).empty();
      // With 923 and 925 blank and 924 unnamed but composed, 923 and 924 are offered and 925 is
      // passed over.
      if (!composed && blankOffered) continue;
      blankOffered = blankOffered || !composed;
      tables.ResourceCodes[code] = static_cast<int16_t>(code);
    }
    Combo3.AddItem(MixItemText(code));
  }
}

void frmdetz::TintMixGrid() {
  if (vb::Val(VSFlexGrid2.TextMatrix(1, mc::QuotaCode)) <= 0) return;
  VSFlexGrid2.SetCell(grid::CellForeColor, 0, 3, 0, 5, 0x800000);
  VSFlexGrid2.SetCell(grid::CellBackColor, 1, 3, VSFlexGrid2.Rows() - 1, 5, adjustment::kAddedResourceColor);
}

void frmdetz::RefreshMixLists() {
  // BuildMixLists resets Combo2 to its first mix, so the selection is kept beforehand and restored
  // if it is still listed; Combo2_Click then brings Combo3 to that mix's row.
  const std::string current = Combo2.Text();
  BuildMixLists();
  for (int i = 0; i < Combo2.ListCount(); ++i)
    if (Combo2.List(i) == current) {
      Combo2.SetText(current);
      Combo2_Click();
      break;
    }
  TintMixGrid();
  SSTab1.SetTabVisible(2, true);
}

void frmdetz::Combo2_Click() {
  try {
    const long c = LeadingCode(Combo2.Text());
    for (int r = 1; r < VSFlexGrid2.Rows(); ++r)
      if (LeadingCode(VSFlexGrid2.TextMatrix(r, mc::QuotaCode)) == c) {
        const long h = LeadingCode(VSFlexGrid2.TextMatrix(r, mc::Code));
        Combo3.SetText(h == 0 ? std::string() : MixItemText(h));
        return;
      }
  } catch (const std::exception&) {
    GetHost().MsgBox("在选择定额配合比时出错，请检查后再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmdetz::Combo3_Click() {
  try {
    const long a = LeadingCode(Combo2.Text());
    const long b = LeadingCode(Combo3.Text());
    if (a == 0 || b == 0) return;
    if (!ResourceTables::IsCode(b)) vb::Raise(9);
    for (int r = 1; r < VSFlexGrid2.Rows(); ++r)
      if (LeadingCode(VSFlexGrid2.TextMatrix(r, mc::QuotaCode)) == a) {
        VSFlexGrid2.SetTextMatrix(r, mc::Code, vb::CStr(static_cast<double>(b)));
        VSFlexGrid2.SetTextMatrix(r, mc::Name, program_.ModPubVar.ResourceTables.ResourceName[b]);
        // A different mix starts from the quota's amount; choosing the quota's own mix leaves the
        // amount as it stands.
        if (b != a) VSFlexGrid2.SetTextMatrix(r, mc::Amount, VSFlexGrid2.TextMatrix(r, mc::QuotaAmount));
        return;
      }
  } catch (const std::exception&) {
    GetHost().MsgBox("在选择调整配合比时出错，请检查后再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmdetz::VSFlexGrid2_Click() {
  try {
    const int r = VSFlexGrid2.Row();
    if (r < 1) return;
    const long own = LeadingCode(VSFlexGrid2.TextMatrix(r, mc::QuotaCode));
    const long chosen = LeadingCode(VSFlexGrid2.TextMatrix(r, mc::Code));
    Combo2.SetText(own == 0 ? std::string() : MixItemText(own));
    Combo3.SetText(chosen == 0 ? std::string() : MixItemText(chosen));
  } catch (const std::exception&) {
    GetHost().MsgBox("在改变配合比标号时出错，请检查后再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmdetz::Command19_Click() { PopupMenu(menuhnt); }

void frmdetz::MixKind_Click(long from, long to) {
  try {
    const ResourceTables& tables = program_.ModPubVar.ResourceTables;
    // The named codes of one menu entry's range replace Combo3's list; the grid stays as it is
    // until one of them is picked.
    Combo3.Clear();
    for (long code = from; code <= to; ++code)
      if (!text::Trim(tables.ResourceName[code]).empty()) Combo3.AddItem(MixItemText(code));
  } catch (const std::exception&) {
    // The list stays as far as it came.
  }
}

}  // namespace hyd
