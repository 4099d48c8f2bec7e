// Saves the benchmarks' generated estimate (or bill) of a given size as a project file, calculated,
// so that the programs can be tried by hand on a large project:
//   save_generated ROWS FILE.qpj [bill]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "GeneratedBill.h"
#include "GeneratedEstimate.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s ROWS FILE.qpj [bill]\n", argv[0]);
    return 2;
  }
  const int rows = std::atoi(argv[1]);
  if (rows <= 0) {
    std::fprintf(stderr, "%s: ROWS must be a positive number\n", argv[0]);
    return 2;
  }
  const bool bill = argc > 3 && std::string(argv[3]) == "bill";
  bench::GeneratedEstimate& project = bill ? bench::Bill(rows).Program() : bench::Estimate(rows);
  std::error_code error;
  std::filesystem::copy_file(project.File(), argv[2], std::filesystem::copy_options::overwrite_existing, error);
  if (error) {
    std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[2], error.message().c_str());
    return 1;
  }
  std::printf("%s: %d worksheet rows\n", argv[2], project.Rows());
  return 0;
}
