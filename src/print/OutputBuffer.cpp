/*
 * Collects output in one block and delivers it in order, when room runs out or on Flush.
 */
#include "print/OutputBuffer.h"

#include <algorithm>
#include <cstring>

namespace print {

OutputBuffer::OutputBuffer(std::function<void(std::string_view)> deliver, std::size_t capacity)
    : deliver_(std::move(deliver)), capacity_(capacity), data_(new char[capacity]) {}

// Flushing first leaves nothing held, so a larger block can replace the old one without copying.
// The pointer holds until the next Reserve.
char* OutputBuffer::Reserve(std::size_t count) {
  if (capacity_ - used_ < count) {
    Flush();
    if (capacity_ < count) {
      capacity_ = count;
      data_.reset(new char[capacity_]);
    }
  }
  return data_.get() + used_;
}

void OutputBuffer::Append(std::string_view bytes) {
  // A block as large as the buffer gains nothing from a copy in it.
  if (bytes.size() >= capacity_) {
    // What is held goes first, to keep the order.
    Flush();
    deliver_(bytes);
    return;
  }
  while (!bytes.empty()) {
    const std::size_t piece = std::min(bytes.size(), capacity_);
    char* at = Reserve(piece);
    std::memcpy(at, bytes.data(), piece);
    Commit(at + piece);
    bytes.remove_prefix(piece);
  }
}

void OutputBuffer::Flush() {
  if (used_ == 0) return;
  deliver_(std::string_view(data_.get(), used_));
  // Reset only after delivery: if deliver_ throws, the bytes stay held.
  used_ = 0;
}

}  // namespace print
