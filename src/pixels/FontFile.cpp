#include "pixels/FontFile.h"

#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "pixels/PsfUnicodeTable.h"

namespace pixels {
namespace {

// No console font comes near this: a larger file is not one.
constexpr std::size_t LargestFontFile = 4 << 20;

struct GzCloser {
  void operator()(gzFile file) const { gzclose(file); }
};

std::variant<std::vector<uint8_t>, std::string> ReadFontBytes(const std::string& path) {
  // zlib reads a file that is not compressed as it is.
  const std::unique_ptr<gzFile_s, GzCloser> file(gzopen(path.c_str(), "rb"));
  if (!file) return std::string(std::strerror(errno != 0 ? errno : ENOENT));
  // A piece at a time: a console font is a few kilobytes, and a buffer of
  // the largest size, cleared, would cost a picture more than drawing it.
  std::vector<uint8_t> bytes;
  std::array<uint8_t, 1 << 14> piece{};
  for (;;) {
    const int got = gzread(file.get(), piece.data(), static_cast<unsigned>(piece.size()));
    if (got < 0) return std::string("not a readable font file");
    if (got == 0) return bytes;
    bytes.insert(bytes.end(), piece.begin(), piece.begin() + got);
    if (bytes.size() > LargestFontFile) return std::string("too large for a console font");
  }
}

}  // namespace

std::variant<BitmapFont, std::string> LoadFontFile(const std::string& path) {
  auto read = LoadUnicodeFontFile(path);
  if (std::string* why = std::get_if<std::string>(&read)) return std::move(*why);
  return std::move(std::get<UnicodeFont>(read).Font);
}

std::variant<UnicodeFont, std::string> LoadUnicodeFontFile(const std::string& path) {
  auto read = ReadFontBytes(path);
  if (std::string* why = std::get_if<std::string>(&read)) return std::move(*why);
  const std::vector<uint8_t>& bytes = std::get<std::vector<uint8_t>>(read);
  std::optional<BitmapFont> font = ParsePsf(bytes);
  if (!font) return std::string("not a PSF font");
  return UnicodeFont{std::move(*font), ParsePsfUnicodeTable(bytes)};
}

}  // namespace pixels
