#pragma once
// The note pop-up of a worksheet cell: a borderless box beside the cell where its note is read and
// edited. It grows and shrinks with the note; when another window of the program takes over it
// stores the text back into the cell (an empty text removes the note) and closes; Esc closes it
// without storing.
#include "platform/grid/Grid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;

class frmFlexNote : public ui::Form {
 public:
  explicit frmFlexNote(HydBudget& program);

  ui::TextBox txtNote{"txtNote"};
  ui::Label lblNote{"lblNote"};  // hidden, measures the note

  // Placed beside the cell of `grid` at (row, column) and shown modeless.
  void ShowNote(grid::Grid& grid, int& row, int& column);

  void txtNote_Change();
  void txtNote_KeyPress(int& keyAscii);
  void Form_Resize();
  void Form_Deactivate();

 private:
  void FitToNote();

  HydBudget& program_;
  grid::Grid* grid_ = nullptr;
  int row_ = -1;
  int column_ = -1;
  bool done_ = false;  // stored or given up: nothing more to do
};

}  // namespace hyd
