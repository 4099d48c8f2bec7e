#include "gui/ComboPopup.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QScrollBar>

namespace gui {

void WidenPopupToEntries(QComboBox& box, int atLeast) {
  QAbstractItemView* view = box.view();
  const QFontMetrics metrics(view->font());
  int widest = 0;
  for (int i = 0; i < box.count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(box.itemText(i)));
  view->setMinimumWidth(
      std::max(atLeast, widest + 2 * metrics.averageCharWidth() + view->verticalScrollBar()->sizeHint().width()));
}

}  // namespace gui
