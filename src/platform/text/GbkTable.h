#pragma once
// The GBK code page's double-byte characters (lead 0x81-0xFE, trail 0x40-0xFE), built once from
// glibc's GBK table (kept in Gb18030Table.cpp), which agrees with the Windows code page 936.
#include <cstdint>

namespace text::detail {

// 0 when the code has no character.
char32_t GbkCodeToChar(std::uint16_t code);
// 0 when the character has no double-byte GBK code.
std::uint16_t GbkCharToCode(char32_t c);

}  // namespace text::detail
