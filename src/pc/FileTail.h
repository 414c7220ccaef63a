#pragma once
#include <cstdint>
#include <memory>
#include <string>

// The last bytes of a host file, read with the first look at it: where a
// piece of art keeps its metadata record, with a comment block before it.
// A program that lists a folder reads just these of each file, and finds
// them in memory.
namespace pc {

struct FileTail {
  // The record (128 bytes) and a block of up to 16 comment lines (an ID of
  // 5 bytes and 64 bytes a line) before it.
  static constexpr uint64_t Length = 128 + 5 + 16 * 64;

  uint64_t From = 0;  // where the bytes begin in the file
  std::shared_ptr<const std::string> Bytes;
};

}  // namespace pc
