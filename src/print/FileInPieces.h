#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace print {

// A file handed on in pieces of a small buffer, from its start to its end,
// so that a file of any length takes little memory. An error text naming
// the file when it cannot be read.
std::string ReadInPieces(const std::string& path,
                         const std::function<void(std::span<const uint8_t> piece)>& take);

}  // namespace print
