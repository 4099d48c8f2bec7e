#pragma once
// The AdjustmentNote (column 19) that the quota adjustment dialog writes: a short display text of
// what the adjustment did, such as 组[+10012×1.5],量[410)水泥:0.5→0.550],工×1.1,通,价
#include <string>
#include <vector>

#include "quota/StoredAdjustment.h"

namespace hyd {

// One resource with a non-empty quantity adjustment.
struct NotedQuantity {
  long code = 0;
  std::string name;         // the resource's name; its first six characters are shown
  std::string consumption;  // the quota consumption as shown
  std::string adjustment;   // the quantity adjustment as entered
};

// One mix row of the dialog, with the names that give the grades.
struct NotedMix {
  long quotaMixCode = 0;
  std::string quotaMixName;
  long replacementCode = 0;
  std::string replacementName;
};

struct AdjustmentNoteParts {
  int kind = kPlainKind;
  QuotaCombination combination;           // the auxiliary quotas, as entered
  std::vector<NotedQuantity> quantities;  // in result-grid order
  std::vector<NotedMix> mixes;
  QuotaSubstitution substitution;         // coefficients and special switches
  bool priceOverridden = false;
};

// The note; "" when nothing applies. The parts from 量 on to the switches are built only for
// kind 2 or 4, so a kind-0 note is "" or "价".
std::string BuildAdjustmentNote(const AdjustmentNoteParts& parts);

// The grade of a mix name: the first "C" or "M" of the trimmed name, the number after it in short
// form, and " " ("C25 "); "" when the name has neither letter.
std::string MixGradeText(const std::string& mixName);

}  // namespace hyd
