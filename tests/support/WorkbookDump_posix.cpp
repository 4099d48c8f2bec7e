/*
 * Runs Python through the shell: a probe's exit status tells whether openpyxl can be imported, and
 * the dump script's output is read from a pipe and split into lines.
 */
#include "support/WorkbookDump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace test {

bool CanReadWorkbooks() { return std::system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") == 0; }

std::string NoWorkbookReader() {
  return CanReadWorkbooks() ? std::string() : "python3-openpyxl is not installed (scripts/setup installs it)";
}

std::vector<std::string> DumpWorkbook(const std::filesystem::path& file) {
  // Beside this file's folder, as every test program runs at the same depth of the build tree.
  const std::filesystem::path script =
      std::filesystem::path(__FILE__).parent_path().parent_path() / "platform" / "xlsx" / "dump_xlsx.py";
  const std::string cmd = "/usr/bin/python3 '" + script.string() + "' '" + file.string() + "'";
  std::string all;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) {
    ADD_FAILURE() << "cannot run " << cmd;
    return {};
  }
  // A line longer than 4095 bytes comes in pieces, which the appending joins again before the
  // split.
  char buf[4096];
  while (std::fgets(buf, sizeof buf, p)) all += buf;
  // pclose waits for the script and returns its exit status; only stdout was piped, so a Python
  // traceback is not in the failure message.
  const int status = ::pclose(p);
  if (status != 0) {
    ADD_FAILURE() << cmd << " failed: " << all;
    return {};
  }
  std::vector<std::string> lines;
  std::istringstream in(all);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace test
