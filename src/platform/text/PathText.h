#pragma once
// Paths and the program's UTF-8 text. The program holds every path as UTF-8; where it makes a
// std::filesystem::path or reads one back it goes through these, so that on Windows (where a
// path is UTF-16 and a plain std::string would be taken byte for byte) Chinese names survive.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace text {

std::filesystem::path PathOf(std::string_view utf8);
std::string Utf8Of(const std::filesystem::path& path);
// A path's name (its last part) as UTF-8.
std::string NameOf(const std::filesystem::path& path);

// The path as the system must be given it. A path made from UTF-8 text without PathOf (a
// std::string passed where a path is taken) reaches Windows with each byte as a character; each
// part of it that reads as UTF-8 so is read as UTF-8. Elsewhere the path as it is.
std::filesystem::path SystemPath(const std::filesystem::path& path);

// A program's command-line arguments after its own name, as UTF-8. On Windows argv holds them in
// the ANSI code page, where a Chinese name is lost; they are read again from the wide command line.
std::vector<std::string> ArgumentsOf(int argc, char** argv);

}  // namespace text
