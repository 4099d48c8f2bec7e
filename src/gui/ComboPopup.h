#pragma once
// The drop-down list of a combo box, in a grid cell or on a form, opens as wide as its widest
// entry: the legacy lists did, and Qt's, as narrow as the box, cut the middle out of each entry.
class QComboBox;

namespace gui {

void WidenPopupToEntries(QComboBox& box, int atLeast);

}  // namespace gui
