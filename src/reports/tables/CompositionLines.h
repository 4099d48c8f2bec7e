#pragma once
// The mix and machine-shift lines the resource tables break their resources down by: the
// project's own stored composition first, else the line of the shipped table. Each table file is
// read once for the whole build (the files do not change while a table is built).
#include <memory>
#include <string>

namespace hyd {
class DataFolder;
class LineTable;
class ResourceTables;
}  // namespace hyd

namespace hyd::tables {

class CompositionLines {
 public:
  CompositionLines(ResourceTables& res, const DataFolder& data) : res_(res), data_(data) {}

  // The machine's stored composition, else the first line of the supplementary machine table
  // whose leading number is `lookup`, else that of the library's machine table. A missing
  // supplementary table holds no machine; a missing library table is an error (vb::Error 53)
  // once a machine has to be looked up in it. Nothing is stored back.
  std::string Machine(long code, double lookup);
  std::string Machine(long code) { return Machine(code, static_cast<double>(code)); }

  // The mix's stored composition; an empty one is looked up in the mix table by `lookup` (the
  // file must exist) and the line found is stored, for later builds too.
  const std::string& Mix(long code, double lookup);
  const std::string& Mix(long code) { return Mix(code, static_cast<double>(code)); }

 private:
  ResourceTables& res_;
  const DataFolder& data_;
  std::shared_ptr<const LineTable> mixes_, supplementary_, standard_;
  bool machinesRead_ = false;
};

}  // namespace hyd::tables
