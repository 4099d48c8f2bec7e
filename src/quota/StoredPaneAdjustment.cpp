#include "quota/StoredPaneAdjustment.h"

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "quota/FieldNumbers.h"
#include "shared/Splitters.h"

namespace hyd {

namespace {

inline constexpr std::string_view kSectionJoin = " ┊ ";

}  // namespace

std::string EncodeQuotaProperties(const QuotaProperties& properties, bool adjusted) {
  std::string out;
  for (std::size_t i = 0; i < properties.values.size(); ++i) {
    std::string value = StripCommasFrom(properties.values[i]);
    if (text::Trim(value).empty()) value = " ";
    if (i > 0) out += ",";
    out += value;
  }
  if (!adjusted) return out;
  std::string pairs;
  for (const ReplacedCode& r : properties.replacements) {
    if (!pairs.empty()) pairs += ",";
    pairs += vb::StrTrim(static_cast<double>(r.code)) + "," + vb::StrTrim(static_cast<double>(r.replaced));
  }
  out += std::string(kSectionJoin) + pairs;
  for (int i = 0; i < 3; ++i) out += kSectionJoin;
  return out;
}

QuotaProperties DecodeQuotaProperties(std::string_view cell) {
  QuotaProperties properties;
  SplitterTraits sections{{kDottedBar, {}}, 8, 8, false, {}};
  const std::vector<std::string> parts = SplitRecord(cell, sections);
  if (parts.empty()) return properties;
  const std::vector<std::string> values = SplitAdjustmentCell(text::Trim(parts[0]), 20);
  for (std::size_t i = 0; i < properties.values.size() && i < values.size(); ++i) {
    properties.values[i] = text::Trim(values[i]);
  }
  if (parts.size() < 2) return properties;
  const std::vector<std::string> f = SplitAdjustmentCell(text::Trim(parts[1]), 50);
  for (std::size_t at = 1; at + 1 <= 48; at += 2) {
    const long code = WholeNumber(AdjustmentField(f, at));
    if (code > 0) properties.replacements.push_back({code, WholeNumber(AdjustmentField(f, at + 1))});
  }
  return properties;
}

std::string EncodePaneQuantities(const std::vector<CodeValue>& pairs) {
  std::string out;
  for (const CodeValue& pair : pairs) {
    if (!out.empty()) out += ",";
    out += vb::StrTrim(static_cast<double>(pair.code)) + "," + vb::StrTrim(pair.value);
  }
  return out;
}

std::vector<CodeText> ReadPaneQuantities(std::string_view cell) {
  const std::vector<std::string> f = SplitAdjustmentCell(cell, 199);
  std::vector<CodeText> pairs;
  for (std::size_t at = 1; at <= f.size(); at += 2) {
    pairs.push_back({WholeNumber(AdjustmentField(f, at)), std::string(AdjustmentField(f, at + 1))});
  }
  return pairs;
}

std::string EncodePaneFeeSwitches(const PaneFeeSwitches& ticked) {
  bool all = true;
  for (bool t : ticked) all = all && t;
  if (all) return {};
  auto bit = [](bool on) { return on ? std::string("1") : std::string("0"); };
  return "222," + bit(ticked[0]) + ",1," + bit(ticked[1]) + ",1," + bit(ticked[2]) + "," + bit(ticked[3]) + "," +
         bit(ticked[4]);
}

PaneFeeSwitches ReadPaneFeeSwitches(std::string_view cell) {
  PaneFeeSwitches ticked{true, true, true, true, true};
  if (FieldNumber(cell) != kFeeSwitchMarker) return ticked;
  const std::vector<std::string> f = SplitAdjustmentCell(cell, 20);
  constexpr std::array<std::size_t, 5> kFields{2, 4, 6, 7, 8};
  for (std::size_t i = 0; i < kFields.size(); ++i) ticked[i] = AdjustmentFieldNumber(f, kFields[i]) != 0;
  return ticked;
}

}  // namespace hyd
