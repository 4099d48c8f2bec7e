// The combination adjustment of the synthesiser: the synthesised resource list rebuilt from the
// choices on the tabs.
#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Format.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/QuotaDataFile.h"
#include "quotapanels/SynthesiserData.h"
#include "quotapanels/frmdezntz.h"

namespace hyd {

namespace {

namespace sc = synth_col;

// Red and blue are equal, so the value is the same whichever of them comes first in the colour
// number.
constexpr int32_t kLightGreen = 0xC0FFC0;  // RGB(192, 255, 192)
// The resource of the placement quota that each of Combo3(0) to Combo3(3) replaces.
constexpr double kReplacedCodes[4] = {508, 505, 506, 507};

}  // namespace

// Compares codes as numbers and returns the first match. The search starts at row 1, so the
// heading row is never returned and -1 means not found.
int frmdezntz::FirstRowWithCode(double code) const {
  for (int r = 1; r < VSFlexGrid1.Rows(); ++r)
    if (vb::Val(VSFlexGrid1.TextMatrix(r, sc::Code)) == code) return r;
  return -1;
}

// Adds the row at the bottom with its quota amount left empty. That empty amount reads as 0, by
// which Subzhtz recognises a resource the quota itself does not use.
int frmdezntz::AppendResourceRow(long code) {
  const ResourceTables& resources = program_.ModPubVar.ResourceTables;
  // Looked up first: a code outside the tables appends nothing.
  const std::string name = resources.ResourceName[code];
  const std::string unit = resources.ResourceUnit[code];
  const double price = resources.ResourceBudgetPrice[code];
  grid::Grid& g = VSFlexGrid1;
  g.SetRows(g.Rows() + 1);
  const int row = g.Rows() - 1;
  g.SetTextMatrix(row, sc::Code, vb::CStr(static_cast<double>(code)));
  g.SetTextMatrix(row, sc::Name, name);
  g.SetTextMatrix(row, sc::Unit, unit);
  g.SetTextMatrix(row, sc::Price, price == 0 ? std::string() : vb::CStr(price));
  return row;
}

void frmdezntz::SetDerivedChange(int row, const std::string& value) {
  VSFlexGrid1.SetTextMatrix(row, sc::Change, value);
  // Keyed by code and not by row, because the sort in Subzhtz moves rows.
  derivedChanges_[text::Trim(VSFlexGrid1.TextMatrix(row, sc::Code))] = value;
}

// The steps build on each other: reset, read the chosen quotas into columns 7 to 10, sum or strike
// out, sort, let the change column override the result, swap the mix, keep one alternative, and
// scale last. Scaling must stay at the end, since it multiplies whatever result the earlier steps
// left.
bool frmdezntz::Subzhtz() {
  grid::Grid& g = VSFlexGrid1;
  auto cell = [&g](int r, int c) { return g.TextMatrix(r, c); };
  auto number = [&g](int r, int c) { return vb::Val(g.TextMatrix(r, c)); };
  try {
    // Reset. A change the last run worked out is worked out again, so that it goes when its
    // choice goes; a change the user typed stays.
    for (int r = 1; r < g.Rows(); ++r) {
      const auto derived = derivedChanges_.find(text::Trim(cell(r, sc::Code)));
      if (derived != derivedChanges_.end() && cell(r, sc::Change) == derived->second) g.SetTextMatrix(r, sc::Change, "");
      // Copied as text, brackets included; Val reads a bracketed amount as 0, so it adds nothing
      // to later sums.
      g.SetTextMatrix(r, sc::Result, cell(r, sc::QuotaAmount));
      for (int c = sc::FirstCombination; c < sc::Count; ++c) g.SetTextMatrix(r, c, "");
    }
    derivedChanges_.clear();
    // Puts back the neutral headings, so a column whose quota is no longer chosen loses its
    // number.
    for (int k = 0; k < 4; ++k) g.SetTextMatrix(0, sc::FirstCombination + k, "组合" + std::to_string(k + 1));
    QuotaMixConsumption = 0;

    // The chosen mixing and transport quotas, each into its own column.
    for (int k = 0; k < 4; ++k) {
      const double chosen = vb::Val(Combo3(k).Text());
      if (chosen <= synthesiser::kNotCountedQuota) continue;
      g.SetTextMatrix(0, sc::FirstCombination + k, vb::CStr(chosen));
      // Subdesjdq takes its search number from this field and leaves its answer in RecordLine and
      // RecordFields.
      LookupQuotaNumber = chosen;
      Subdesjdq();
      // RecordLine is merely the last line read, so its leading number must also equal the number
      // asked for.
      if (QuotaRecordFound == 0 || LineTable::LeadingNumber(RecordLine, kQuotaLookupWidth) != chosen) {
        GetHost().MsgBox("没有此定额号" + vb::CStr(chosen) + "的编号，请检查后重新输入！", ui::kOkOnly, ui::kInformation);
        return false;
      }
      // Tells Subzhsjbg where to write: the box with index 2 goes to column 9.
      CombinationColumn = static_cast<int16_t>(sc::FirstCombination + k);
      Subzhsjbg();
    }

    const bool combine = Check1.Value() == ui::kChecked;
    for (int r = 1; r < g.Rows(); ++r) {
      if (!combine) {
        g.SetTextMatrix(r, sc::Change, "");
        // Without combining, a resource brought in by a chosen quota has no amount of its own and
        // shows no result.
        if (number(r, sc::QuotaAmount) == 0) g.SetTextMatrix(r, sc::Result, "");
      } else {
        // An own amount of 10.5 with 0.3 and 1.2 in two combination columns gives a result of 12,
        // which is also recorded as the change.
        double sum = number(r, sc::QuotaAmount);
        for (int c = sc::FirstCombination; c < sc::Count; ++c) sum += number(r, c);
        g.SetTextMatrix(r, sc::Result, vb::CStr(sum));
        // Compared as numbers, so "1.50" against "1.5" does not count as a change.
        if (number(r, sc::QuotaAmount) != number(r, sc::Result)) SetDerivedChange(r, cell(r, sc::Result));
      }
      const double code = number(r, sc::Code);
      // Choosing a quota in box 1 strikes out resource 505. The test is >=, so the not-counted
      // entry strikes it out too, without adding anything in its place.
      for (int k = 0; k < 4; ++k)
        if (vb::Val(Combo3(k).Text()) >= synthesiser::kNotCountedQuota && code == kReplacedCodes[k]) {
          SetDerivedChange(r, "0");
          g.SetTextMatrix(r, sc::Result, "");
        }
      // Green marks rows without a countable amount in the quota itself: those added by chosen
      // quotas and those in brackets.
      if (number(r, sc::QuotaAmount) == 0 && g.Cols() > 1)
        g.SetCell(grid::CellBackColor, r, 1, r, g.Cols() - 1, kLightGreen);
    }

    // Moves whole rows below the heading, so row numbers from before are no longer valid; the
    // later steps find their rows by code.
    if (g.Rows() > 2) g.Sort(grid::kSortGenericAscending, 1, g.Rows() - 1, 0, sc::Count - 1);

    const double ownMix = vb::Val(Combo1.Text());
    for (int r = 1; r < g.Rows(); ++r) {
      // A change of "0" set above therefore arrives in the result as 0.
      if (!text::Trim(cell(r, sc::Change)).empty()) g.SetTextMatrix(r, sc::Result, cell(r, sc::Change));
      if (number(r, sc::Code) == ownMix) QuotaMixConsumption = number(r, sc::QuotaAmount);
    }

    // The chosen mix takes over the quantity the quota gives its own mix.
    const double replacement = vb::Val(Combo2.Text());
    // Example: own mix 560 with an amount of 10.2 and replacement 610 leave row 560 without a
    // result and give row 610 the result 10.2. If the own mix has no row, the replacement gets 0.
    if (ownMix > 0 && replacement > 0 && replacement != ownMix) {
      double j = 0;
      const int own = FirstRowWithCode(ownMix);
      if (own > 0) {
        j = number(own, sc::QuotaAmount);
        g.SetTextMatrix(own, sc::Result, "");
      }
      int target = FirstRowWithCode(replacement);
      // Appended after the sort, so a new mix stays at the bottom until the next run.
      if (target < 0) target = AppendResourceRow(vb::CLng(replacement));
      g.SetTextMatrix(target, sc::Result, vb::CStr(j));
    }

    // Only the chosen alternative keeps its consumption.
    const double kept = vb::Val(Combo7.Text());
    if (kept > 0) {
      for (const std::string& item : Combo7.Items()) {
        const double other = vb::Val(item);
        if (other == kept) continue;
        const int r = FirstRowWithCode(other);
        if (r < 0) continue;
        // A bracketed amount already counts as 0, so it needs no change entry to take it out.
        if (!synthesiser::IsBracketed(cell(r, sc::QuotaAmount))) SetDerivedChange(r, "0");
        g.SetTextMatrix(r, sc::Result, "");
      }
      const int r = FirstRowWithCode(kept);
      if (r > 0) {
        if (synthesiser::IsBracketed(cell(r, sc::QuotaAmount))) {
          // Strips the bracket: "(0.120)" becomes "0.120)", which Val reads as 0.12. This is how a
          // bracketed alternative starts to count when chosen.
          const std::string value = vb::CStr(vb::Val(text::Mid(text::Trim(cell(r, sc::QuotaAmount)), 2, 10)));
          SetDerivedChange(r, value);
          g.SetTextMatrix(r, sc::Result, value);
        } else {
          g.SetTextMatrix(r, sc::Result, cell(r, sc::QuotaAmount));
        }
      }
    }

    // A coefficient that the ticked item does not name stays at 1.
    LabourCoefficient = MaterialCoefficient = MachineCoefficient = 1;
    for (int i = 0; i < List1.ListCount(); ++i) {
      if (!List1.Selected(i)) continue;
      const std::vector<std::string> pairs = Subfjcxs(List1.List(i));
      for (std::size_t p = 0; p + 1 < pairs.size(); p += 2) {
        const std::string& key = pairs[p];
        if (key.empty()) break;
        const double value = vb::Val(pairs[p + 1]);
        // An item reading 人工×1.1 机械×1.2 sets labour to 1.1 and machines to 1.2 and leaves
        // materials at 1. The key 定额 sets all three at once.
        if (key == "人工") LabourCoefficient = value;
        else if (key == "材料") MaterialCoefficient = value;
        else if (key == "机械") MachineCoefficient = value;
        else if (key == "定额") LabourCoefficient = MaterialCoefficient = MachineCoefficient = value;
      }
      // Ends the search at the first ticked item.
      break;
    }

    // All three 0 is the item's way of saying "no scaling".
    if (!(LabourCoefficient == 0 && MaterialCoefficient == 0 && MachineCoefficient == 0)) {
      for (int r = 1; r < g.Rows(); ++r) {
        double factor = 0;
        switch (synthesiser::ClassOf(number(r, sc::Code))) {
          case synthesiser::ResourceClass::kLabour: factor = LabourCoefficient; break;
          case synthesiser::ResourceClass::kMaterial: factor = MaterialCoefficient; break;
          case synthesiser::ResourceClass::kMachine: factor = MachineCoefficient; break;
          // Codes outside the three classes keep their result unscaled.
          case synthesiser::ResourceClass::kNone: continue;
        }
        // An empty result reads as 0 and is written back as "0".
        g.SetTextMatrix(r, sc::Result, vb::CStr(factor * number(r, sc::Result)));
      }
    }
  } catch (const std::exception&) {
    // The grid keeps what was written so far.
  }
  return true;
}

void frmdezntz::Subzhsjbg() {
  grid::Grid& g = VSFlexGrid1;
  try {
    // Field 1 is the quota number; codes are at the even fields, each followed by its consumption.
    // Field k sits at index k - 1, so RecordFields[k] is the consumption belonging to the code.
    for (std::size_t k = 2; k <= RecordFields.size(); k += 2) {
      const std::string& codeText = RecordFields[k - 1];
      // The shipped data lines end after their last pair, others with -1.
      if (text::Trim(codeText).empty()) break;
      const double code = vb::Val(codeText);
      if (code == -1) break;
      const std::string consumption = k < RecordFields.size() ? text::Trim(RecordFields[k]) : std::string();
      std::string amount;
      if (consumption.substr(0, 1) == "(") {
        // The brackets are kept so that the amount stays out of the sums: "(0.12)" becomes
        // "(0.120)".
        amount = "(" + vb::Format(vb::Val(text::Mid(consumption, 2)), "##0.000") + ")";
      } else {
        // Rounds to four decimals: 1.23456 gives Int(12346.100001) / 10000 = 1.2346. The small
        // excess over 0.5 lifts halves that binary arithmetic leaves just short.
        amount = vb::CStr(vb::Int(vb::Val(consumption) * 10000 + 0.500001) / 10000);
      }
      // A resource the grid already has shares its row, which lets Subzhtz sum across the columns.
      // If a record repeats a code, the later amount replaces the earlier.
      int row = FirstRowWithCode(code);
      if (row < 0) row = AppendResourceRow(vb::CLng(code));
      g.SetTextMatrix(row, CombinationColumn, amount);
    }
  } catch (const std::exception&) {
  }
}

std::vector<std::string> frmdezntz::Subfjcxs(const std::string& item) {
  // Room for ten pairs; unused fields stay empty, and the caller stops at the first empty key.
  std::vector<std::string> fields(20);
  // Split into whole characters, so that a two-character Chinese key is two elements and not
  // several bytes.
  const std::u32string s = text::ToU32(item);
  std::size_t counter = 0;
  for (std::size_t i = 0; i + 1 < s.size() && counter < fields.size(); ++i) {
    if (s[i] != U'×' && s[i] != U'*') continue;
    // A sign without two characters before it ends the split.
    if (i < 2) break;
    fields[counter] = text::FromU32(s.substr(i - 2, 2));
    // In 人工×1.05 the sign is at index 2: the key is the two characters before it and the value
    // comes from at most four after it, here 1.05. Val stops at text that follows a shorter
    // number.
    fields[counter + 1] = vb::CStr(vb::Val(text::FromU32(s.substr(i + 1, 4))));
    counter += 2;
  }
  return fields;
}

}  // namespace hyd
