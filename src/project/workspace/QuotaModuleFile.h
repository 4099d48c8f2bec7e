#pragma once
// Quota module files: one saved list of quotas per "<name>.txt" in sjwjb\定额模块 of the program
// folder, one quota a line: number, name, quota quantity, unit, library tag, joined by ",".
// Readers cut lines at "," or "，" (at most seven fields, the sixth and seventh ignored).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hyd::workspace {

struct QuotaModuleLine {
  std::string number;    // the decimal text of the first field's value
  std::string name;
  std::string quantity;  // how many units the quota covers
  std::string unit;
  std::string tag;       // 预算, 安预, 安概, 补充 or 企业
};

// The program folder's module folder, "\sjwjb\定额模块" joined on.
std::string QuotaModuleFolder(std::string_view programFolder);

// Why a module name typed by the user cannot name a file of the module folder, as the message
// to show; nullopt when it can. A name must stay a plain file name inside that folder: no path
// separators, no "..", none of the characters other systems refuse, no control characters, not
// empty, not only dots, at most 200 bytes.
std::optional<std::string> ModuleNameProblem(std::string_view name);

// The module's file: the folder, "\", the name and ".txt". The name must have passed
// ModuleNameProblem.
std::string QuotaModulePath(std::string_view programFolder, std::string_view name);

// The module files ("*.txt") of the folder in listing order; empty when the folder is missing.
std::vector<std::string> ListQuotaModules(std::string_view programFolder);

QuotaModuleLine ParseQuotaModuleLine(std::string_view line);
// The lines of a module file, blank lines passed over. vb::Error when it cannot be read.
std::vector<QuotaModuleLine> ReadQuotaModule(std::string_view path);

// One line as written: the fields joined by ","; a "," or "，" inside a field becomes a blank, and
// so does a line break, so that a field can never move the ones after it.
std::string QuotaModuleLineText(const QuotaModuleLine& line);
// Replaces the file (atomically) with the lines, each ended by CR LF. vb::Error on failure.
void WriteQuotaModule(std::string_view path, const std::vector<QuotaModuleLine>& lines);

}  // namespace hyd::workspace
