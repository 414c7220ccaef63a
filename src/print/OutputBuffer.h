#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace print {

// Bytes on their way out, handed on in large pieces: printing writes a
// picture's rows here and the buffer passes them on whenever it fills, so
// output costs one write per block rather than one per cell or row. What is
// held when it goes is dropped: delivering may fail, and a destructor must
// not, so the owner flushes at the end.
class OutputBuffer {
 public:
  static constexpr std::size_t DefaultCapacity = 1 << 18;

  explicit OutputBuffer(std::function<void(std::string_view)> deliver,
                        std::size_t capacity = DefaultCapacity);
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  // Room for at least count more bytes, delivering what is held first when
  // needed; write them at the pointer returned, then Commit the end.
  char* Reserve(std::size_t count);
  void Commit(char* end) { used_ = static_cast<std::size_t>(end - data_.get()); }
  void Append(std::string_view bytes);
  void Flush();

 private:
  std::function<void(std::string_view)> deliver_;
  std::size_t capacity_;
  std::unique_ptr<char[]> data_;
  std::size_t used_ = 0;
};

}  // namespace print
