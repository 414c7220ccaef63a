/*
 * Encodes a band of palette-indexed pixels with libsixel and appends the result to a string. The
 * dither object carries the sixteen colours, the output object carries the callback that receives
 * the encoded bytes, and sixel_encode brings the two together with the pixels. A failure at any
 * step leaves the string as it was.
 */
#include "host/SixelImage.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <sixel/sixel.h>

namespace host {
namespace {

struct DitherUnref {
  void operator()(sixel_dither_t* dither) const { sixel_dither_unref(dither); }
};
struct OutputUnref {
  void operator()(sixel_output_t* output) const { sixel_output_unref(output); }
};

// libsixel may call this several times for one image; out is the string given to sixel_output_new.
int AppendTo(char* data, int size, void* out) {
  static_cast<std::string*>(out)->append(data, static_cast<std::size_t>(size));
  return size;
}

}  // namespace

void AppendSixel(const PixelBand& band, std::string& out) {
  if (band.Width <= 0 || band.Height <= 0) return;
  sixel_dither_t* madeDither = nullptr;
  if (SIXEL_FAILED(sixel_dither_new(&madeDither, 16, nullptr))) return;
  const std::unique_ptr<sixel_dither_t, DitherUnref> dither(madeDither);
  std::array<unsigned char, 16 * 3> palette{};
  for (std::size_t i = 0; i < 16; ++i) {
    // Colours lie flat as R, G, B: colour 2 takes bytes 6 to 8.
    palette[3 * i] = (*band.Colours)[i].R;
    palette[3 * i + 1] = (*band.Colours)[i].G;
    palette[3 * i + 2] = (*band.Colours)[i].B;
  }
  sixel_dither_set_palette(dither.get(), palette.data());
  // Each pixel is one byte that indexes the palette.
  sixel_dither_set_pixelformat(dither.get(), SIXEL_PIXELFORMAT_PAL8);
  sixel_output_t* madeOutput = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&madeOutput, AppendTo, &out, nullptr))) return;
  const std::unique_ptr<sixel_output_t, OutputUnref> output(madeOutput);
  // libsixel reads the pixels as one block, row after row.
  std::vector<unsigned char> pixels(static_cast<std::size_t>(band.Width) *
                                    static_cast<std::size_t>(band.Height));
  for (int y = 0; y < band.Height; ++y)
    std::copy_n(band.Row(y), band.Width,
                pixels.begin() + static_cast<std::ptrdiff_t>(y) * band.Width);
  // Encoding can fail after the callback has appended some bytes; cutting back to this length
  // removes the partial image.
  const std::size_t before = out.size();
  if (SIXEL_FAILED(
          sixel_encode(pixels.data(), band.Width, band.Height, 8, dither.get(), output.get())))
    out.resize(before);
}

}  // namespace host
