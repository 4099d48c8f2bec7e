/*
 * Turns the choices made in the synthesiser into the texts that describe an adjusted quota. Small
 * classifiers sort codes and amounts, and the builder goes through the resource rows once for the
 * mix placeholders and, for an adjusted quota, again for composition and changes. The note grows
 * in a fixed order: changed amounts, mix, coefficients. No state is kept between calls, and
 * resource names come through a callback that may be unset.
 */
#include "quotapanels/SynthesiserData.h"

#include "platform/text/Str.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "quota/ResourceKinds.h"

namespace hyd::synthesiser {

namespace {

bool BeginsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

// The letter C or M (upper case only) first met in the text, and the number after it.
std::string GradeIn(std::string_view text) {
  // The first C or M decides, even when no number follows it: "Cx M10" gives "C0", not "M10".
  const std::u32string s = text::ToU32(text);
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i] == U'C' || s[i] == U'M')
      return text::FromCodePoint(s[i]) + vb::StrTrim(vb::Val(text::FromU32(s.substr(i + 1))));
  return {};
}

}  // namespace

bool IsAlternativeDetonatorQuota(double n) {
  return (n >= 20009 && n <= 20108) || (n >= 20527 && n <= 20604) || (n >= 20641 && n <= 21090);
}

bool IsBracketed(std::string_view consumption) {
  const std::string t = text::Trim(consumption);
  return BeginsWith(t, "(") || BeginsWith(t, "（");
}

// Codes from 2500 to 4000 and from 6000 up belong to no class; 4000 itself is outside because that
// bound is exclusive.
ResourceClass ClassOf(double c) {
  if (c >= 1 && c < 10) return ResourceClass::kLabour;
  if ((c >= 10 && c < 1000) || (c > 4000 && c < 6000)) return ResourceClass::kMaterial;
  if (c >= 1000 && c <= 2499) return ResourceClass::kMachine;
  return ResourceClass::kNone;
}

std::string MixGrade(std::string_view name) { return GradeIn(text::Trim(name)); }

SynthesisTexts BuildSynthesisTexts(const SynthesisInput& in) {
  using vb::StrTrim;
  SynthesisTexts out;
  const double m1 = in.ownMix, m2 = in.replacementMix, q = in.mixConsumption;
  // Both 0 and 1 count as "no coefficient", so neither makes the quota an adjusted one.
  auto scaled = [](double f) { return f != 0 && f != 1; };
  if (scaled(in.labour) || scaled(in.material) || scaled(in.machine) || in.anyChoice) out.status = 2;

  // Every other placeholder of the quota is named as its own replacement.
  std::string identity;
  for (const SynthesisRow& row : in.rows) {
    if (!quota::IsMixPlaceholder(row.code) || row.code == m1) continue;
    const std::string c = StrTrim(row.code), r = StrTrim(vb::Val(row.quotaAmount));
    if (!identity.empty()) identity += ",";
    identity += c + "," + r + "," + c + "," + r;
  }
  if (m1 > 0) {
    // Without a replacement the mix is written as replacing itself, with the same consumption on
    // both sides.
    const double replacement = m2 > 0 ? m2 : m1;
    out.mix = "0,0,0,0,0,0,0,0,0,0,0,19998," + StrTrim(m1) + "," + StrTrim(q) + "," + StrTrim(replacement) + "," +
              StrTrim(q);
    if (!identity.empty()) out.mix += "," + identity;
  }

  if (m1 > 0 && m2 > 0) {
    const std::string grade = GradeIn(text::Trim(in.replacementText));
    if (!grade.empty()) out.nameSuffix = " ~" + grade;
  }

  std::string changes;
  if (out.status == 2) {
    out.note = "量";
    bool noted = false;
    for (const SynthesisRow& row : in.rows) {
      const double c = row.code;
      if (!(c > 0 && c < 2500)) continue;
      // A row whose amount was adjusted to nothing is still listed: quota amount 1.2 with result 0
      // is written as "code,0". Rows that are zero on both sides and not bracketed are left out.
      if (vb::Val(row.result) != 0 || IsBracketed(row.quotaAmount) || vb::Val(row.quotaAmount) != 0) {
        if (!out.composition.empty()) out.composition += ",";
        out.composition += StrTrim(c) + "," + row.result;
      }
      if (!text::Trim(row.change).empty()) {
        if (!changes.empty()) changes += ",";
        changes += StrTrim(c) + "," + row.change;
        if (!noted) out.note += "[";
        noted = true;
        const std::string name = in.resourceName ? in.resourceName(static_cast<long>(c)) : std::string();
        // Code 84 with quota amount 5 changed to 4.5 adds "84)", up to six characters of its name,
        // then ":5→4.500 ". The closing blank separates entries and is trimmed off before the "]".
        out.note += StrTrim(c) + ")" + text::Trim(text::Left(name, 6)) + ":" + text::Trim(row.quotaAmount) + "→" +
                    vb::Format(vb::Val(row.change), "##0.000") + " ";
      }
    }
    if (noted) out.note = text::Trim(out.note) + "]";
  }

  // Choosing the quota's own mix again is no replacement and adds nothing to the note.
  if (m1 >= 0 && m2 > 0 && m2 != m1) {
    out.note += ",配[";
    if (quota::IsMortarPlaceholder(m1)) out.note += "砂浆";
    if (quota::IsConcretePlaceholder(m1)) out.note += "砼";
    auto grade = [&](double code) {
      return in.resourceName ? MixGrade(in.resourceName(static_cast<long>(code))) : std::string();
    };
    if (quota::IsMix(m1)) out.note += grade(m1) + " ";
    if (quota::IsMix(m2)) out.note += "→" + grade(m2) + " ";
    out.note = text::Trim(out.note) + "]";
  }

  // A coefficient of 1 changes nothing and is written as 0, "none".
  const double l = in.labour == 1 ? 0 : in.labour;
  const double m = in.material == 1 ? 0 : in.material;
  const double j = in.machine == 1 ? 0 : in.machine;
  // Labour 1.1 with the other two at 1 starts "1.1,0,0 ,0". The changes follow the last comma as
  // code and amount pairs, and that comma stays when there are none.
  out.coefficients = StrTrim(l) + "," + StrTrim(m) + "," + StrTrim(j) + " ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0,0,0,19994" + "," +
                     changes;
  if (l != 0) out.note += ",工×" + StrTrim(l);
  if (m != 0) out.note += ",料×" + StrTrim(m);
  if (j != 0) out.note += ",机×" + StrTrim(j);
  return out;
}

}  // namespace hyd::synthesiser
