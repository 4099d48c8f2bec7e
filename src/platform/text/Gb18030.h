#pragma once
// The file codec. Data files are GB18030, which writes every GBK character with GBK's bytes and
// loses nothing for characters outside GBK. The one GBK byte GB18030 lacks, 0x80 for the euro
// sign, is read and written as GBK does.
#include <string>
#include <string_view>

namespace text {

// GB18030 bytes -> UTF-8. Bytes that do not decode become U+FFFD; nothing is dropped silently.
std::string DecodeGb18030(std::string_view bytes);
// The same, counting in `replaced` the undecodable sequences that became U+FFFD.
std::string DecodeGb18030(std::string_view bytes, std::size_t& replaced);
// UTF-8 -> GB18030 bytes ("€" as the single byte 0x80). Invalid UTF-8 becomes "?".
std::string EncodeGb18030(std::string_view utf8);
// The same, added to `out`. Text cut after any ASCII byte (a line end) encodes piece by piece to
// the bytes it gives whole.
void AppendGb18030(std::string_view utf8, std::string& out);
// The same, written at `out`, which has room for 2 * utf8.size() + 16 bytes (the bytes past the
// encoding may be written over); gives the end of the encoding.
char* WriteGb18030(std::string_view utf8, char* out);

}  // namespace text
