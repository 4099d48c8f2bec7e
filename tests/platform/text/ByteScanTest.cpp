// The sixteen-byte search gives the bit of every byte equal to the one sought, and of no other,
// wherever the run starts, for bytes above 0x7F (the lead and trail bytes of Chinese text) too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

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

namespace {

// A composed line's separators counted and its line breaks spotted, at every length around the
// sixteen-byte steps and past the 255 steps a lane can sum before it is emptied.
TEST(CountAndSpot, AgreesWithAByteAtATimeCountAtEveryLength) {
  std::string line;
  for (int i = 0; i < 5000; ++i) line += i % 7 == 0 ? '|' : i % 11 == 0 ? '\xE4' : static_cast<char>('a' + i % 26);
  for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 255u * 16u, 255u * 16u + 1u, 4999u, 5000u}) {
    for (const std::string& breakAt : {std::string(), std::string("\r"), std::string("\n")}) {
      std::string s = line.substr(0, n);
      if (!breakAt.empty() && !s.empty()) s[s.size() / 2] = breakAt[0];
      std::size_t bars = 0;
      bool spotted = false;
      for (char c : s) {
        bars += c == '|';
        spotted = spotted || c == '\r' || c == '\n';
      }
      SCOPED_TRACE(testing::Message() << n << " bytes, break " << !breakAt.empty());
      const text::ByteCensus seen = text::CountAndSpot(s, '|', '\r', '\n');
      EXPECT_EQ(seen.count, bars);
      EXPECT_EQ(seen.spotted, spotted);
    }
  }
  // Every byte the one counted: 5,000 of them, more than one lane holds.
  EXPECT_EQ(text::CountAndSpot(std::string(5000, '|'), '|', '\r', '\n').count, 5000u);
}

// Style ids passed over four at a time stop at the first that is none of the three, wherever it
// stands among the four, and at the end when all are passed.
TEST(FirstWordNotIn, StopsAtTheFirstOtherWordWhereverItStands) {
  const uint32_t a = 0, b = 7, c = 9;
  for (int length : {0, 1, 3, 4, 5, 8, 13}) {
    for (int other = -1; other < length; ++other) {
      std::vector<uint32_t> words(static_cast<std::size_t>(length));
      for (int i = 0; i < length; ++i) words[static_cast<std::size_t>(i)] = i % 3 == 0 ? a : i % 3 == 1 ? b : c;
      if (other >= 0) words[static_cast<std::size_t>(other)] = 8;
      for (int from = 0; from <= length; ++from) {
        const int expected = other >= from ? other : length;
        SCOPED_TRACE(testing::Message() << length << " words, other at " << other << ", from " << from);
        EXPECT_EQ(text::FirstWordNotIn(words, from, length, a, b, c), expected);
      }
    }
  }
}

}  // namespace

namespace {

// A line cut at its separators in the pass that finds its end: the line ends at the first stop
// byte (or where the text does) and every separator before it is given in order, at least as
// many as asked for, wherever the line starts and ends against the sixteen-byte steps, and
// however many separators one step holds.
TEST(CutLine, GivesTheSeparatorsBeforeTheLinesEndAsAByteAtATimeWalkFindsThem) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += i % 37 == 0 ? '\r' : i % 5 == 0 || (i > 100 && i < 120) ? '|' : i % 13 == 0 ? '\xE4' : 'a';
  for (std::size_t start = 0; start < 120; start += 7) {
    for (std::size_t end : {start, start + 1, start + 15, start + 16, start + 17, start + 40, text.size()}) {
      end = std::min(end, text.size());
      for (const std::size_t cuts : {0u, 1u, 3u, 31u}) {
        SCOPED_TRACE(testing::Message() << "from " << start << " to " << end << ", " << cuts << " asked");
        std::vector<uint32_t> expected;
        std::size_t stop = start;
        while (stop < end && text[stop] != '\r') {
          if (text[stop] == '|') expected.push_back(static_cast<uint32_t>(stop - start));
          ++stop;
        }
        uint32_t out[31 + 16];
        const char* lineEnd = nullptr;
        const std::size_t n = text::CutLine(text.data() + start, text.data() + end, '|', '\r', cuts, out, lineEnd);
        EXPECT_EQ(lineEnd, text.data() + stop);
        ASSERT_LE(n, cuts + 15);
        EXPECT_GE(n, std::min(cuts, expected.size()));
        ASSERT_LE(n, expected.size());
        for (std::size_t k = 0; k < n; ++k) EXPECT_EQ(out[k], expected[k]) << k;
      }
    }
  }
}

}  // namespace
