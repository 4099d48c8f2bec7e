#pragma once
// What the concrete quota synthesiser keeps for the program's run, never saved: the quota the
// item insertion window hands over (elements 1 and 3), the last choices of its OK (elements 12 to
// 17) and the state of its combine box at the last OK or Cancel.
#include <cstdint>
#include <string>

#include "platform/vb/Array.h"

namespace ui {
class Form;
}

namespace hyd {

class HydBudget;

struct SynthesiserChoices {
  explicit SynthesiserChoices(HydBudget&) {}

  // 1: the quota's names-file line; 3: its adjustable-resources line (or empty);
  // 12: the replacement mix; 13 to 16: the mixing and transport quotas; 17: the material or machine.
  vb::Array<std::string> QuotaAdjustChoices = vb::Array<std::string>(0, 20);
  int16_t CombineQuotasChoice = 0;
  // The window that opens the synthesiser (the item insertion window): the synthesiser stands
  // to its left. Null places it against the screen's left edge.
  ui::Form* Opener = nullptr;
};

}  // namespace hyd
