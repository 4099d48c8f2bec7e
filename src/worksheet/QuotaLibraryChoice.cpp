#include "worksheet/QuotaLibraryChoice.h"

#include "platform/vb/Numbers.h"

namespace hyd::worksheet {

std::optional<LibraryChoice> ChooseQuotaLibrary(std::string_view oldTag, double n, int projectKind) {
  std::optional<LibraryChoice> choice;
  if (oldTag == "预算" || (oldTag.empty() && n < 99000 && (projectKind == 1 || projectKind == 3)))
    choice = LibraryChoice{"预算", "sjwjb\\dhsjz\\debhmc.dpp"};
  if (oldTag == "安概" || (n > 100000 && n < 200000)) choice = LibraryChoice{"安概", "sjwjb\\gsazde\\gsazhmc.dpp"};
  if (oldTag == "安预" || (n > 200000 && n < 300000)) choice = LibraryChoice{"安预", "sjwjb\\ysazde\\ysazhmc.dpp"};
  if (oldTag == "补充" || (n >= 99000 && n < 100000)) choice = LibraryChoice{"补充", "sjwjb\\bchde\\bcdemc.dpp"};
  if (oldTag == "企业") choice = LibraryChoice{"企业", "sjwjb\\qydesj\\qydemc.dpp"};
  return choice;
}

std::vector<LibraryChoice> QuotaLibraryCandidates(std::string_view oldTag, double n, int projectKind) {
  const std::optional<LibraryChoice> choice = ChooseQuotaLibrary(oldTag, n, projectKind);
  if (!choice) return {};
  if (choice->tag != "预算") return {*choice};
  const LibraryChoice supplementary = *ChooseQuotaLibrary("补充", n, projectKind);
  if (n >= 90000) return {supplementary, *choice};
  if (!oldTag.empty()) return {*choice};
  return {*choice, supplementary};
}

namespace {

struct Dash {
  std::size_t at = std::string_view::npos;
  std::size_t length = 0;
};

Dash FindDash(std::string_view text, std::size_t from) {
  const std::size_t ascii = text.find('-', from);
  const std::size_t wide = text.find("－", from);
  if (ascii == std::string_view::npos && wide == std::string_view::npos) return {};
  if (wide == std::string_view::npos || (ascii != std::string_view::npos && ascii < wide)) return {ascii, 1};
  return {wide, std::string_view("－").size()};
}

}  // namespace

std::optional<double> ExpandQuotaDashForm(std::string_view text) {
  const Dash first = FindDash(text, 0);
  if (first.at == std::string_view::npos || first.at == 0) return std::nullopt;
  const Dash second = FindDash(text, first.at + first.length);
  if (second.at == std::string_view::npos) return std::nullopt;
  const double a = vb::Val(text.substr(0, first.at));
  const double b = vb::Val(text.substr(first.at + first.length, second.at - first.at - first.length));
  const double c = vb::Val(text.substr(second.at + second.length));
  return a * 10000 + b * 1000 + c;
}

}  // namespace hyd::worksheet
