#include "pixels/FontFile.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace pixels {
namespace {

// No console font comes near this: a larger file is not one.
constexpr std::size_t LargestFontFile = 4 << 20;

struct GzCloser {
  void operator()(gzFile file) const { gzclose(file); }
};

}  // namespace

std::variant<BitmapFont, std::string> LoadFontFile(const std::string& path) {
  // zlib reads a file that is not compressed as it is.
  const std::unique_ptr<gzFile_s, GzCloser> file(gzopen(path.c_str(), "rb"));
  if (!file) return std::string(std::strerror(errno != 0 ? errno : ENOENT));
  std::vector<uint8_t> bytes(LargestFontFile + 1);
  const int got = gzread(file.get(), bytes.data(), static_cast<unsigned>(bytes.size()));
  if (got < 0) return std::string("not a readable font file");
  bytes.resize(static_cast<std::size_t>(got));
  if (bytes.size() > LargestFontFile) return std::string("too large for a console font");
  std::optional<BitmapFont> font = ParsePsf(bytes);
  if (!font) return std::string("not a PSF font");
  return std::move(*font);
}

}  // namespace pixels
