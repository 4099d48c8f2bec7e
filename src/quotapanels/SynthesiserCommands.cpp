/*
 * Opens the concrete quota synthesiser, either directly by command or after testing a budget quota
 * that is being inserted. The test leaves its findings in the shared SynthesiserChoices slots and
 * then shows the modal window, which reads them while loading, so the slots have to be filled
 * first.
 */
#include "quotapanels/SynthesiserCommands.h"

#include <memory>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "quota/LineTable.h"
#include "quotapanels/SynthesiserChoices.h"
#include "quotapanels/SynthesiserData.h"
#include "quotapanels/frmdezntz.h"

namespace hyd {

namespace {

// The synthesiser is built afresh at every opening.
struct SynthesiserWindow {
  explicit SynthesiserWindow(HydBudget& program)
      : frmdezntz([&program] { return std::make_unique<hyd::frmdezntz>(program); }) {}
  ui::FormSlot<hyd::frmdezntz> frmdezntz;
};

}  // namespace

void OpenSynthesiser(HydBudget& program, ui::Form* opener) {
  SynthesiserChoices& choices = program.Module<SynthesiserChoices>();
  ui::Form* owner = opener ? opener : &program.frmzhuct.Get();
  // LoadSteps places the window by this pointer, so it is set before Show and dropped once the
  // modal call returns.
  choices.Opener = opener;
  ui::FormSlot<hyd::frmdezntz>& slot = program.Module<SynthesiserWindow>().frmdezntz;
  slot->Show(true, owner);
  choices.Opener = nullptr;
}

bool HandOverToSynthesiser(HydBudget& program, std::string_view quotaLine, ui::Form* opener) {
  vb::Array<std::string>& slots = program.Module<SynthesiserChoices>().QuotaAdjustChoices;
  for (long k : {1L, 3L, 4L}) slots[k].clear();
  const auto table = program.Data.Read(synthesiser::kAdjustableResourcesFile);
  if (!table) vb::Raise(53);
  const double chosen = vb::Val(quotaLine);
  bool handOver = false;
  for (const std::string& line : table->Lines()) {
    const double number = LineTable::LeadingNumber(line);
    if (number == chosen) {
      slots[1] = text::Trim(quotaLine);
      slots[3] = text::Trim(line);
      handOver = true;
      break;
    }
    // Slot 3 stays empty here; for these quotas LoadSteps offers 84 and 85 without reading it.
    if (synthesiser::IsAlternativeDetonatorQuota(chosen)) {
      slots[1] = text::Trim(quotaLine);
      handOver = true;
      break;
    }
    // Relies on ascending numbers in the file: for quota 40100 a line numbered 40101 ends the
    // search.
    if (number > chosen) break;
  }
  if (handOver) OpenSynthesiser(program, opener);
  return handOver;
}

void InstallSynthesiserCommands(HydBudget& program) {
  HydBudget* p = &program;
  program.Commands.Register("frmdezntz", [p] { OpenSynthesiser(*p, nullptr); });
}

}  // namespace hyd
