#pragma once
// Rows a reading put into the worksheet just as the worksheet's set-up leaves every row: the
// serial number their index, the name's alignment by their level or quota number, the height
// given, no check box. The set-up after the open passes over them while the worksheet's texts
// are as the reading left them.
#include <cstdint>

namespace hyd {

struct RowsSetUp {
  uint64_t version = 0;  // the worksheet's text version they stand for (0: none)
  int first = 0, end = 0;  // the rows first .. end - 1
  double height = 0;       // the height they were given
};

}  // namespace hyd
