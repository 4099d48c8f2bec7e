// The sixteen-byte search gives the bit of every byte equal to the one sought, and of no other,
// wherever the run starts, for bytes above 0x7F (the lead and trail bytes of Chinese text) too.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/ByteScan.h"

namespace {

// The answer a byte at a time, what the wide form must agree with.
unsigned ByteAtATime(const char* at, char byte) {
  unsigned found = 0;
  for (std::size_t k = 0; k < text::kWideScanBytes; ++k)
    if (at[k] == byte) found |= 1u << k;
  return found;
}

TEST(WideMatches, GivesTheBitOfEveryMatchingByteWhereverTheRunStarts) {
  // "|" fields, a UTF-8 Chinese name (bytes 0xE4 0xB8 0xAD ...) and a byte 0xFF; seventeen
  // starting points, so loads at every offset from an aligned start are looked at.
  const std::string bytes = std::string("1|2||中文名称|\xFF|a|") + "定额||" + std::string(16, '|') + "xyz";
  for (const char sought : {'|', '1', '\xFF', '\xE4', '\xAD', 'q'}) {
    for (std::size_t start = 0; start + text::kWideScanBytes <= bytes.size() && start <= 16; ++start) {
      SCOPED_TRACE(testing::Message() << "byte " << static_cast<int>(static_cast<unsigned char>(sought))
                                      << " from " << start);
      EXPECT_EQ(text::WideMatches(bytes.data() + start, sought), ByteAtATime(bytes.data() + start, sought));
    }
  }
  // Sixteen separators: every bit; none: no bit.
  EXPECT_EQ(text::WideMatches(std::string(16, '|').data(), '|'), 0xFFFFu);
  EXPECT_EQ(text::WideMatches(std::string(16, 'x').data(), '|'), 0u);
}

}  // namespace
