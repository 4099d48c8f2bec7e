// The lower quota panes of the main window.
#include "mainwindow/frmzhuct.h"

namespace hyd {

// Fills the quota panes from the current row.
void frmzhuct::Subydde() {}

}  // namespace hyd
