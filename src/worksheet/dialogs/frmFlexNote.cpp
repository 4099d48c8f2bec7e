/*
 * Shows a cell's note in a small borderless window and writes the edited text back to the same
 * cell. The caller fills txtNote first and then calls ShowNote, which remembers the grid and cell
 * and places the window; each change of the text resizes it through the hidden label. Losing
 * activation stores and closes, Esc only closes, and done_ makes sure that just one of the two
 * takes effect.
 */
#include "worksheet/dialogs/frmFlexNote.h"

#include <exception>
#include <string>

#include "mainwindow/HydBudget.h"
#include "platform/ui/Keys.h"

namespace hyd {

namespace {

constexpr int32_t kSystemToolTipBackground = static_cast<int32_t>(0x80000018u);

// The project file separates note records by "|" and their fields by "," or "，": a stored note
// holds none of them.
std::string StorableNote(const std::string& text) {
  // Works byte by byte: "a,b|c" becomes "a、b、c". Other multi-byte characters pass through whole,
  // since no byte of theirs in UTF-8 equals an ASCII comma or bar.
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ',' || text[i] == '|') {
      out += "、";
      ++i;
    } else if (text.compare(i, 3, "，") == 0) {
      out += "、";
      // The full-width comma takes three bytes in UTF-8, so all three are skipped together.
      i += 3;
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace

frmFlexNote::frmFlexNote(HydBudget& program) : Form(program.App, "frmFlexNote"), program_(program) {
  SetCaption("Flex Cell Note");
  SetBorderStyle(ui::kBorderNone);
  SetShowInTaskbar(false);
  SetBackColor(kSystemButtonShadow);
  Move(0, 0, 1500, 450);
  Add(txtNote);
  txtNote.SetBackColor(kSystemToolTipBackground);
  Add(lblNote);
  lblNote.SetAutoSize(true);
  lblNote.SetVisible(false);
  txtNote.Change.Connect([this] { txtNote_Change(); });
  txtNote.KeyPress.Connect([this](int& keyAscii) { txtNote_KeyPress(keyAscii); });
  Resize.Connect([this] { Form_Resize(); });
  Deactivate.Connect([this] { Form_Deactivate(); });
}

void frmFlexNote::FitToNote() {
  lblNote.SetCaption(txtNote.Text());
  Move(Left(), Top(), lblNote.Width() + 300, lblNote.Height() + 150);
}

void frmFlexNote::ShowNote(grid::Grid& grid, int& row, int& column) {
  try {
    grid_ = &grid;
    row_ = row;
    column_ = column;
    txtNote.SetFont(grid.Font());
    lblNote.SetFont(grid.Font());
    const frmzhuct& main = program_.frmzhuct.Get();
    const float left = static_cast<float>(grid.Left() + main.Left() + grid.ColPos(column) + grid.ColWidth(column) + 200);
    const float top = static_cast<float>(grid.Top() + main.Top() + grid.RowPos(row) + 300);
    // Measured again here: the text was set before the fonts, so the size found on its change may
    // belong to another font.
    lblNote.SetCaption(txtNote.Text());
    Move(left, top, lblNote.Width() + 300, lblNote.Height() + 150);
    txtNote.SetSelStart(32000);
    Show();
    txtNote.SetFocus();
  } catch (const std::exception&) {
  }
}

void frmFlexNote::txtNote_Change() {
  try {
    FitToNote();
  } catch (const std::exception&) {
  }
}

void frmFlexNote::Form_Resize() {
  try {
    // Borderless: the inner area is the whole pop-up.
    txtNote.Move(0, 0, Width() - 20, Height() - 20);
  } catch (const std::exception&) {
  }
}

void frmFlexNote::txtNote_KeyPress(int& keyAscii) {
  program_.ModPubVar.ProjectState.ProjectModified = 1;
  if (keyAscii == ui::kKeyEscape) {
    keyAscii = 0;
    // Set before Unload so that a deactivation raised by the closing window finds the note given
    // up and stores nothing.
    done_ = true;
    Unload();
  }
}

void frmFlexNote::Form_Deactivate() {
  if (done_) return;
  done_ = true;
  try {
    // The grid may have lost rows or columns since the pop-up opened, so the remembered cell is
    // checked before it is written.
    if (grid_ && row_ >= 0 && row_ < grid_->Rows() && column_ >= 0 && column_ < grid_->Cols()) {
      if (!txtNote.Text().empty()) {
        grid_->SetCell(grid::CellData, row_, column_, std::optional<std::string>(StorableNote(txtNote.Text())));
      } else {
        grid_->SetCell(grid::CellPicture, row_, column_, "");
        grid_->SetCell(grid::CellData, row_, column_, std::nullopt);
      }
    }
  } catch (const std::exception&) {
  }
  // Outside the try block, so the pop-up closes even when storing the note failed.
  Unload();
}

}  // namespace hyd
