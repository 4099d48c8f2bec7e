#include "worksheet/QuotaDropDown.h"

#include <cmath>

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"

namespace hyd::worksheet {

namespace {

bool WholeMultiple(double v, double of) { return std::fmod(v, of) == 0; }

}  // namespace

std::string_view DropDownNamesFile(std::string_view tag, std::string_view typed) {
  const std::string trimmedTag = text::Trim(tag);
  std::string_view file = "sjwjb\\dhsjz\\debhmc.dpp";
  if (trimmedTag == "补充" || vb::Val(text::Left(typed, 1)) == 9) file = "sjwjb\\bchde\\bcdemc.dpp";
  if (trimmedTag == "安概") file = "sjwjb\\gsazde\\gsazhmc.dpp";
  if (trimmedTag == "安预") file = "sjwjb\\ysazde\\ysazhmc.dpp";
  if (trimmedTag == "企业") file = "sjwjb\\qydesj\\qydemc.dpp";
  return file;
}

DropDownUpdate UpdateQuotaDropDown(const LineTable* names, std::string_view typed,
                                   const std::vector<std::string>& current) {
  DropDownUpdate update;
  update.entries = current;
  const std::string k = text::Left(typed, 7);
  const std::string trimmedK = text::Trim(k);
  const double d = vb::Val(k);
  const std::vector<std::string> none;
  const std::vector<std::string>& lines = names ? names->Lines() : none;
  auto refill = [&update] {
    update.refilled = true;
    update.entries.clear();
  };

  if (!trimmedK.empty() && d == 0) {
    refill();
    // A fragment with blanks around it never equals a piece of a line as long as itself.
    if (k == trimmedK) {
      for (const std::string& line : lines) {
        const double v = LineTable::LeadingNumber(line);
        if (!WholeMultiple(v, 1000) && line.find(trimmedK) != std::string::npos) update.entries.push_back(line);
      }
    }
  }
  const std::string digits = vb::CStr(d);
  if (d >= 1 && d < 10) {
    refill();
    std::string pending;
    for (const std::string& line : lines) {
      const double v = LineTable::LeadingNumber(line);
      if (v == 0) {
        pending = text::Trim(line);
      } else if (vb::CStr(v).substr(0, digits.size()) == digits && !WholeMultiple(v, 10000) && !pending.empty()) {
        update.entries.push_back(pending);
        pending.clear();
      }
    }
  }
  if (d >= 10 && d < 999999) {
    refill();
    for (const std::string& line : lines) {
      const double v = LineTable::LeadingNumber(line);
      const std::string p = vb::CStr(v).substr(0, digits.size());
      if (p == digits && !WholeMultiple(v, 1000)) update.entries.push_back(line);
      if (vb::Val(p) > d) break;
    }
  }
  if (d >= 10000 && d < 9999999) {
    for (size_t i = 0; i < update.entries.size(); ++i) {
      if (LineTable::LeadingNumber(update.entries[i]) == d) {
        update.selected = static_cast<int>(i);
        break;
      }
    }
  }
  return update;
}

}  // namespace hyd::worksheet
