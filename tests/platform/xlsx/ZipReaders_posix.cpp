/*
 * Checks archives by running outside readers through the shell and judging by exit status alone.
 */
#include <cstdlib>

#include "ZipReaders.h"

namespace test {

std::string ZipReadersMissing() {
  if (std::system("command -v unzip >/dev/null 2>&1") == 0) return "";
  return "unzip is not installed (scripts/setup installs it)";
}

bool ZipReadsWhole(const std::filesystem::path& zip) {
  // testzip returns None or the first bad entry's name, so sys.exit gets False (status 0) or True
  // (status 1).
  std::string cmd =
      "unzip -tqq '%1' >/dev/null && /usr/bin/python3 -c \"import zipfile, sys; "
      "sys.exit(zipfile.ZipFile(sys.argv[1]).testzip() is not None)\" '%1'";
  for (std::size_t at; (at = cmd.find("%1")) != std::string::npos;) cmd.replace(at, 2, zip.string());
  return std::system(cmd.c_str()) == 0;
}

}  // namespace test
