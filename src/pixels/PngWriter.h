#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "pixels/Rgb.h"

struct png_struct_def;
struct png_info_def;

namespace pixels {

// libpng refused the picture, or delivering its bytes failed.
class PngFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A palette PNG (or with no palette an RGB one) written a row at a time, so that a picture of any
// height takes the memory of one row; the bytes go to deliver as they are made. Throws PngFailed,
// and whatever deliver throws, from each call.
class PngWriter {
 public:
  using Deliver = std::function<void(std::string_view bytes)>;

  PngWriter(uint32_t width, uint32_t height, std::span<const Rgb> palette, Deliver deliver);
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;
  ~PngWriter();

  // One row of palette numbers, width of them; of an RGB picture, three
  // bytes a pixel, red, green and blue.
  void WriteRow(std::span<const uint8_t> row);
  // After the last row.
  void Finish();

  static constexpr std::size_t MostColours = 256;

 private:
  // libpng's callbacks: their error leaves libpng by longjmp to the call
  // that set it, which throws then, outside libpng's frames.
  static void OnWrite(png_struct_def* png, unsigned char* data, std::size_t length);
  static void OnFlush(png_struct_def*) {}
  [[noreturn]] static void OnError(png_struct_def* png, const char* message);
  static void OnWarning(png_struct_def*, const char*) {}
  [[noreturn]] void Rethrow();
  void Begin(uint32_t width, uint32_t height, std::span<const Rgb> palette);
  void WritePacked(const uint8_t* row);

  png_struct_def* png_ = nullptr;
  png_info_def* info_ = nullptr;
  Deliver deliver_;
  std::string failure_;
  std::exception_ptr thrown_;
  bool fourBits_ = false;
  std::vector<uint8_t> packed_;
};

}  // namespace pixels
