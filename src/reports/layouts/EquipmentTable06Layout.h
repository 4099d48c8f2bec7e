#pragma once
// ylb6: a portrait sheet of "06表  设备及安装工程概算表": a two-row header over the unit prices and
// amounts of equipment and installation, 29 body rows.
#include "reports/preview/PageLayout.h"

namespace hyd {

class EquipmentTable06Layout : public PageLayout {
 public:
  void Draw(frmdyyl& preview) const override;
};

}  // namespace hyd
