// Writes src/platform/text/Gb18030Table.cpp, the GB18030 and GBK mappings the file codec uses,
// from glibc's iconv. Run by hand on Linux when the mapping is to be taken again:
//   build/tools/gb18030gen > src/platform/text/Gb18030Table.cpp
// The programs carry the table and never call iconv, so every build (Windows has no iconv) reads
// and writes the same bytes; tests/platform/text/Gb18030IconvTest.cpp holds the table to iconv.
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// One whole conversion of `in`; false unless iconv converts every byte.
bool Convert(iconv_t cd, const std::string& in, std::string& out) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char buf[64];
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char* outPtr = buf;
  size_t outLeft = sizeof buf;
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return false;
  if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<size_t>(-1)) return false;
  out.assign(buf, outPtr);
  return inLeft == 0;
}

std::string Utf32(char32_t c) {
  return std::string(reinterpret_cast<const char*>(&c), 4);  // UTF-32LE on this machine
}

// The one code point of a UTF-32LE result, or 0 when it is not exactly one.
char32_t OneCodePoint(const std::string& utf32) {
  if (utf32.size() != 4) return 0;
  char32_t c;
  std::memcpy(&c, utf32.data(), 4);
  return c;
}

iconv_t Open(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "gb18030gen: iconv has no %s -> %s\n", from, to);
    std::exit(1);
  }
  return cd;
}

constexpr int kTrails = 0xFF - 0x40;

uint32_t Linear(int b1, int b2, int b3, int b4) {
  return static_cast<uint32_t>(((b1 - 0x81) * 10 + (b2 - 0x30)) * 126 + (b3 - 0x81)) * 10 + (b4 - 0x30);
}

struct Range {
  uint32_t linear;
  char32_t first;
  uint32_t count;
};

}  // namespace

int main() {
  iconv_t fromGb = Open("UTF-32LE", "GB18030");
  iconv_t fromGbk = Open("UTF-32LE", "GBK");
  iconv_t toGb = Open("GB18030", "UTF-32LE");

  std::vector<char32_t> twoByte((0xFE - 0x81 + 1) * kTrails, 0);
  std::vector<std::pair<uint16_t, char32_t>> gbkDifferences;
  std::string out;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
      char32_t gb = Convert(fromGb, bytes, out) ? OneCodePoint(out) : 0;
      char32_t gbk = Convert(fromGbk, bytes, out) ? OneCodePoint(out) : 0;
      twoByte[(lead - 0x81) * kTrails + (trail - 0x40)] = gb;
      if (gb != gbk) gbkDifferences.emplace_back(static_cast<uint16_t>(lead << 8 | trail), gbk);
    }
  }

  // Four-byte codes, as runs where code and code point both step by one.
  std::vector<Range> ranges;
  auto addFour = [&](uint32_t linear, char32_t c) {
    if (!ranges.empty()) {
      Range& last = ranges.back();
      if (last.linear + last.count == linear && last.first + last.count == c) {
        ++last.count;
        return;
      }
    }
    ranges.push_back({linear, c, 1});
  };
  for (int b1 = 0x81; b1 <= 0xFE; ++b1)
    for (int b2 = 0x30; b2 <= 0x39; ++b2)
      for (int b3 = 0x81; b3 <= 0xFE; ++b3)
        for (int b4 = 0x30; b4 <= 0x39; ++b4) {
          const std::string bytes{static_cast<char>(b1), static_cast<char>(b2), static_cast<char>(b3),
                                  static_cast<char>(b4)};
          if (!Convert(fromGb, bytes, out)) continue;
          const char32_t c = OneCodePoint(out);
          if (c == 0) {
            std::fprintf(stderr, "gb18030gen: %02X%02X%02X%02X gives no single character\n", b1, b2, b3, b4);
            return 1;
          }
          addFour(Linear(b1, b2, b3, b4), c);
        }

  // The decoding's inverse, and where iconv's encoding differs from it.
  std::map<char32_t, std::string> inverse;
  for (int lead = 0x81; lead <= 0xFE; ++lead)
    for (int trail = 0x40; trail <= 0xFE; ++trail)
      if (char32_t c = twoByte[(lead - 0x81) * kTrails + (trail - 0x40)])
        inverse.emplace(c, std::string{static_cast<char>(lead), static_cast<char>(trail)});
  for (const Range& r : ranges)
    for (uint32_t k = 0; k < r.count; ++k) {
      uint32_t l = r.linear + k;
      const char b4 = static_cast<char>(0x30 + l % 10);
      l /= 10;
      const char b3 = static_cast<char>(0x81 + l % 126);
      l /= 126;
      const char b2 = static_cast<char>(0x30 + l % 10);
      const char b1 = static_cast<char>(0x81 + l / 10);
      inverse.emplace(r.first + k, std::string{b1, b2, b3, b4});
    }
  std::vector<std::pair<char32_t, std::string>> encodeDifferences;
  for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string bytes;
    if (!Convert(toGb, Utf32(c), bytes)) bytes.clear();
    const auto it = inverse.find(c);
    const std::string expected = it == inverse.end() ? std::string() : it->second;
    if (bytes != expected) encodeDifferences.emplace_back(c, bytes);
  }

  std::printf(
      "// Generated by tools/gb18030gen.cpp from glibc's iconv; do not edit.\n"
      "#include \"platform/text/Gb18030Table.h\"\n\n"
      "namespace text::detail {\n\n"
      "// Lead 0x81-0xFE by trail 0x40-0xFE; 0 where the code has no character.\n"
      "const char32_t kGb18030TwoByte[kGb18030Leads * kGb18030Trails] = {\n");
  for (std::size_t i = 0; i < twoByte.size(); ++i)
    std::printf("%s0x%04X,%s", i % 12 == 0 ? "    " : "", static_cast<unsigned>(twoByte[i]),
                i % 12 == 11 || i + 1 == twoByte.size() ? "\n" : " ");
  std::printf("};\n\nconst FourByteRange kGb18030FourByte[] = {\n");
  for (const Range& r : ranges)
    std::printf("    {%u, 0x%04X, %u},\n", r.linear, static_cast<unsigned>(r.first), r.count);
  std::printf("};\nconst std::size_t kGb18030FourByteCount = sizeof kGb18030FourByte / sizeof kGb18030FourByte[0];\n\n");
  std::printf("// Characters GB18030 writes otherwise than the decoding's inverse; no bytes: not writable.\n"
              "const EncodeException kGb18030EncodeExceptions[] = {\n");
  for (const auto& [c, bytes] : encodeDifferences) {
    uint32_t packed = 0;
    for (std::size_t k = 0; k < bytes.size(); ++k) packed |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[k])) << (8 * k);
    std::printf("    {0x%04X, 0x%08X, %zu},\n", static_cast<unsigned>(c), packed, bytes.size());
  }
  if (encodeDifferences.empty()) std::printf("    {0, 0, 0},\n");
  std::printf("};\nconst std::size_t kGb18030EncodeExceptionCount = %zu;\n\n", encodeDifferences.size());
  // GBK's differences as runs of codes whose characters step by one, or are all missing.
  struct Run {
    uint16_t code;
    char32_t first;
    uint32_t count;
  };
  std::vector<Run> runs;
  for (const auto& [code, c] : gbkDifferences) {
    if (!runs.empty()) {
      Run& last = runs.back();
      const bool next = last.code + last.count == code;
      if (next && ((c == 0 && last.first == 0) || (c != 0 && last.first != 0 && last.first + last.count == c))) {
        ++last.count;
        continue;
      }
    }
    runs.push_back({code, c, 1});
  }
  std::printf("// Runs of two-byte codes GBK reads otherwise than GB18030: from `code`, `count` codes read as\n"
              "// `first`, `first` + 1, ..., or have no character in GBK when `first` is 0.\n"
              "const GbkDifference kGbkDifferences[] = {\n");
  for (const Run& r : runs) std::printf("    {0x%04X, 0x%04X, %u},\n", r.code, static_cast<unsigned>(r.first), r.count);
  if (runs.empty()) std::printf("    {0, 0, 0},\n");
  std::printf("};\nconst std::size_t kGbkDifferenceCount = %zu;\n\n}  // namespace text::detail\n", runs.size());
  return 0;
}
