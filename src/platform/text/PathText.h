#pragma once
// Paths and the program's UTF-8 text. The program holds every path as UTF-8; where it makes a
// std::filesystem::path or reads one back it goes through these, so that on Windows (where a
// path is UTF-16 and a plain std::string would be taken byte for byte) Chinese names survive.
#include <filesystem>
#include <string>
#include <string_view>

namespace text {

std::filesystem::path PathOf(std::string_view utf8);
std::string Utf8Of(const std::filesystem::path& path);
// A path's name (its last part) as UTF-8.
std::string NameOf(const std::filesystem::path& path);

// The path as the system must be given it. A path made from UTF-8 text without PathOf (a
// std::string passed where a path is taken) reaches Windows with each byte as a character; each
// part of it that reads as UTF-8 so is read as UTF-8. Elsewhere the path as it is.
std::filesystem::path SystemPath(const std::filesystem::path& path);

}  // namespace text
