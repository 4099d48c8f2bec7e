// deps: hyd_pricing hyd_mainwindow
// seeds: 项目文件夹 示例文件夹
// The price files the budget unit-price window opens (unit-price files, other projects' files and
// information-price lists), read with each choice of its two boxes and applied to a price set;
// a file refused as damaged is refused whole.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "platform/vb/Error.h"
#include "pricing/UnitPriceFiles.h"
#include "shared/OutsideFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static hyd::ResourceTables tables;
  const std::string text = text::DecodeGb18030(fuzz::Bytes(data, size));
  for (const hyd::pricing::PriceFileKind kind :
       {hyd::pricing::PriceFileKind::kUnitPrices, hyd::pricing::PriceFileKind::kProject,
        hyd::pricing::PriceFileKind::kInformationPrices}) {
    for (const bool materials : {false, true}) {
      for (const bool selfProduced : {false, true}) {
        try {
          const hyd::pricing::PriceFileContent content =
              hyd::pricing::ReadPriceFile(kind, text, tables, {materials, selfProduced});
          hyd::pricing::ApplyPriceFileRows(content, tables);
          for (const hyd::pricing::PreviewPrice& p : content.prices) (void)tables.ResourceName[p.code];
        } catch (const vb::Error&) {
        } catch (const hyd::DamagedFileError&) {
        }
      }
    }
  }
  return 0;
}
