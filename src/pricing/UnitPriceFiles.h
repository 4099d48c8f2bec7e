#pragma once
// The price files of the price window: the unit-price file (*.gdj) it writes and reads, and the
// prices it takes from another project's file (*.qpj) and from an information-price list (*.txt).
// Readers work on lines and only collect; the window applies what they found, so a file that
// fails half way changes nothing.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/Grid.h"
#include "quota/ResourceTables.h"

namespace hyd::pricing {

enum class PriceFileKind { kUnitPrices, kProject, kInformationPrices };

// By the text after the last "." of the path, in any case: "txt", "gdj", else a project file.
PriceFileKind PriceFileKindOf(const std::string& path);

// The lines of a unit-price file: one for each row of the labour-and-material grid with a code,
// its columns 0..5 joined by "," (a material's build-up after "|"), then the self-produced,
// transport-cost and ex-works price blocks. Separators inside names are blanked so that every
// line reads back into the same fields.
std::vector<std::string> UnitPriceFileLines(const grid::Grid& materials, const ResourceTables& t);

struct PreviewPrice {
  long code = 0;
  double price = 0;
  std::string serial;            // column 0 of the preview
  std::optional<std::string> name, unit;  // shown for a code the project does not know
};

struct PriceFileContent {
  std::vector<PreviewPrice> prices;
  std::map<long, std::string> buildUps;     // material build-ups to replace
  std::optional<double> siteFeeRate;         // the self-produced site-fee rate, when to replace
  std::vector<std::string> selfProduced;     // rows from index 1 on, when to replace
  std::map<long, std::string> transport, original;
};

struct PriceFileOptions {
  bool materialPrices = false;  // 材料价: build-ups, transport and ex-works rows
  bool selfProduced = false;    // 自采价: self-produced rows and their site-fee rate
};

// What a file of that kind offers, from its whole text; vb::Error 9 when it holds more rows than
// the tables take. A file that is not whole raises DamagedFileError: a unit-price file must hold
// its three blocks and every line in the form the save writes, a project file its head and
// its end, and a taken line of an information-price list a price that is a number; any file that
// ends inside a line is cut short.
PriceFileContent ReadPriceFile(PriceFileKind kind, std::string_view text, const ResourceTables& t,
                               const PriceFileOptions& options);

// The file's rows into the tables (the prices go into the preview only).
void ApplyPriceFileRows(const PriceFileContent& content, ResourceTables& t);

}  // namespace hyd::pricing
