#pragma once
// A dialog with an editable grid and the program's key convention: the window previews the keys,
// Enter runs 确定 (which reads the grid and closes the window), Esc closes it; F5 is a menu
// shortcut. Every event of the grid, the window's key events, the focus events and the menu go
// to one log.
#include <memory>
#include <string>
#include <vector>

#include "GridEventLog.h"
#include "platform/grid/Grid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormSlot.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/TextBox.h"
#include "support/ScriptedHost.h"

namespace gridtest {

using Lines = std::vector<std::string>;

struct GridProgram;

class frmcalc : public ui::Form {
 public:
  explicit frmcalc(GridProgram& p);
  ~frmcalc() override;

  GridProgram& prog;
  ui::TextBox Text1{"Text1"};
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  ui::MenuItem mnuProject{"mnuProject", "工程"};
  ui::MenuItem mnuCalc{"mnuCalc", "工程计算", {ui::kKeyF5, 0}};
  // The worksheet's row clipboard: paste rows and delete the selection.
  ui::MenuItem mnuPaste{"mnuPaste", "粘贴", {'V', ui::kCtrlMask}};
  ui::MenuItem mnuDelete{"mnuDelete", "删除", {ui::kKeyDelete, ui::kShiftMask}};
  GridEventLog log{VSFlexGrid1};
};

struct GridProgram {
  explicit GridProgram(ui::Host& host) : App(host, "/opt/hyd") {}
  ui::Application App;
  int destroyed = 0;
  std::string okRead;  // what 确定 read from cell (1, 1)
  Lines lastLog;       // the window's log as it was destroyed
  ui::FormSlot<frmcalc> calc{[this] { return std::make_unique<frmcalc>(*this); }};
};

inline frmcalc::frmcalc(GridProgram& p) : Form(p.App, "frmcalc"), prog(p) {
  SetKeyPreview(true);
  Add(Text1);
  Add(VSFlexGrid1);
  AddMenu(mnuProject);
  mnuProject.Add(mnuCalc);
  mnuProject.Add(mnuPaste);
  mnuProject.Add(mnuDelete);
  VSFlexGrid1.SetRows(5);
  VSFlexGrid1.SetCols(3);
  VSFlexGrid1.SetEditable(grid::kEditKeyboardMouse);
  VSFlexGrid1.SetTextMatrix(1, 1, "12");

  const auto n = [](int v) { return std::to_string(v); };
  KeyDown.Connect([this, n](int& k, int) { log.Add("form KeyDown " + n(k)); });
  KeyUp.Connect([this, n](int& k, int) { log.Add("form KeyUp " + n(k)); });
  KeyPress.Connect([this, n](int& keyAscii) {
    log.Add("form KeyPress " + n(keyAscii));
    if (keyAscii == ui::kKeyReturn) {
      keyAscii = 0;
      prog.okRead = VSFlexGrid1.TextMatrix(1, 1);
      log.Add("确定");
      Unload();
    } else if (keyAscii == ui::kKeyEscape) {
      keyAscii = 0;
      Unload();
    }
  });
  VSFlexGrid1.KeyUp.Connect([this, n](int& k, int) { log.Add("KeyUp " + n(k)); });
  VSFlexGrid1.GotFocus.Connect([this] { log.Add("GotFocus"); });
  VSFlexGrid1.LostFocus.Connect([this] { log.Add("LostFocus"); });
  Text1.GotFocus.Connect([this] { log.Add("Text1 GotFocus"); });
  Text1.LostFocus.Connect([this] { log.Add("Text1 LostFocus"); });
  Text1.Click.Connect([this] { log.Add("Text1 Click"); });
  Text1.KeyUp.Connect([this, n](int& k, int) { log.Add("Text1 KeyUp " + n(k)); });
  mnuCalc.Click.Connect([this] { log.Add("mnuCalc Click"); });
  mnuPaste.Click.Connect([this] { log.Add("mnuPaste Click"); });
  mnuDelete.Click.Connect([this] { log.Add("mnuDelete Click"); });
}

inline frmcalc::~frmcalc() {
  ++prog.destroyed;
  prog.lastLog = log.Take();
}

// The dialog shown, the focus in the grid, the log empty.
struct GridWindow {
  GridWindow() {
    prog.calc->Show();
    prog.calc->VSFlexGrid1.SetFocus();
    prog.calc->log.Take();
  }
  frmcalc& Form() { return *prog.calc; }
  grid::Grid& Grid() { return prog.calc->VSFlexGrid1; }

  test::ScriptedHost host;
  GridProgram prog{host};
};

}  // namespace gridtest
