#include "shared/Splitters.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>

#include "platform/text/ByteScan.h"
#include "platform/text/Str.h"

namespace hyd {
namespace {

// Bytes of the UTF-8 character that starts at s[i]; a stray byte counts as a character of its own.
std::size_t CharLength(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  std::size_t n = 1;
  if (lead >= 0xF0 && lead < 0xF8) n = 4;
  else if (lead >= 0xE0) n = lead < 0xF0 ? 3 : 1;
  else if (lead >= 0xC0) n = 2;
  if (i + n > s.size()) return 1;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

bool IsSeparator(std::string_view ch, const std::array<std::string_view, 2>& separators) {
  for (std::string_view sep : separators) {
    if (!sep.empty() && ch == sep) return true;
  }
  return false;
}

std::size_t CharCount(std::string_view s) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); i += CharLength(s, i)) ++count;
  return count;
}

// Calls take(field, cut) for each field in order, cut telling whether a separator ended it.
// Separators are whole UTF-8 characters, and no character's bytes hold another character, so a
// byte search finds exactly the cuts a walk over the characters would find.
template <typename Take>
void ForEachField(std::string_view line, const SplitterTraits& traits, Take take) {
  if (line.empty()) return;
  if (traits.separators[1].empty() && traits.separators[0].size() == 1) {
    // One single-byte separator, the common case of the file lines: the line is looked at sixteen
    // or eight bytes at a time, as its fields are mostly a few bytes long. The last byte is never
    // a cut, so it is left out of the search and no cut needs a test of its own.
    const char sep = traits.separators[0][0];
    const char* const begin = line.data();
    const char* const end = begin + line.size();
    const char* const last = end - 1;
    const char* fieldStart = begin;
    int fieldsLeft = traits.fieldLimit;
    // A separator found, in order; true once the limit of fields is reached.
    auto cutAt = [&](const char* cut) {
      take(std::string_view(fieldStart, static_cast<std::size_t>(cut - fieldStart)), true);
      fieldStart = cut + 1;
      return --fieldsLeft <= 0;
    };
    const char* at = begin;
    if constexpr (text::kWideByteScan) {
      // Sixteen bytes at a time where the processor compares them at once.
      for (; last - at >= static_cast<std::ptrdiff_t>(text::kWideScanBytes); at += text::kWideScanBytes)
        for (unsigned found = text::WideMatches(at, sep); found != 0; found &= found - 1)
          if (cutAt(at + std::countr_zero(found))) return;
    }
    if constexpr (std::endian::native == std::endian::little) {
      constexpr uint64_t kOnes = 0x0101010101010101ULL, kLow7 = 0x7F7F7F7F7F7F7F7FULL;
      const uint64_t pattern = kOnes * static_cast<unsigned char>(sep);
      for (; last - at >= 8; at += 8) {
        uint64_t word;
        std::memcpy(&word, at, sizeof word);
        const uint64_t x = word ^ pattern;
        // The high bit of each byte that is the separator, and of no other.
        for (uint64_t found = ~(((x & kLow7) + kLow7) | x | kLow7); found != 0; found &= found - 1)
          if (cutAt(at + std::countr_zero(found) / 8)) return;
      }
    }
    for (; at < last; ++at)
      if (*at == sep && cutAt(at)) return;
    take(std::string_view(fieldStart, static_cast<std::size_t>(end - fieldStart)), false);
    return;
  }
  // The next place of each separator at or after the field start, searched again only once the
  // start has passed it, so a long line is scanned once per separator.
  std::array<std::size_t, 2> next{};
  std::array<bool, 2> stale{true, true};
  int fields = 0;
  std::size_t fieldStart = 0;  // byte just after the last cut
  while (true) {
    std::size_t cut = std::string_view::npos;
    std::size_t cutLength = 0;
    for (std::size_t k = 0; k < traits.separators.size(); ++k) {
      const std::string_view sep = traits.separators[k];
      if (sep.empty()) continue;
      if (stale[k] || (next[k] != std::string_view::npos && next[k] < fieldStart)) {
        next[k] = line.find(sep, fieldStart);
        stale[k] = false;
      }
      if (next[k] < cut) {
        cut = next[k];
        cutLength = sep.size();
      }
    }
    // The last character belongs to the last field, even when it is a separator.
    if (cut == std::string_view::npos || cut + cutLength >= line.size()) {
      take(line.substr(fieldStart), false);
      return;
    }
    take(line.substr(fieldStart, cut - fieldStart), true);
    fieldStart = cut + cutLength;
    if (++fields >= traits.fieldLimit) return;
  }
}

}  // namespace

std::vector<std::string> SplitRecord(std::string_view line, const SplitterTraits& traits) {
  std::vector<std::string> fields;
  if (line.empty()) return fields;
  fields.reserve(static_cast<std::size_t>(std::min(traits.fieldLimit, 64)));
  ForEachField(line, traits, [&](std::string_view field, bool cut) {
    std::string& f = fields.emplace_back(field);
    if (cut && traits.keepCuttingBlank) f += ' ';
  });
  return fields;
}

std::vector<std::string> SplitRecord(std::string_view line, Splitter splitter) {
  return SplitRecord(line, TraitsOf(splitter));
}

void SplitRecordViews(std::string_view line, Splitter splitter, std::vector<std::string_view>& fields) {
  const SplitterTraits& traits = TraitsOf(splitter);
  // Room for as many fields as the line can give (a line of n bytes at most n + 1), written in
  // place: a reader splitting many lines keeps it from line to line.
  fields.resize(std::min(static_cast<std::size_t>(std::max(traits.fieldLimit, 1)), line.size() + 1));
  std::string_view* const out = fields.data();
  std::size_t count = 0;
  if (!traits.keepCuttingBlank) {
    ForEachField(line, traits, [&](std::string_view field, bool) { out[count++] = field; });
  } else {
    ForEachField(line, traits, [&](std::string_view field, bool cut) {
      // The cutting blank is the byte right after the field.
      if (cut) field = std::string_view(field.data(), field.size() + 1);
      out[count++] = field;
    });
  }
  fields.resize(count);
}

void SplitInto(std::string_view line, const SplitterTraits& traits, vb::Array<std::string>& out,
               const MessageSink& sink) {
  try {
    for (long slot = 1; slot <= traits.clearedSlots; ++slot) out[slot].clear();
    std::vector<std::string> fields = SplitRecord(line, traits);
    for (std::size_t k = 0; k < fields.size(); ++k) {
      out[static_cast<long>(k) + 1] = std::move(fields[k]);
    }
  } catch (const std::exception&) {
    if (sink) sink(traits.failureMessage, kInformationTitle);
  }
}

std::string StripSeparators(std::string_view text, std::array<std::string_view, 2> separators) {
  if (CharCount(text) > 32767) return std::string(text);
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = CharLength(text, i);
    const std::string_view ch = text.substr(i, len);
    if (!IsSeparator(ch, separators)) kept += ch;
    i += len;
  }
  return text::Trim(kept);
}

std::string StripCommasFrom(std::string_view text) {
  return StripSeparators(text, {kComma, kFullWidthComma});
}

std::string StripBarsFrom(std::string_view text) { return StripSeparators(text, {kBar, {}}); }

}  // namespace hyd
