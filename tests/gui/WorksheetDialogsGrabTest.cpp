// The worksheet's editing windows on the desktop host, opened through their commands on a new
// estimate and grabbed to tests/gui-grabs/edit-node.png, cell-format.png, column-list.png,
// symbols.png and cell-note.png to be looked at.
#include <QTimer>

#include <gtest/gtest.h>

#include "ProgramGrabFixture.h"
#include "project/ProjectCommands.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/dialogs/InstallWorksheetDialogs.h"
#include "worksheet/dialogs/frmFlexNote.h"
#include "worksheet/dialogs/frmbglsx.h"
#include "worksheet/dialogs/frmbjjd.h"
#include "worksheet/dialogs/frmcrtsfh.h"
#include "worksheet/dialogs/frmdygsz.h"

namespace {

namespace col = hyd::worksheet_columns;

// Drives a real program instance through its command table and saves a picture of the windows that
// open. Modal windows go through Look, which has to act from inside the command's own event loop.
// The symbol palette and the cell note are handled in the test body after the opening call has
// returned. The windows share one sheet and its selected row, so the row is chosen before the
// first command runs.
class WorksheetDialogsGrabTest : public test::ProgramGrabFixture {
 protected:
  // Runs the command; from the event loop, once its modal window shows, grabs it and closes it.
  template <class Window>
  void Look(hyd::HydBudget& program, const char* command, const char* name) {
    bool looked = false;
    // Queued before Run, because Run does not return while the modal window is up. The lambda
    // holds references to this frame, so it must fire before Look returns.
    QTimer::singleShot(0, [&] {
      Window* w = test::WaitUntilShown<Window>(program, host);
      if (!w) {
        ADD_FAILURE() << command << " did not show";
        return;
      }
      test::Pump(100);
      test::SaveGrab(*host.WindowOf(*w), name);
      looked = true;
      w->Unload();
    });
    program.Commands.Run(command);
    EXPECT_TRUE(looked) << command;
  }
};

TEST_F(WorksheetDialogsGrabTest, TheWindowsAsTheUserSeesThem) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_TRUE(RunToMainWindow(program));
  program.ModPubVar.ProjectState.NewProjectType = 1;
  hyd::Xjzjxm(program.frmzhuct.Get());
  grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  int row = 0;
  // Row 0 doubles as "not found": the search starts at 1 and stops at the first name containing
  // the text.
  for (int r = 1; r < sheet.Rows() && row == 0; ++r)
    if (sheet.TextMatrix(r, col::Name).find("基本预备费") != std::string::npos) row = r;
  ASSERT_GT(row, 0);
  sheet.Select(row, col::Name);
  program.ModPubVar.ProjectState.CurrentRow = static_cast<int16_t>(row);

  Look<hyd::frmbjjd>(program, "frmbjjd", "edit-node");
  Look<hyd::frmdygsz>(program, "cddygsx", "cell-format");
  Look<hyd::frmbglsx>(program, "frmbglsx", "column-list");

  program.Commands.Run("cdcrtsfh");
  hyd::frmcrtsfh* palette = hyd::SymbolPalette(program);
  ASSERT_NE(palette, nullptr);
  // The host window may not exist yet, so the pointer is tested before isVisible.
  ASSERT_TRUE(test::PumpUntil([&] { return host.WindowOf(*palette) && host.WindowOf(*palette)->isVisible(); }));
  test::Pump(100);
  test::SaveGrab(*host.WindowOf(*palette), "symbols");
  palette->Command1.UserClick();

  sheet.SetCell(grid::CellData, row, col::Unit, std::optional<std::string>("按设计图纸核对"));
  program.Services.ShowCellNote(row, col::Unit);
  hyd::frmFlexNote* note = hyd::OpenCellNote(program);
  ASSERT_NE(note, nullptr);
  ASSERT_TRUE(test::PumpUntil([&] { return host.WindowOf(*note) && host.WindowOf(*note)->isVisible(); }));
  test::Pump(100);
  test::SaveGrab(*host.WindowOf(*note), "cell-note");
  note->Unload();
}

}  // namespace
