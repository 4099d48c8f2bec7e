#include "quota/StoredAdjustment.h"

#include <cmath>

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "quota/FieldNumbers.h"
#include "shared/Splitters.h"

namespace hyd {

namespace {

const SplitterTraits& TraitsFor(int fieldLimit) {
  if (fieldLimit <= 20) return TraitsOf(Splitter::Fields20);
  if (fieldLimit <= 50) return TraitsOf(Splitter::Fields50);
  return TraitsOf(Splitter::LongRecord);
}

std::string Switch(bool on) { return vb::Str(on ? 1 : 0); }

bool Positive(const std::vector<std::string>& fields, std::size_t index) {
  return AdjustmentFieldNumber(fields, index) > 0;
}

double PositiveOrZero(const std::vector<std::string>& fields, std::size_t index) {
  const double value = AdjustmentFieldNumber(fields, index);
  return value > 0 ? value : 0;
}

}  // namespace

std::vector<std::string> SplitAdjustmentCell(std::string_view cell, int fieldLimit) {
  SplitterTraits traits = TraitsFor(fieldLimit);
  traits.fieldLimit = fieldLimit;
  return SplitRecord(cell, traits);
}

std::string_view AdjustmentField(const std::vector<std::string>& fields, std::size_t index) {
  if (index < 1 || index > fields.size()) return {};
  return fields[index - 1];
}

double AdjustmentFieldNumber(const std::vector<std::string>& fields, std::size_t index) {
  return FieldNumber(AdjustmentField(fields, index));
}

std::string JoinCodeTexts(const std::vector<CodeText>& pairs) {
  std::string out;
  for (const CodeText& pair : pairs) {
    if (!out.empty()) out += ",";
    out += vb::StrTrim(static_cast<double>(pair.code));
    out += ",";
    out += pair.text;
  }
  return out;
}

// ---- RowKind ------------------------------------------------------------------------------------

bool HoldsAdjustedComposition(std::string_view rowKind) { return FieldNumber(rowKind) > 0; }

int DecideAdjustmentKind(const AdjustmentKindInputs& inputs) {
  for (const std::string& number : inputs.auxiliaryNumbers) {
    if (FieldNumber(number) > 10000) return kCombinedKind;
  }
  for (double coefficient : inputs.coefficients) {
    if (coefficient != 0) return kAdjustedKind;
  }
  if (inputs.anySpecialSwitch || inputs.anyConsumptionChanged) return kAdjustedKind;
  return kPlainKind;
}

std::string EncodeRowKind(int kind) { return kind == kPlainKind ? std::string() : vb::CStr(kind); }

// ---- QuotaSubstitution --------------------------------------------------------------------------

std::string EncodeQuotaSubstitution(const QuotaSubstitution& s) {
  std::string out = vb::StrTrim(s.labourCoefficient) + "," + vb::StrTrim(s.materialCoefficient) + "," +
                    vb::StrTrim(s.machineCoefficient) + "," + Switch(s.tidalBore) + "," +
                    Switch(s.nonTidalBore) + "," + Switch(s.tunnelVentilation) + "," +
                    Switch(s.smoothBlasting) + "," + vb::StrTrim(s.tunnelLength) + "," +
                    vb::StrTrim(s.tunnelSection) + "," + Switch(s.anchorRods) + "," +
                    vb::StrTrim(s.anchorCoefficient) + "," + vb::StrTrim(s.rubblePercent) + "," +
                    Switch(s.gradeISteel) + "," + Switch(s.gradeIISteel) + "," + "19994,";
  out += JoinCodeTexts(s.quantityAdjustments);
  return out;
}

QuotaSubstitution DecodeQuotaSubstitution(std::string_view cell) {
  const std::vector<std::string> f = SplitAdjustmentCell(cell, 199);
  QuotaSubstitution s;
  s.labourCoefficient = PositiveOrZero(f, 1);
  s.materialCoefficient = PositiveOrZero(f, 2);
  s.machineCoefficient = PositiveOrZero(f, 3);
  s.tidalBore = Positive(f, 4);
  s.nonTidalBore = Positive(f, 5);
  s.tunnelVentilation = Positive(f, 6);
  s.smoothBlasting = Positive(f, 7);
  s.tunnelLength = PositiveOrZero(f, 8);
  s.tunnelSection = PositiveOrZero(f, 9);
  s.anchorRods = Positive(f, 10);
  s.anchorCoefficient = PositiveOrZero(f, 11);
  s.rubblePercent = PositiveOrZero(f, 12);
  s.gradeISteel = Positive(f, 13);
  s.gradeIISteel = Positive(f, 14);
  if (AdjustmentFieldNumber(f, 15) == kQuantityListMarker) {
    for (std::size_t at = 16; at <= f.size(); at += 2) {
      const long code = WholeNumber(AdjustmentField(f, at));
      if (code <= 0) break;
      s.quantityAdjustments.push_back({code, std::string(AdjustmentField(f, at + 1))});
    }
  }
  return s;
}

// ---- QuotaCombination ---------------------------------------------------------------------------

bool HasAuxiliaryQuota(const QuotaCombination& combination) {
  for (const std::string& number : combination.auxiliaryNumbers) {
    if (FieldNumber(number) > 10000) return true;
  }
  return false;
}

std::string EncodeQuotaCombination(const QuotaCombination& c) {
  const bool auxiliary = HasAuxiliaryQuota(c);
  if (!auxiliary && c.mixes.empty()) return {};
  std::string out;
  if (auxiliary) {
    for (std::size_t i = 0; i < 3; ++i) {
      if (i > 0) out += ",";
      out += c.auxiliaryNumbers[i] + "," + c.auxiliaryCoefficients[i];
    }
    if (c.mixes.empty()) return out;
    out += ",0,0,0,0,0,19998,";
  } else {
    out = "0,0,0,0,0,0,0,0,0,0,0,19998,";
  }
  for (std::size_t i = 0; i < c.mixes.size(); ++i) {
    const MixReplacement& m = c.mixes[i];
    if (i > 0) out += ",";
    out += vb::StrTrim(static_cast<double>(m.quotaMixCode)) + "," + vb::StrTrim(m.quotaMixConsumption) +
           "," + vb::StrTrim(static_cast<double>(m.replacementCode)) + "," +
           vb::StrTrim(m.replacementConsumption);
  }
  return out;
}

QuotaCombination DecodeQuotaCombination(std::string_view cell) {
  const std::vector<std::string> f = SplitAdjustmentCell(cell, 50);
  QuotaCombination c;
  for (std::size_t i = 0; i < 3; ++i) {
    if (AdjustmentFieldNumber(f, 2 * i + 1) > 10000) {
      c.auxiliaryNumbers[i] = std::string(AdjustmentField(f, 2 * i + 1));
      c.auxiliaryCoefficients[i] = std::string(AdjustmentField(f, 2 * i + 2));
    }
  }
  if (AdjustmentFieldNumber(f, 12) == kMixListMarker) {
    for (std::size_t at = 13; at <= 29; at += 4) {
      const long code = WholeNumber(AdjustmentField(f, at));
      if (code <= 0) break;
      MixReplacement m;
      m.quotaMixCode = code;
      m.quotaMixConsumption = AdjustmentFieldNumber(f, at + 1);
      m.replacementCode = WholeNumber(AdjustmentField(f, at + 2));
      m.replacementConsumption = AdjustmentFieldNumber(f, at + 3);
      c.mixes.push_back(m);
    }
  }
  return c;
}

// ---- QuotaComposition ---------------------------------------------------------------------------

std::string EncodeAdjustedComposition(const std::vector<CodeText>& pairs) {
  return JoinCodeTexts(pairs) + ",-1";
}

std::string EncodeLibraryComposition(double quotaNumber, const std::vector<CodeText>& pairs) {
  std::string out = vb::StrTrim(quotaNumber);
  if (!pairs.empty()) out += "," + JoinCodeTexts(pairs);
  return out + ",-1";
}

std::vector<CompositionPair> ReadCompositionPairs(std::string_view cell, bool adjusted, CompositionEnd end) {
  const std::vector<std::string> f = SplitAdjustmentCell(cell, 199);
  std::vector<CompositionPair> pairs;
  bool anyOfFirstFour = false;
  for (std::size_t i = 1; i <= 4; ++i) anyOfFirstFour = anyOfFirstFour || !AdjustmentField(f, i).empty();
  if (!anyOfFirstFour) return pairs;
  for (std::size_t at = adjusted ? 1 : 2; at <= f.size(); at += 2) {
    const long code = WholeNumber(AdjustmentField(f, at));
    if (code < 0 || (end == CompositionEnd::CodeNotPositive && code == 0)) break;
    CompositionPair pair;
    pair.code = code;
    pair.text = std::string(AdjustmentField(f, at + 1));
    pair.value = FieldNumber(pair.text);
    pairs.push_back(std::move(pair));
  }
  return pairs;
}

double RoundConsumption(long code, std::string_view unit, double consumption, double half) {
  const std::string trimmed = text::Trim(unit);
  const bool fine = trimmed == "t" || trimmed == "T" || trimmed == "吨" || (code >= 10 && code <= 12);
  const double scale = fine ? 100000.0 : 10000.0;
  return std::floor(consumption * scale + half) / scale;
}

// ---- PriceOverrides -----------------------------------------------------------------------------

std::string EncodePriceOverrides(const std::vector<CodeValue>& prices) {
  std::string out;
  for (const CodeValue& price : prices) {
    if (!out.empty()) out += ",";
    out += vb::StrTrim(static_cast<double>(price.code)) + "," + vb::Str(price.value);
  }
  return out;
}

std::vector<CodeValue> ReadPriceOverrides(std::string_view cell) {
  const std::vector<std::string> f = SplitAdjustmentCell(cell, 199);
  std::vector<CodeValue> prices;
  for (std::size_t at = 1; at <= f.size(); at += 2) {
    const long code = WholeNumber(AdjustmentField(f, at));
    if (code == 0) break;
    prices.push_back({code, AdjustmentFieldNumber(f, at + 1)});
  }
  return prices;
}

// ---- FeeSwitches --------------------------------------------------------------------------------

std::string EncodeFeeSwitches(const FeeSwitchSet& switches) {
  if (switches == kAllFeesCharged) return {};
  std::string out = "222";
  for (bool on : switches) out += on ? ",1" : ",0";
  return out;
}

FeeSwitchReading ReadFeeSwitches(std::string_view cell) {
  FeeSwitchReading reading;
  if (FieldNumber(cell) != kFeeSwitchMarker) return reading;
  reading.present = true;
  const std::vector<std::string> f = SplitAdjustmentCell(cell, 20);
  for (std::size_t i = 0; i < 7; ++i) reading.charged[i] = AdjustmentFieldNumber(f, i + 2) != 0;
  reading.stageKept = text::Trim(AdjustmentField(f, 8)).empty() || !text::Trim(AdjustmentField(f, 13)).empty();
  return reading;
}

}  // namespace hyd
