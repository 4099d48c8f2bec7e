#include "worksheet/dialogs/InstallWorksheetDialogs.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "mainwindow/HydBudget.h"
#include "platform/ui/FormSlot.h"
#include "worksheet/WorksheetWindowState.h"
#include "worksheet/dialogs/CellCommands.h"
#include "worksheet/dialogs/frmFlexNote.h"
#include "worksheet/dialogs/frmbglsx.h"
#include "worksheet/dialogs/frmbjjd.h"
#include "worksheet/dialogs/frmcrtsfh.h"
#include "worksheet/dialogs/frmdygsz.h"
#include "worksheet/dialogs/frmjsq.h"

namespace hyd {

namespace {

struct WorksheetDialogs {
  explicit WorksheetDialogs(HydBudget& program)
      : frmjsq([&program] { return std::make_unique<hyd::frmjsq>(program); }),
        frmbjjd([&program] { return std::make_unique<hyd::frmbjjd>(program); }),
        frmFlexNote([&program] { return std::make_unique<hyd::frmFlexNote>(program); }),
        frmcrtsfh([&program] { return std::make_unique<hyd::frmcrtsfh>(program); }),
        frmdygsz([&program] { return std::make_unique<hyd::frmdygsz>(program); }),
        frmbglsx([&program] { return std::make_unique<hyd::frmbglsx>(program); }) {}
  ui::FormSlot<hyd::frmjsq> frmjsq;
  ui::FormSlot<hyd::frmbjjd> frmbjjd;
  ui::FormSlot<hyd::frmFlexNote> frmFlexNote;
  ui::FormSlot<hyd::frmcrtsfh> frmcrtsfh;
  ui::FormSlot<hyd::frmdygsz> frmdygsz;
  ui::FormSlot<hyd::frmbglsx> frmbglsx;
};

void RegisterCellCommands(HydBudget& program) {
  HydBudget* p = &program;
  // 编辑 > 单元格加粗 / 单元格斜体 / 单元格颜色 on the current cell.
  const worksheet::CellToggle toggles[] = {worksheet::CellToggle::kBold, worksheet::CellToggle::kItalic,
                                           worksheet::CellToggle::kFill};
  for (int i = 0; i < 3; ++i) {
    const worksheet::CellToggle toggle = toggles[i];
    program.Commands.Register("menudygzt" + std::to_string(i), [p, toggle] {
      try {
        grid::Grid& sheet = p->frmzhuct->VSFlexGrid1;
        worksheet::ToggleCellFormat(sheet, sheet.Row(), sheet.Col(), toggle);
        // The project file keeps bold and fill: the change is one to save.
        p->ModPubVar.ProjectState.ProjectModified = 1;
      } catch (const std::exception&) {
      }
    });
  }
  // 工具 > 表格列设置 > 表格列冻结: its check mark is the state.
  program.Commands.Register("menubgldj", [p] {
    try {
      frmzhuct& main = p->frmzhuct.Get();
      const bool on = !main.menubgldj.Checked();
      main.menubgldj.SetChecked(on);
      worksheet::FreezeToCurrentCell(main.VSFlexGrid1, on);
    } catch (const std::exception&) {
    }
  });
  // 工具 > 恢复项目名称.
  program.Commands.Register("cdfhysmc", [p] {
    ui::Host& host = p->GetHost();
    try {
      if (host.MsgBox("本程序保留的项目名称，如经过修改现在将恢复，\r\n继续吗？", ui::kYesNo, ui::kExclamation, "问题提示") !=
          ui::kAnswerYes)
        return;
      ModPubVar& pub = p->ModPubVar;
      worksheet::RestoreItemNames(
          {p->frmzhuct->VSFlexGrid1, pub.ProjectState, pub.DisplaySettings, pub.ResourceTables, pub.ProjectRecords});
    } catch (const std::exception&) {
      host.MsgBox("在恢复软件保留的项目名称时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
    }
  });
  // 插入批注 on the current cell; the mouse over a cell with a note opens a fresh pop-up, after the
  // open one has stored its text.
  program.Commands.Register("cdcrpzh", [p] {
    try {
      grid::Grid& sheet = p->frmzhuct->VSFlexGrid1;
      worksheet::InsertCellNote(sheet, sheet.Row(), sheet.Col());
    } catch (const std::exception&) {
    }
  });
  program.Services.ShowCellNote = [p](int row, int col) {
    ui::FormSlot<hyd::frmFlexNote>& slot = p->Module<WorksheetDialogs>().frmFlexNote;
    if (slot.IsLoaded()) slot->Form_Deactivate();
    grid::Grid& sheet = p->frmzhuct->VSFlexGrid1;
    const std::optional<std::string> note = sheet.Cell(grid::CellData, row, col);
    if (!note) return;
    slot->txtNote.SetText(*note);
    slot->ShowNote(sheet, row, col);
  };
}

}  // namespace

frmjsq& CalculatorWindow(HydBudget& program) { return program.Module<WorksheetDialogs>().frmjsq.Get(); }

frmFlexNote* OpenCellNote(HydBudget& program) {
  ui::FormSlot<hyd::frmFlexNote>& slot = program.Module<WorksheetDialogs>().frmFlexNote;
  return slot.IsLoaded() ? &slot.Get() : nullptr;
}

frmcrtsfh* SymbolPalette(HydBudget& program) {
  ui::FormSlot<hyd::frmcrtsfh>& slot = program.Module<WorksheetDialogs>().frmcrtsfh;
  return slot.IsLoaded() ? &slot.Get() : nullptr;
}

void InstallWorksheetDialogs(HydBudget& program) {
  HydBudget* p = &program;
  // Modeless and without an owner; showing it while it is open only brings it to the front, on the
  // row it was opened for.
  program.Commands.Register("frmjsq", [p] {
    ui::FormSlot<hyd::frmjsq>& slot = p->Module<WorksheetDialogs>().frmjsq;
    slot->Show();
    worksheet::WorksheetWindowState& state = p->frmzhuct->Worksheet();
    state.CalculatorPick = [p](int row, int col) {
      ui::FormSlot<hyd::frmjsq>& open = p->Module<WorksheetDialogs>().frmjsq;
      if (open.IsLoaded()) open->PickCell(row, col);
    };
    slot->Text1.SetFocus();
  });
  // The modal dialogs are built afresh at every opening and owned by the main window.
  program.Commands.Register("frmbjjd", [p] { p->Module<WorksheetDialogs>().frmbjjd->Show(true, &p->frmzhuct.Get()); });
  program.Commands.Register("cddygsx", [p] { p->Module<WorksheetDialogs>().frmdygsz->Show(true, &p->frmzhuct.Get()); });
  program.Commands.Register("frmbglsx", [p] { p->Module<WorksheetDialogs>().frmbglsx->Show(true, &p->frmzhuct.Get()); });
  // 编辑 > 编辑文本 (Ctrl+L); the context menu's 编辑文本 and the outline tree's 编辑节点 run it too.
  program.Commands.Register("yjcdbjwb", [p] { p->frmzhuct->yjcdbjwb_Click(); });
  // 编辑 > 插入特殊符号 shows and hides the palette; hidden, it stays loaded where it was.
  program.Commands.Register("cdcrtsfh", [p] {
    try {
      frmzhuct& main = p->frmzhuct.Get();
      ui::FormSlot<hyd::frmcrtsfh>& slot = p->Module<WorksheetDialogs>().frmcrtsfh;
      if (main.cdcrtsfh.Checked()) {
        if (slot.IsLoaded()) slot->Hide();
        main.cdcrtsfh.SetChecked(false);
      } else {
        slot->Show();
        main.cdcrtsfh.SetChecked(true);
      }
    } catch (const std::exception&) {
    }
  });
  RegisterCellCommands(program);
}

}  // namespace hyd
