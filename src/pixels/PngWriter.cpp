#include "pixels/PngWriter.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>

namespace pixels {

PngWriter::PngWriter(uint32_t width, uint32_t height, std::span<const Rgb> palette, Deliver deliver)
    : deliver_(std::move(deliver)) {
  png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
  if (png_ != nullptr) info_ = png_create_info_struct(png_);
  if (info_ == nullptr) {
    png_destroy_write_struct(&png_, nullptr);
    throw PngFailed("no memory for the picture");
  }
  png_set_write_fn(png_, this, OnWrite, OnFlush);
  try {
    Begin(width, height, palette);
  } catch (...) {
    png_destroy_write_struct(&png_, &info_);
    throw;
  }
}

PngWriter::~PngWriter() { png_destroy_write_struct(&png_, &info_); }

void PngWriter::Begin(uint32_t width, uint32_t height, std::span<const Rgb> palette) {
  if (setjmp(png_jmpbuf(png_)) != 0) Rethrow();
  // Without a palette, eight bits a primary; sixteen colours fit in four
  // bits a pixel.
  const int depth = palette.empty() ? 8 : palette.size() <= 16 ? 4 : 8;
  fourBits_ = depth == 4;
  // A picture may be as tall as a million lines of glyphs, far past the
  // height libpng accepts by default; PNG itself allows 2^31 - 1.
  png_set_user_limits(png_, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  png_set_IHDR(png_, info_, width, height, depth,
               palette.empty() ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!palette.empty()) {
    png_color colours[MostColours] = {};
    const std::size_t count = std::min(palette.size(), MostColours);
    for (std::size_t i = 0; i < count; ++i) colours[i] = {palette[i].R, palette[i].G, palette[i].B};
    png_set_PLTE(png_, info_, colours, static_cast<int>(count));
  }
  // Filters rarely help a palette picture and cost a pass over every row.
  png_set_filter(png_, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  // zlib's level 3 of 9: the files come out about two fifths larger than
  // at its default, 6, in two thirds of the time; rows of glyphs compress
  // well either way.
  png_set_compression_level(png_, 3);
  png_write_info(png_, info_);
}

void PngWriter::WriteRow(std::span<const uint8_t> row) {
  if (fourBits_) {
    // Two pixels a byte, the left one high: as libpng would pack them, in
    // a loop the compiler can widen.
    packed_.resize((row.size() + 1) / 2);
    for (std::size_t at = 0; at + 1 < row.size(); at += 2)
      packed_[at / 2] = static_cast<uint8_t>(row[at] << 4 | row[at + 1]);
    if (row.size() % 2 != 0) packed_.back() = static_cast<uint8_t>(row.back() << 4);
    row = packed_;
  }
  WritePacked(row.data());
}

void PngWriter::WritePacked(const uint8_t* row) {
  if (setjmp(png_jmpbuf(png_)) != 0) Rethrow();
  png_write_row(png_, row);
}

void PngWriter::Finish() {
  if (setjmp(png_jmpbuf(png_)) != 0) Rethrow();
  png_write_end(png_, info_);
}

void PngWriter::OnWrite(png_struct_def* png, unsigned char* data, std::size_t length) {
  auto* writer = static_cast<PngWriter*>(png_get_io_ptr(png));
  try {
    writer->deliver_({reinterpret_cast<const char*>(data), length});
  } catch (...) {
    writer->thrown_ = std::current_exception();
    png_error(png, "the output failed");
  }
}

void PngWriter::OnError(png_struct_def* png, const char* message) {
  static_cast<PngWriter*>(png_get_error_ptr(png))->failure_ = message;
  png_longjmp(png, 1);
}

void PngWriter::Rethrow() {
  if (thrown_) std::rethrow_exception(thrown_);
  throw PngFailed(failure_);
}

}  // namespace pixels
