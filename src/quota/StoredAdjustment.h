#pragma once
// The texts that an adjustment leaves in the cells of its quota row (columns 10, 21, 22, 23, 24
// and 26), in the form the quota adjustment dialog writes them, and the readers that the row
// costing, the resource collection, the dialog's opening and the quota panes share. Pure text
// work: nothing here touches a grid or a table.
//
// Number forms used by the writers (see platform/vb/Numbers.h):
//   short      vb::StrTrim  ".5", "-.25", "410"
//   blank-led  vb::Str      " 1", " 0", "-2"
//   full       vb::CStr     "0.5", "2"
//   entered    the text as the box or grid cell holds it, untouched
// Every reader cuts a cell at "," or "，" and reads a field by vb::Val (0 when it begins with no
// number, so a consumption in brackets reads 0).
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace hyd {

// ---- Common pieces ------------------------------------------------------------------------------

// A code with the text of its value as written (a consumption may be "(1.03)").
struct CodeText {
  long code = 0;
  std::string text;
};

// A code with the number of its value.
struct CodeValue {
  long code = 0;
  double value = 0;
};

// The fields of an adjustment cell: cut at "," or "，", at most fieldLimit fields (the stored
// readers cut at 199, 50 or 20). The last character always belongs to the last field.
std::vector<std::string> SplitAdjustmentCell(std::string_view cell, int fieldLimit);

// Field `index` (1-based) of fields, or "" beyond the end.
std::string_view AdjustmentField(const std::vector<std::string>& fields, std::size_t index);
// The number that field `index` (1-based) begins with; 0 beyond the end.
double AdjustmentFieldNumber(const std::vector<std::string>& fields, std::size_t index);

// Pairs joined by ",": each code in short form and its value as given.
std::string JoinCodeTexts(const std::vector<CodeText>& pairs);

// ---- RowKind (column 10) ------------------------------------------------------------------------

inline constexpr int kPlainKind = 0;
inline constexpr int kAdjustedKind = 2;   // coefficients, switches or changed consumptions
inline constexpr int kCombinedKind = 4;   // with auxiliary quotas

// True when the cell reads above 0: the row's QuotaComposition is in adjusted form.
bool HoldsAdjustedComposition(std::string_view rowKind);

// The kind the dialog decides: 4 when an auxiliary number reads above 10000; else 2 when a
// coefficient is not 0, a special switch is on or a consumption changed; else 0.
struct AdjustmentKindInputs {
  std::array<std::string, 3> auxiliaryNumbers;  // as entered
  std::array<double, 3> coefficients{};         // labour, material, machine; 0 = none
  bool anySpecialSwitch = false;                // 涌潮, 非涌潮, 洞挖通风机, 光面爆破, 锚杆, Ⅰ级, Ⅱ级
  bool anyConsumptionChanged = false;
};
int DecideAdjustmentKind(const AdjustmentKindInputs& inputs);

// Column 10 as the dialog writes it: "2" or "4"; "" for kind 0.
std::string EncodeRowKind(int kind);

// ---- QuotaSubstitution (column 21) --------------------------------------------------------------

inline constexpr long kQuantityListMarker = 19994;

struct QuotaSubstitution {
  double labourCoefficient = 0;    // 0 = none
  double materialCoefficient = 0;
  double machineCoefficient = 0;
  bool tidalBore = false;          // 涌潮
  bool nonTidalBore = false;       // 非涌潮
  bool tunnelVentilation = false;  // 洞挖通风机
  bool smoothBlasting = false;     // 光面爆破
  double tunnelLength = 0;         // m, 0 = not given
  double tunnelSection = 0;        // m2, 0 = not given
  bool anchorRods = false;         // 锚杆
  double anchorCoefficient = 0;
  double rubblePercent = 0;        // 埋石量
  bool gradeISteel = false;        // Ⅰ级
  bool gradeIISteel = false;       // Ⅱ级
  // Resource code and its quantity adjustment as entered, one per resource with a non-empty
  // adjustment, in the dialog's result-grid order.
  std::vector<CodeText> quantityAdjustments;
};

// Fields 1-15, then "," and the pairs: 1.1,0,0, 0, 0, 1, 0,700,0, 0,0,0, 0, 0,19994,410,0.55
// A text without pairs ends in ",19994,".
std::string EncodeQuotaSubstitution(const QuotaSubstitution& substitution);

// Reads a stored cell (199 fields): fields 1-14 only when above 0 (a switch is on when its field
// reads above 0); the pairs from field 16 only when field 15 reads 19994, ending at a code not
// above 0. Codes of 6000 and more are returned too (the panes skip them).
QuotaSubstitution DecodeQuotaSubstitution(std::string_view cell);

// ---- QuotaCombination (column 22) ---------------------------------------------------------------

inline constexpr long kMixListMarker = 19998;

// One mix row of the dialog: the quota's mix and the mix that replaces it (the same when none).
struct MixReplacement {
  long quotaMixCode = 0;
  double quotaMixConsumption = 0;
  long replacementCode = 0;
  double replacementConsumption = 0;
};

struct QuotaCombination {
  // Auxiliary quota numbers and coefficients as entered; an empty pair stays empty.
  std::array<std::string, 3> auxiliaryNumbers;
  std::array<std::string, 3> auxiliaryCoefficients;
  std::vector<MixReplacement> mixes;  // every mix row, replaced or not
};

// True when an auxiliary number reads above 10000.
bool HasAuxiliaryQuota(const QuotaCombination& combination);

// The cell as the dialog writes it for kind 2 or 4:
//   auxiliary only:  10012,1.5,10013,2,,
//   mixes only:      0,0,0,0,0,0,0,0,0,0,0,19998,269,1.03,612,1.03
//   both:            the six entered fields, ",0,0,0,0,0,19998," and the groups
//   neither:         ""
std::string EncodeQuotaCombination(const QuotaCombination& combination);

// Reads a stored cell (50 fields): an auxiliary pair only when its number reads above 10000
// (the others come back empty); mix groups only when field 12 reads 19998, at most five (fields
// 13, 17, 21, 25, 29), ending at a quota mix code not above 0.
QuotaCombination DecodeQuotaCombination(std::string_view cell);

// ---- QuotaComposition (column 23) ---------------------------------------------------------------

// Adjusted form: the pairs, then ",-1"; ",-1" alone without pairs. 2,12.5,410,0.55,-1
std::string EncodeAdjustedComposition(const std::vector<CodeText>& pairs);
// Library form: the quota number in short form, the pairs, ",-1". 90001,2,10.5,410,1.2,-1
std::string EncodeLibraryComposition(double quotaNumber, const std::vector<CodeText>& pairs);

// One pair of a stored composition: the code, the consumption as written and its number.
struct CompositionPair {
  long code = 0;
  std::string text;
  double value = 0;
};

enum class CompositionEnd {
  NegativeCode,     // the row costing and the resource collection: stop at a code below 0
  CodeNotPositive,  // the panes: stop at a code of 0 or less
};

// The pairs of a stored composition (199 fields): from field 1 when `adjusted` (RowKind above 0),
// from field 2 otherwise (library form). A cell whose first four fields are all empty gives none.
std::vector<CompositionPair> ReadCompositionPairs(std::string_view cell, bool adjusted,
                                                  CompositionEnd end = CompositionEnd::NegativeCode);

// The consumption of an adjusted result: half up to 4 decimals, or to 5 decimals for codes 10 to
// 12 and for resources measured in "t", "T" or "吨"; `half` is the constant added before the cut.
double RoundConsumption(long code, std::string_view unit, double consumption, double half);

// ---- PriceOverrides (column 24) -----------------------------------------------------------------

// Pairs of code (short form) and price (blank-led form): 410, 350.5,1001, 86.2. Empty for none.
std::string EncodePriceOverrides(const std::vector<CodeValue>& prices);
// The pairs of a stored cell (199 fields), ending at the first code 0.
std::vector<CodeValue> ReadPriceOverrides(std::string_view cell);

// ---- FeeSwitches (column 26) --------------------------------------------------------------------

inline constexpr long kFeeSwitchMarker = 222;

// The seven switches in stored order: 措施费, 现场经费, 间接费, 新增费率, 利润率, 税费率,
// 定额阶段系数. True = charged.
using FeeSwitchSet = std::array<bool, 7>;
inline constexpr FeeSwitchSet kAllFeesCharged{true, true, true, true, true, true, true};

// "" when all seven are on, else "222," and the seven as 1 or 0: 222,1,1,1,1,1,1,0
std::string EncodeFeeSwitches(const FeeSwitchSet& switches);

struct FeeSwitchReading {
  bool present = false;  // the cell reads 222; otherwise everything is charged
  // A switch is off when its field reads 0 (a missing field reads 0: "222" alone turns the six
  // rates off).
  FeeSwitchSet charged = kAllFeesCharged;
  // The project's stage coefficient stays in force although charged[6] may be false: field 8 is
  // blank (the six-switch form) or a thirteenth field is present.
  bool stageKept = true;
};
FeeSwitchReading ReadFeeSwitches(std::string_view cell);

}  // namespace hyd
