#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The code page DOS names are spelled in (437), against the UTF-8 names of
// the host's file system.
namespace pc {

// The CP437 byte for a Unicode code point, or -1 when code page 437 has no
// such character. Control codes never count as characters of a name.
int Cp437FromUnicode(char32_t codePoint);

// A host name in CP437. Characters CP437 cannot spell, and bytes that are not
// UTF-8, each become one 00h byte, which no DOS name may contain.
std::string HostNameToCp437(std::string_view utf8);

// A DOS name back in UTF-8, for a file DOS creates on the host.
std::string Cp437ToHostName(std::string_view cp437);

// Upper case as DOS has it for code page 437: a to z, and the accented
// letters whose capitals the code page holds.
char DosUpperCase(char c);
std::string DosUpperCase(std::string_view s);

}  // namespace pc
