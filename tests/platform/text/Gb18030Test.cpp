#include "platform/text/Gb18030.h"

#include <gtest/gtest.h>

namespace {

using namespace text;

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Gb18030Test, EuroIsTheGbkByte0x80) {
  EXPECT_EQ(EncodeGb18030("€"), "\x80");
  EXPECT_EQ(EncodeGb18030("a€b€"), "a\x80" "b\x80");
  EXPECT_EQ(DecodeGb18030("\x80"), "€");
  EXPECT_EQ(DecodeGb18030("\xA2\xE3"), "€");  // GB18030's own euro is read too
}

TEST(Gb18030Test, CharactersOutsideGbkUseFourBytes) {
  EXPECT_EQ(EncodeGb18030("𠀀"), "\x95\x32\x82\x36");
  EXPECT_EQ(EncodeGb18030("㐀"), "\x81\x39\xEE\x39");
  EXPECT_EQ(DecodeGb18030("\x95\x32\x82\x36\x81\x39\xEE\x39"), "𠀀㐀");
}

TEST(Gb18030Test, UndecodableBytesBecomeReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::string expected;
  };
  const Case cases[] = {
      {"a\xFF" "b", "a" + kReplacement + "b"},
      {"\x81\r\n", kReplacement + "\r\n"},        // a lead byte does not swallow the line end
      {"ab\x81", "ab" + kReplacement},             // cut off at the end
      {"\xB0\xA1\xB0", "啊" + kReplacement},
      {"\x84\x31\xA5\x30" "x", kReplacement + "x"},  // well-formed but unassigned: one character
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeGb18030(c.bytes), c.expected);
}

// Text that grows to three times its bytes (euro signs, stray bytes), and characters at every
// place of an eight-byte word, decode as each piece decodes alone.
TEST(Gb18030Test, DecodingAsPiecesWhateverTheTextGrowsTo) {
  struct Piece {
    std::string bytes;
    std::string text;
  };
  const Piece pieces[] = {{"\x80", "€"}, {"\xFF", kReplacement}, {"\xB0\xA1", "啊"},
                          {"\x95\x32\x82\x36", "𠀀"}, {"a", "a"}, {"\r\n", "\r\n"}};
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.text);
    std::string bytes, expected;
    for (int n = 0; n < 3000; ++n) {
      bytes += p.bytes;
      expected += p.text;
    }
    EXPECT_EQ(DecodeGb18030(bytes), expected);
    for (int lead = 0; lead <= 9; ++lead) {
      const std::string ascii(static_cast<std::size_t>(lead), 'x');
      EXPECT_EQ(DecodeGb18030(ascii + p.bytes + "12345678" + p.bytes), ascii + p.text + "12345678" + p.text);
    }
  }
  std::string stray, strayText;
  for (int n = 0; n < 1000; ++n) {
    stray += '\xFF';
    strayText += kReplacement;
  }
  std::size_t replaced = 0;
  EXPECT_EQ(DecodeGb18030(stray + "\x80", replaced), strayText + "€");
  EXPECT_EQ(replaced, 1000u);
}

// Text that grows to twice its bytes ("ä", four bytes for two), shrinks to a third (the euro),
// malformed bytes and four-byte characters, each at every place of a sixteen-byte block and long
// enough to be encoded in several pieces, with runs of ASCII between: the bytes are those of each
// character alone, appended or written into room of twice the text.
TEST(Gb18030Test, EncodingAsPiecesWhateverTheTextGrowsTo) {
  struct Piece {
    std::string text;
    std::string bytes;
  };
  const Piece pieces[] = {{"ä", "\x81\x30\x8A\x31"}, {"€", "\x80"}, {"\xFF", "?"},
                          {"中", "\xD6\xD0"},       {"𠀀", "\x95\x32\x82\x36"}, {"a", "a"}};
  const std::string run = "1234567890123456789";
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.bytes);
    for (std::size_t lead = 0; lead <= 17; ++lead) {
      std::string text(lead, 'x'), expected(lead, 'x');
      for (int n = 0; n < 12000; ++n) {
        text += p.text;
        expected += p.bytes;
        if (n % 7 == 0) {
          text += run;
          expected += run;
        }
      }
      EXPECT_TRUE(EncodeGb18030(text) == expected) << lead;
      std::string room(2 * text.size() + 16, '\0');
      room.resize(static_cast<std::size_t>(WriteGb18030(text, room.data()) - room.data()));
      EXPECT_TRUE(room == expected) << lead;
    }
  }
}

TEST(Gb18030Test, InvalidUtf8IsWrittenAsQuestionMarks) {
  EXPECT_EQ(EncodeGb18030("a\xFF" "b"), "a?b");
  EXPECT_EQ(EncodeGb18030("x\xE6\xB0" "y"), "x?y");  // a cut-off character is one "?"
  EXPECT_EQ(EncodeGb18030("\xE6\xB0"), "?");
  EXPECT_EQ(EncodeGb18030("\xED\xA0\x80" "啊"), "?\xB0\xA1");  // an encoded surrogate
}

// A character's bytes are the same alone, met again, next to ASCII, to other characters and to
// malformed bytes, and after an encoding that stopped at a bad byte.
TEST(Gb18030Test, CharactersKeepTheirBytesWhereverTheyStand) {
  struct Case {
    std::string utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"中", "\xD6\xD0"},
      {"Ⅲ", "\xA2\xF3"},
      {"\xC2\x80", "\x81\x30\x81\x30"},      // U+0080, the first four-byte code
      {"\xEF\xBF\xBD", "\x84\x31\xA4\x37"},  // U+FFFD itself
      {"\xEF\xBF\xBE", "\x84\x31\xA4\x38"},  // U+FFFE
      {"\xEE\x80\x80", "\xAA\xA1"},          // private use
      {"😀", "\x94\x39\xFC\x36"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(EncodeGb18030(c.utf8), c.bytes);
    EXPECT_EQ(EncodeGb18030(c.utf8 + c.utf8 + "a" + c.utf8), c.bytes + c.bytes + "a" + c.bytes);
    EXPECT_EQ(EncodeGb18030("中" + c.utf8 + "\xE6\xB0" + c.utf8 + "\xFF" "中"),
              "\xD6\xD0" + c.bytes + "?" + c.bytes + "?\xD6\xD0");
    EXPECT_EQ(EncodeGb18030("€" + c.utf8 + "€"), "\x80" + c.bytes + "\x80");
  }
}

TEST(Gb18030Test, LongMixedTextRoundTrips) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "定额,水利┊€𠀀 line\r\n";
  EXPECT_EQ(DecodeGb18030(EncodeGb18030(text)), text);
}

// A long file is encoded a block at a time, each block ending after an ASCII byte: the pieces
// give the bytes of the whole, malformed sequences cut short by a line end included.
TEST(Gb18030Test, TextCutAfterAnyAsciiByteEncodesAsWhole) {
  const std::string text = "a€工程\r\n\xE4\xB8\r\n𠀀|\x80x\xF0\x9F\r\n㐀,末";
  const std::string whole = EncodeGb18030(text);
  for (std::size_t cut = 1; cut < text.size(); ++cut) {
    if (static_cast<unsigned char>(text[cut - 1]) >= 0x80) continue;
    SCOPED_TRACE(cut);
    std::string pieces = "前";
    AppendGb18030(std::string_view(text).substr(0, cut), pieces);
    AppendGb18030(std::string_view(text).substr(cut), pieces);
    EXPECT_EQ(pieces, "前" + whole);
  }
}

}  // namespace
