#include "platform/text/TempNames.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "platform/text/FileCalls.h"
#include "platform/text/PathText.h"

namespace fs = std::filesystem;

namespace text::detail {

namespace {

std::atomic<unsigned> tempCounter{0};
const fs::file_time_type processStart = fs::file_time_type::clock::now();

constexpr std::string_view kMark = ".~hyd-";
constexpr std::size_t kHostDigits = 8;

bool Digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "<computer>-<process>-<n>" after the mark.
bool IsMarkTail(std::string_view tail, bool thisComputerOnly) {
  if (tail.size() < kHostDigits + 1 || tail[kHostDigits] != '-') return false;
  const std::string_view host = tail.substr(0, kHostDigits);
  if (!std::all_of(host.begin(), host.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
    return false;
  if (thisComputerOnly && host != HostMark()) return false;
  const std::string_view rest = tail.substr(kHostDigits + 1);
  const std::size_t dash = rest.find('-');
  return dash != std::string_view::npos && Digits(rest.substr(0, dash)) && Digits(rest.substr(dash + 1));
}

// Where the part after ".<stem>" starts, or npos when the name does not begin so.
std::size_t AfterStem(const std::string& name, const std::string& stem, std::string_view mark) {
  if (stem.empty()) {
    if (name.size() < 2 || name[0] != '.') return std::string::npos;
    const std::size_t at = name.rfind(mark);
    return at == std::string::npos || at < 2 ? std::string::npos : at;
  }
  const std::string head = "." + stem;
  if (name.compare(0, head.size(), head) != 0 || name.compare(head.size(), mark.size(), mark) != 0)
    return std::string::npos;
  return head.size();
}

}  // namespace

std::string TempStem(const fs::path& target) {
  const std::string name = NameOf(target);
  return name.size() <= 200 ? name : std::string("hyd");
}

std::string TempNameOf(const std::string& stem, unsigned long process, unsigned counter) {
  return "." + stem + std::string(kMark) + HostMark() + "-" + std::to_string(process) + "-" + std::to_string(counter);
}

std::string NewTempName(const std::string& stem) { return TempNameOf(stem, ProcessNumber(), tempCounter++); }

bool IsTempName(const std::string& name, const std::string& stem, bool thisComputerOnly) {
  const std::size_t at = AfterStem(name, stem, kMark);
  return at != std::string::npos && IsMarkTail(std::string_view(name).substr(at + kMark.size()), thisComputerOnly);
}

bool IsEarlierTempName(const std::string& name, const std::string& stem) {
  const std::size_t at = AfterStem(name, stem, ".~");
  if (at == std::string::npos) return false;
  const std::string_view tail = std::string_view(name).substr(at + 2);
  const std::size_t dash = tail.find('-');
  return dash != std::string_view::npos && Digits(tail.substr(0, dash)) && Digits(tail.substr(dash + 1));
}

fs::file_time_type ProcessStart() { return processStart; }

std::string HostMarkOf(std::string_view hostName) {
  // FNV-1a: short, and the same wherever the program was built.
  std::uint32_t hash = 2166136261u;
  for (const char c : hostName) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  char hex[kHostDigits + 1];
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(hash));
  return hex;
}

}  // namespace text::detail
