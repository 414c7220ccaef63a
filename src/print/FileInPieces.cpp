/*
 * Reads a file from start to end through one 64 KB buffer, handing each filled part to the caller;
 * an empty result means success.
 */
#include "print/FileInPieces.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "cli/Quoted.h"

namespace print {
namespace {

constexpr std::size_t PieceSize = 1 << 16;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string Failure(const std::string& path, int error) {
  return "cannot read " + cli::Quoted(path) + ": " + std::strerror(error);
}

}  // namespace

std::string ReadInPieces(const std::string& path,
                         const std::function<void(std::span<const uint8_t> piece)>& take) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return Failure(path, errno);
  std::vector<uint8_t> piece(PieceSize);
  // The span points into the reused buffer, so take must copy what it wants to keep. An empty file
  // never calls it.
  while (const std::size_t got = std::fread(piece.data(), 1, piece.size(), file.get()))
    take(std::span(piece).first(got));
  // A read error also ends the loop, after earlier pieces were handed on.
  if (std::ferror(file.get())) return Failure(path, errno != 0 ? errno : EIO);
  return {};
}

}  // namespace print
