/*
 * Reads sections and quotas for a picker from a names file, turns a chosen quota line into a
 * number and a description, and writes these into a dialog slot. A section line from
 * ListPickerLibrary is what ListPickerSection looks up again, so its text must be passed on
 * unchanged apart from outer blanks.
 */
#include "insertion/QuotaPickerLists.h"

#include "platform/text/Str.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/vb/Numbers.h"
#include "shared/Splitters.h"

namespace hyd::insertion {

PickerListing ListPickerLibrary(const LineTable& names, bool supplementary, double q) {
  PickerListing listing;
  for (const std::string& line : names.Lines()) {
    const double v = LineTable::LeadingNumber(line);
    if (v < 10000 && !text::Trim(line).empty()) listing.sections.push_back(line);
    if (v >= 10000 && supplementary) listing.quotas.push_back(line);
    // The line numbered q belongs to the section listed last: with three sections so far the index
    // is 2. If no section came before it the result is -1, which is set to 0 after the loop.
    if (!supplementary && listing.preselected == 0 && v == q)
      listing.preselected = static_cast<int>(listing.sections.size()) - 1;
  }
  if (listing.preselected < 0) listing.preselected = 0;
  return listing;
}

std::vector<std::string> ListPickerSection(const LineTable& names, std::string_view section) {
  std::vector<std::string> quotas;
  const std::string wanted = text::Trim(section);
  bool found = false;
  for (const std::string& line : names.Lines()) {
    const double v = LineTable::LeadingNumber(line);
    // 100, not 10000: a line numbered 100 to 9999 does not end the section.
    if (found && v < 100) break;
    // Set after the end test, so the section's own unnumbered line does not end the list it opens.
    if (text::Trim(line) == wanted) found = true;
    if (found && v >= 10000) quotas.push_back(line);
  }
  return quotas;
}

std::optional<PickedQuota> PickQuotaLine(std::string_view line) {
  if (vb::Val(line) < 10000) return std::nullopt;
  const std::vector<std::string> fields = SplitRecord(line, Splitter::ResourceRecord);
  return PickedQuota{vb::CStr(vb::Val(FieldOf(fields, 1))),
                     "[" + FieldOf(fields, 3) + FieldOf(fields, 4) + "]  " + FieldOf(fields, 2)};
}

bool FillFirstFreeSlot(const std::array<AuxiliaryQuotaSlot, 3>& slots, const PickedQuota& quota) {
  for (const AuxiliaryQuotaSlot& slot : slots) {
    // A slot without a number box is passed over; a missing label only leaves the description out.
    if (slot.number == nullptr || !slot.number->Text().empty()) continue;
    slot.number->SetText(quota.number);
    if (slot.description) slot.description->SetCaption(quota.description);
    return true;
  }
  return false;
}

}  // namespace hyd::insertion
