#pragma once
// The enterprise-quota editor: the program object that its windows share.
#include <memory>
#include <string>

#include "corpnorm/ResourceStore.h"
#include "platform/sys/FileClaim.h"
#include "platform/ui/Application.h"
#include "platform/ui/FormSlot.h"

namespace corp {

class frmcorpnorm;
class frmdezhc;
class frmdexg;
class frmgljsj;

class CorpNorm {
 public:
  CorpNorm(ui::Host& host, std::string programFolder);
  ~CorpNorm();
  CorpNorm(const CorpNorm&) = delete;
  CorpNorm& operator=(const CorpNorm&) = delete;

  // Loads the main window (start-up runs in its Load) and shows it maximised.
  void Run();

  ui::Application App;
  // The enterprise library this editor works on, claimed at start-up.
  sys::FileLock LibraryLock;
  ResourceStore Store;
  ui::FormSlot<frmcorpnorm> MainWindow;
  ui::FormSlot<frmgljsj> ResourceDialog;
  ui::FormSlot<frmdezhc> CombinationDialog;
  ui::FormSlot<frmdexg> QuotaDialog;
};

}  // namespace corp
