// The synthesiser's load, its quota record reader, the mix family menu, the coefficient list,
// Restore, Cancel and the keys.
#include "quotapanels/frmdezntz.h"

#include <algorithm>
#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/QuotaDataFile.h"
#include "quota/QuotaRecordLookup.h"
#include "quota/ResourceKinds.h"
#include "quotapanels/SynthesiserChoices.h"
#include "quotapanels/SynthesiserData.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"

namespace hyd {

namespace col = worksheet_columns;

namespace {

bool IsBlank(std::string_view s) { return text::Trim(s).empty(); }

}  // namespace

// The code stands first, so vb::Val of an item such as "84,  ..." gives 84 again.
std::string frmdezntz::ResourceItem(long code) const {
  return vb::CStr(static_cast<double>(code)) + ",  " + program_.ModPubVar.ResourceTables.ResourceName[code];
}

// loading_ covers the whole of LoadSteps, because selecting a tab in there can raise SSTab1_Click.
// A standard exception is caught here, so the flag is also cleared after a failed load.
void frmdezntz::Form_Load() {
  loading_ = true;
  try {
    LoadSteps();
  } catch (const std::exception&) {
    GetHost().MsgBox("在写入数据时出错，请重新试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
  loading_ = false;
}

// The order matters: the boxes are emptied and hidden, filled with what this quota offers, then
// the grid is set up and filled from the quota's record. The remembered choices come last, since
// they can only be matched against items already in the boxes.
void frmdezntz::LoadSteps() {
  ModPubVar& pub = program_.ModPubVar;
  frmzhuct& main = program_.frmzhuct.Get();

  // Beside the item insertion window, centred on the main window's height.
  float top = (main.Height() - Height()) / 2;
  if (top <= 0) top = 0;
  // The window goes to the opener's left as far as the screen allows: an opener at 3000 and a
  // width of 5000 give -2000, which becomes 0.
  float left = choices_.Opener ? choices_.Opener->Left() - Width() : 0;
  if (left <= 0) left = 0;
  Move(left, top, Width(), Height());

  const grid::Grid& sheet = main.VSFlexGrid1;
  SetCaption("定额合成器    [" + text::Trim(sheet.TextMatrix(pub.ProjectState.CurrentRow, col::Name)) + "]");

  for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5}) box->SetText("");
  const std::string& quotaLine = choices_.QuotaAdjustChoices[1];
  const std::vector<std::string> quota = SplitRecord(quotaLine, Splitter::ResourceRecord);
  Text1.SetText(vb::StrTrim(vb::Val(FieldOf(quota, 1))));
  Text2.SetText(text::Trim(FieldOf(quota, 2)));
  Text3.SetText(vb::StrTrim(vb::Val(FieldOf(quota, 3))));
  Text4.SetText(text::Trim(FieldOf(quota, 4)));

  // Classes 30 to 35 are never offered.
  Combo8.Clear();
  const vb::Array<std::string>& feeClasses = pub.ProjectRecords.FeeRateSet.FeeClassNames;
  // Blank names are skipped, so a position in Combo8 need not equal the class index k.
  for (long k = 0; k <= 29; ++k)
    if (!IsBlank(feeClasses[k])) Combo8.AddItem(feeClasses[k]);

  // Hidden until a code of this quota has something to offer in them.
  for (ui::ComboBox* box : {&Combo1, &Combo2, &Combo7}) {
    box->Clear();
    box->SetVisible(false);
  }
  for (int i = 0; i < 4; ++i) {
    Combo3(i).Clear();
    Combo3(i).SetVisible(false);
  }
  Command1.SetVisible(false);
  Check1.SetValue(choices_.CombineQuotasChoice != 0 ? ui::kChecked : ui::kUnchecked);
  List1.Clear();

  const double q = vb::Val(quotaLine);
  if (synthesiser::IsAlternativeDetonatorQuota(q)) {
    for (long code : {84L, 85L}) Combo7.AddItem(ResourceItem(code));
    Combo7.SetVisible(true);
  } else {
    const std::vector<std::string> adjustable = SplitRecord(choices_.QuotaAdjustChoices[3], Splitter::Fields20);
    // Field 2 tells the two kinds of line apart. A number above 0 means resource codes, read up to
    // the first zero or blank field. Text gives 0 and means coefficient items for List1, read up
    // to the first blank one.
    const double first = vb::Val(FieldOf(adjustable, 2));
    if (first > 0) {
      for (std::size_t k = 2; k <= 20; ++k) {
        const double code = vb::Val(FieldOf(adjustable, k));
        if (code == 0) break;
        OfferCodeChoices(vb::CLng(code));
      }
    } else if (first == 0) {
      SSTab1.SetTab(3);
      for (std::size_t k = 2; k <= 10; ++k) {
        const std::string item = text::Trim(FieldOf(adjustable, k));
        if (item.empty()) break;
        List1.AddItem(item);
      }
    }
  }

  SetUpGrid();
  LookupQuotaNumber = q;
  Subdesjdq();
  // The number on the found line is compared with q once more, so the grid is not filled from a
  // record that belongs to another quota.
  if (QuotaRecordFound == 1 && LineTable::LeadingNumber(RecordLine, kQuotaLookupWidth) == q) FillGridFromRecord(q);
  RestoreRememberedChoices();
}

// Called once per adjustable code, and the two parts are independent: a mix placeholder first
// fills Combo1 and Combo2 and then still goes through the switch below.
void frmdezntz::OfferCodeChoices(long code) {
  const ResourceTables& resources = program_.ModPubVar.ResourceTables;
  const bool mortar = quota::IsMortarPlaceholder(code);
  const bool concrete = quota::IsConcretePlaceholder(code);
  if (mortar || concrete) {
    Combo1.SetVisible(true);
    Combo2.SetVisible(true);
    Combo1.AddItem(ResourceItem(code));
    // Mortar placeholders offer the mixes 926 to 950, concrete ones 730 to 796; codes without a
    // name are left out.
    const long first = mortar ? 926 : 730, last = mortar ? 950 : 796;
    for (long c = first; c <= last; ++c)
      if (!IsBlank(resources.ResourceName[c])) Combo2.AddItem(ResourceItem(c));
    // Selects the first placeholder added, so a second one in the same quota joins the list
    // without displacing it.
    Combo1.SetText(Combo1.List(0));
    if (concrete) Command1.SetVisible(true);
    // FillCombo3 draws on these lines. A mix code therefore has to come before 505 to 508 in the
    // adjustable list; otherwise those boxes hold nothing but their "not counted" entry.
    ReadMixTransportQuotaLines();
  }
  switch (code) {
    case 508: FillCombo3(0, "10000,不计混凝土拌制", {{40384, 40401}}); break;
    case 505: FillCombo3(1, "10000,不计混凝土运输", {{40402, 40451}, {40456, 40488}}); break;
    case 506: FillCombo3(2, "10000,不计混凝土水平运输", {{40402, 40451}, {40456, 40488}}); break;
    case 507: FillCombo3(3, "10000,不计混凝土垂直运输", {{40418, 40429}, {40452, 40455}, {40489, 40576}}); break;
    default:
      if (code != 269 && code != 274) {
        Combo7.AddItem(ResourceItem(code));
        Combo7.SetVisible(true);
      }
      break;
  }
}

// Reads the names file once per window: a non-blank first line means the lines are already there.
// When the file is missing the list stays empty without a message, and the next call tries again.
void frmdezntz::ReadMixTransportQuotaLines() {
  if (!MixTransportQuotaLines.empty() && !IsBlank(MixTransportQuotaLines.front())) return;
  MixTransportQuotaLines.clear();
  const auto names = program_.Data.Read(synthesiser::kBudgetNamesFile);
  if (!names) return;
  for (const std::string& line : names->Lines()) {
    const double number = LineTable::LeadingNumber(line);
    if (number == 0) continue;  // chapter and section headings
    // The file is expected in ascending order, so the first number past the range ends the
    // reading.
    if (number > synthesiser::kLastMixTransportQuota) break;
    if (number >= synthesiser::kFirstMixTransportQuota) MixTransportQuotaLines.push_back(text::Trim(line));
  }
}

// Puts the "not counted" entry first, then the lines whose number lies in one of the ranges, in
// file order. The ranges may leave gaps: with 40402-40451 and 40456-40488, quota 40453 is passed
// over and 40456 is taken.
void frmdezntz::FillCombo3(int box, const char* notCounted, std::initializer_list<std::pair<double, double>> ranges) {
  ui::ComboBox& combo = Combo3(box);
  combo.AddItem(notCounted);
  double highest = 0;
  // The highest upper bound lets the scan stop early; in the example above 40489 ends it. This too
  // relies on ascending lines.
  for (const auto& range : ranges) highest = std::max(highest, range.second);
  for (const std::string& line : MixTransportQuotaLines) {
    if (IsBlank(line)) break;
    const double number = LineTable::LeadingNumber(line);
    if (number > highest) break;
    for (const auto& range : ranges)
      if (number >= range.first && number <= range.second) {
        combo.AddItem(line);
        break;
      }
  }
  combo.SetVisible(true);
}

void frmdezntz::SetUpGrid() {
  const DisplaySettings& display = program_.ModPubVar.DisplaySettings;
  grid::Grid& g = VSFlexGrid1;
  g.SetCols(synth_col::Count);
  // Headers and widths are both read by column index up to synth_col::Count, so a new column needs
  // an entry in each array at the same position.
  const char* headers[] = {"代号", "规  格  名  称", "单位", "预算价", "定额数量", "数量调整", "调整结果",
                           "组合1", "组合2", "组合3", "组合4"};
  const double widths[] = {600, 2100, 600, 700, 800, 800, 850, -1, -1, -1, -1};
  for (int c = 0; c < synth_col::Count; ++c) {
    g.SetTextMatrix(0, c, headers[c]);
    g.SetColWidth(c, widths[c]);
    g.SetFixedAlignment(c, grid::kAlignCenterCenter);
  }
  g.SetColAlignment(synth_col::Code, grid::kAlignCenterCenter);
  g.SetColAlignment(synth_col::Unit, grid::kAlignCenterCenter);
  g.SetBackColor(display.GridBackColor);
  g.SetBackColorFixed(display.GridFixedColor);
  g.SetGridColor(display.GridLineColor);
}

// Lays out the record that Subdesjdq left in RecordFields. Codes stand in the even fields from 2
// on, each followed by its consumption, and a code of 0 or -1 ends the list: the fields 1, 2.5,
// 84, 6, -1 give two resource rows. The 数量调整 column is not written here.
void frmdezntz::FillGridFromRecord(double quotaNumber) {
  const ResourceTables& resources = program_.ModPubVar.ResourceTables;
  struct Pair {
    double code;
    std::string consumption;
  };
  std::vector<Pair> pairs;
  for (std::size_t k = 2; k < 200; k += 2) {
    const double code = vb::Val(FieldOf(RecordFields, k));
    if (code == 0 || code == -1) break;
    pairs.push_back({code, FieldOf(RecordFields, k + 1)});
  }
  grid::Grid& g = VSFlexGrid1;
  // A record without pairs shows the header and eight empty rows.
  g.SetRows(pairs.empty() ? 9 : static_cast<int>(pairs.size()) + 1);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    const long code = vb::CLng(pairs[i].code);
    const std::string name = resources.ResourceName[code];
    g.SetTextMatrix(row, synth_col::Code, vb::CStr(pairs[i].code));
    g.SetTextMatrix(row, synth_col::Name, name);
    g.SetTextMatrix(row, synth_col::Unit, resources.ResourceUnit[code]);
    const double price = resources.ResourceBudgetPrice[code];
    // A price of 0 is shown as an empty cell.
    g.SetTextMatrix(row, synth_col::Price, price == 0 ? std::string() : vb::CStr(price));
    const std::string consumption = text::Trim(pairs[i].consumption);
    const double amount = vb::Val(pairs[i].consumption);
    // A bracketed consumption keeps its brackets in the quota column but counts as nothing:
    // "(0.5)" is shown there, while the result column gets 0, because vb::Val stops at the
    // bracket.
    g.SetTextMatrix(row, synth_col::QuotaAmount, synthesiser::IsBracketed(consumption) ? consumption : vb::CStr(amount));
    g.SetTextMatrix(row, synth_col::Result, vb::CStr(amount));
  }
}

// Selects a remembered choice only when this quota offers the same text, blanks at the ends aside.
// A choice left from another quota finds no match and the box stays as it was.
void frmdezntz::RestoreRememberedChoices() {
  auto restore = [](ui::ComboBox& box, const std::string& remembered) {
    if (IsBlank(remembered)) return;
    const std::string wanted = text::Trim(remembered);
    for (int i = 0; i < box.ListCount(); ++i)
      if (text::Trim(box.List(i)) == wanted) {
        box.SetText(box.List(i));
        return;
      }
  };
  restore(Combo2, choices_.QuotaAdjustChoices[12]);
  for (int i = 0; i < 4; ++i) restore(Combo3(i), choices_.QuotaAdjustChoices[13 + i]);
  restore(Combo7, choices_.QuotaAdjustChoices[17]);
}

// Works through members: the caller sets LookupQuotaNumber, and the answer comes back in
// QuotaRecordFound, RecordLine and RecordFields. The flag and the fields are reset first, so a
// failed read can't leave those of an earlier quota behind.
void frmdezntz::Subdesjdq() {
  ui::Host& host = GetHost();
  QuotaRecordFound = 0;
  RecordFields.clear();
  try {
    const auto data = program_.Data.Read(synthesiser::kBudgetDataFile);
    if (!data) {
      RecordLine.clear();
      host.MsgBox(MissingLibraryFileMessage(program_.Data.PathText(synthesiser::kBudgetDataFile)), ui::kOkOnly,
                  ui::kExclamation, "问题提示");
    } else if (const auto at = data->FirstNumbered(LookupQuotaNumber, kQuotaLookupWidth)) {
      RecordLine = (*data)[*at];
      QuotaRecordFound = 1;
      RecordFields = SplitRecord(RecordLine, Splitter::LongRecord);
    } else {
      // An unknown number leaves the file's last line in RecordLine, so that text means nothing
      // unless QuotaRecordFound is 1.
      RecordLine = data->Size() > 0 ? (*data)[data->Size() - 1] : std::string();
    }
  } catch (const std::exception&) {
    host.MsgBox("在读取定额数据时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
    return;
  }
  if (QuotaRecordFound == 0)
    host.MsgBox("没有该定额号，请确定有定额后再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
}

void frmdezntz::SSTab1_Click() {
  // Bringing the coefficient tab to the front while loading is no request for an adjustment:
  // the grid is not filled yet.
  if (loading_) return;
  try {
    Subzhtz();
  } catch (const std::exception&) {
    GetHost().MsgBox("在进行定额综合调整时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmdezntz::Command1_Click() { PopupMenu(menuhnt); }

// Narrows Combo2 to one family of mixes. The text is emptied as well, so a mix chosen from the
// former family does not stay selected.
void frmdezntz::FillMixFamily(long first, long last) {
  try {
    const ResourceTables& resources = program_.ModPubVar.ResourceTables;
    Combo2.Clear();
    Combo2.SetText("");
    for (long c = first; c <= last; ++c)
      if (!IsBlank(resources.ResourceName[c])) Combo2.AddItem(ResourceItem(c));
  } catch (const std::exception&) {
  }
}

// Makes the list behave as a single choice by unticking the entries other than the clicked one.
// With one entry there is nothing to untick. If two entries carry the same text, the later one is
// kept.
void frmdezntz::List1_Click() {
  try {
    if (List1.ListCount() == 1) return;
    const std::string current = List1.Text();
    int keep = -1;
    for (int i = 0; i < List1.ListCount(); ++i)
      if (List1.List(i) == current) keep = i;
    for (int i = 0; i < List1.ListCount(); ++i)
      if (i != keep && List1.Selected(i)) List1.SetSelected(i, false);
  } catch (const std::exception&) {
  }
}

// Empties the choices on the form; the grid and the remembered slots in choices_ are not touched
// here.
void frmdezntz::Command4_Click() {
  try {
    Text5.SetText("");
    Combo8.SetText("");
    Combo2.SetText("");
    for (int i = 0; i < 4; ++i) Combo3(i).SetText("");
    Combo7.SetText("");
    for (int i = 0; i < List1.ListCount(); ++i)
      if (List1.Selected(i)) List1.SetSelected(i, false);
  } catch (const std::exception&) {
  }
}

void frmdezntz::Command3_Click() {
  try {
    // Cancel still keeps the state of the combine box, which LoadSteps puts back at the next
    // opening.
    choices_.CombineQuotasChoice = static_cast<int16_t>(Check1.Value());
    Unload();
  } catch (const std::exception&) {
  }
}

void frmdezntz::Form_KeyPress(int& keyAscii) {
  try {
    // 13 is Enter and stands for OK, 27 is Escape. Setting keyAscii to 0 swallows the key, so the
    // focused control does not handle it as well.
    if (keyAscii == 13) {
      keyAscii = 0;
      Command2_Click();
    } else if (keyAscii == 27) {
      keyAscii = 0;
      // Escape unloads directly and does not pass through Command3_Click, so CombineQuotasChoice
      // is not updated on this path.
      Unload();
    }
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
