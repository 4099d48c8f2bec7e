#pragma once
// What a person types into a numeric field (a quantity, a price, a rate, a consumption): the one
// rule every window applies before it stores or writes anything. A field takes a plain number
// (digits with a point, a sign, an exponent; no thousands commas), within what the calculation
// carries to the cent, and no negative number where the field allows none; an empty entry reads
// 0. Anything else — "NaN", "inf", "0x1F", "=[201,6]", an emoji, "1e400", 300 nines — is refused
// with a message that names the field.
#include <string>
#include <string_view>

namespace hyd {

enum class EntrySign { kAny, kNotNegative };

// The largest magnitude an entry may have: amounts are carried in 15 significant digits, so
// quantity × price must stay well inside them to keep its cents.
inline constexpr double kLargestEntry = 1e12;

// The message that refuses `typed` for the field called `name`, or "" when it may be taken.
std::string NumberEntryProblem(std::string_view typed, std::string_view name, EntrySign sign = EntrySign::kAny);

// The trimmed text with its grouping commas taken out where each stands before a group of three
// digits ("1,234,567.5" gives "1234567.5"), for the fields that take grouping commas; any other
// comma ("1,5", "12,34") is left for NumberEntryProblem to refuse: read as grouping it would give
// ten or a hundred times the figure meant.
std::string WithoutGroupingCommas(std::string_view typed);

// A formula typed into a formula box: the message for the first number written in it (outside the
// brackets of its tokens and cell references) that the rule of a numeric field refuses, naming
// the formula's field and the constant, else "". A sign before a constant is the formula's
// operator, so the sign is not looked at.
std::string FormulaConstantProblem(std::string_view formula, std::string_view name);

// For a field read by the number its text begins with ("12m3" is 12, as the worksheet reads a
// quantity): the message for a text that begins with a number beyond kLargestEntry, else "".
std::string TooLargeProblem(std::string_view typed, std::string_view name);

// Whether the text begins with a number as Val reads one: a sign, perhaps a point, then a digit.
bool BeginsWithNumber(std::string_view t);

// Whether the trimmed text is one plain number (no thousands commas) that a double holds.
bool IsPlainNumberText(std::string_view trimmed);

// A name or text typed into a field that a data file keeps as one field of a line: "" when it may
// be taken, else the message naming the field (control characters cannot be stored).
std::string NameEntryProblem(std::string_view typed, std::string_view name);

}  // namespace hyd
