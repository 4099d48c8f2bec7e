#include "quota/StoredAdjustmentNote.h"

#include "platform/text/Str.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "quota/FieldNumbers.h"

namespace hyd {

namespace {

void AddPart(std::string& note, const std::string& part) {
  if (!note.empty()) note += ",";
  note += part;
}

std::string DropLastBlank(std::string s) {
  if (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string MixMark(long code, const std::string& name) {
  if (code >= 274 && code <= 277) return "砂浆";
  if (code >= 269 && code <= 273) return "砼";
  if (code >= 550 && code <= 950) return MixGradeText(name);
  return {};
}

}  // namespace

std::string MixGradeText(const std::string& mixName) {
  const std::string name = text::Trim(mixName);
  const long c = text::InStr(name, "C");
  const long m = text::InStr(name, "M");
  long at = c;
  if (at == 0 || (m > 0 && m < at)) at = m;
  if (at == 0) return {};
  return text::Mid(name, at, 1) + vb::StrTrim(FieldNumber(text::Mid(name, at + 1))) + " ";
}

std::string BuildAdjustmentNote(const AdjustmentNoteParts& parts) {
  std::string note;
  const bool adjusted = parts.kind == kAdjustedKind || parts.kind == kCombinedKind;
  if (parts.kind == kCombinedKind) {
    std::string group = "组[";
    for (std::size_t i = 0; i < 3; ++i) {
      if (FieldNumber(parts.combination.auxiliaryNumbers[i]) > 10000) {
        group += "+" + parts.combination.auxiliaryNumbers[i] + "×" + parts.combination.auxiliaryCoefficients[i];
      }
    }
    note = group + "]";
  }
  if (adjusted) {
    AddPart(note, "量");
    if (!parts.quantities.empty()) {
      std::string list = "[";
      for (const NotedQuantity& q : parts.quantities) {
        list += vb::StrTrim(static_cast<double>(q.code)) + ")" + text::Trim(text::Left(q.name, 6)) + ":" +
                text::Trim(q.consumption) + "→" + vb::FormatText(q.adjustment, "##0.000") + " ";
      }
      note += DropLastBlank(list) + "]";
    }
    std::string mixes;
    for (const NotedMix& m : parts.mixes) {
      if (m.replacementCode == m.quotaMixCode) continue;
      mixes += MixMark(m.quotaMixCode, m.quotaMixName) + "→";
      if (m.replacementCode >= 550 && m.replacementCode <= 950) mixes += MixGradeText(m.replacementName);
    }
    if (!mixes.empty()) note += ",配[" + DropLastBlank(mixes) + "]";
    const QuotaSubstitution& s = parts.substitution;
    if (s.labourCoefficient != 0) note += ",工×" + vb::StrTrim(s.labourCoefficient);
    if (s.materialCoefficient != 0) note += ",料×" + vb::StrTrim(s.materialCoefficient);
    if (s.machineCoefficient != 0) note += ",机×" + vb::StrTrim(s.machineCoefficient);
    std::string marks;
    if (s.tidalBore) marks += "潮";
    if (s.nonTidalBore) marks += "非";
    if (s.tunnelVentilation) marks += "通";
    if (s.gradeISteel || s.gradeIISteel) marks += "钢";
    if (s.smoothBlasting) marks += "光";
    if (s.anchorRods) marks += "折";
    if (!marks.empty()) note += "," + marks;
  }
  if (parts.priceOverridden) AddPart(note, "价");
  return note;
}

}  // namespace hyd
