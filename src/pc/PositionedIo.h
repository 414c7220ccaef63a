#pragma once
#include <cstdint>

// Reads and writes at a position of a host file, whole: a call the kernel
// cuts short or interrupts goes on from where it stopped. Both give the
// bytes moved, fewer than asked only at the end of the file, on a full disk
// or on an error.
namespace pc {

uint64_t ReadFully(int fd, uint8_t* buffer, uint64_t count, uint64_t offset);
uint64_t WriteFully(int fd, const uint8_t* buffer, uint64_t count, uint64_t offset);

}  // namespace pc
