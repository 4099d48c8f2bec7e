#include "platform/text/GbkTable.h"

#include <unordered_map>
#include <vector>

#include "platform/text/Gb18030Table.h"

namespace text::detail {

namespace {

// GBK's two-byte codes are GB18030's less the ones GBK lacks (private use, the euro's A2E3, ...).
struct GbkTable {
  std::vector<char32_t> toChar = std::vector<char32_t>(kGb18030Leads * kGb18030Trails, 0);
  std::unordered_map<char32_t, std::uint16_t> toCode;

  GbkTable() {
    toChar.assign(kGb18030TwoByte, kGb18030TwoByte + toChar.size());
    for (std::size_t d = 0; d < kGbkDifferenceCount; ++d) {
      const GbkDifference& run = kGbkDifferences[d];
      for (uint32_t k = 0; k < run.count; ++k) {
        const std::size_t index = Index(static_cast<std::uint16_t>(run.code + k));
        if (index < toChar.size()) toChar[index] = run.first == 0 ? 0 : run.first + k;
      }
    }
    toCode.reserve(22000);
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        const auto code = static_cast<std::uint16_t>(lead << 8 | trail);
        char32_t& c = toChar[Index(code)];
        if (c < 0x80 || c == 0xFFFD) {
          c = 0;
          continue;
        }
        toCode.emplace(c, code);  // the first code wins should a character have two
      }
    }
  }

  // The code's place in toChar; past the end for a code outside lead 0x81-0xFE, trail 0x40-0xFE.
  static std::size_t Index(std::uint16_t code) {
    const int lead = code >> 8, trail = code & 0xFF;
    if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail > 0xFE) return SIZE_MAX;
    return static_cast<std::size_t>((lead - 0x81) * kGb18030Trails + (trail - 0x40));
  }
};

const GbkTable& Table() {
  static const GbkTable table;
  return table;
}

}  // namespace

char32_t GbkCodeToChar(std::uint16_t code) {
  const std::size_t index = GbkTable::Index(code);
  return index == SIZE_MAX ? 0 : Table().toChar[index];
}

std::uint16_t GbkCharToCode(char32_t c) {
  const auto& map = Table().toCode;
  const auto it = map.find(c);
  return it == map.end() ? 0 : it->second;
}

}  // namespace text::detail
