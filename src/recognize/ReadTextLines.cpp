/*
 * Reads at most the first 4096 bytes of a text in one go and splits them at line feeds, up to the
 * first end-of-file byte.
 */
#include <algorithm>
#include <array>

#include "recognize/Recognizer.h"

namespace {
// A description is a few lines; more than this is not one, and is cut.
constexpr uint16_t MostBytes = 4096;
constexpr char EndOfFile = 0x1A;
}  // namespace

std::vector<std::string> Recognizer::ReadTextLines(std::string_view path) {
  dos::TestedIo tested(dos_);
  dos::File file;
  dos_.Assign(file, dos::PathStr(path));
  dos_.ResetForReading(file, 1);
  if (dos_.IOResult() != 0) return {};
  std::array<char, MostBytes> bytes{};
  uint16_t got = 0;
  dos_.BlockRead(file, bytes.data(), MostBytes, got);
  dos_.Close(file);
  dos_.IOResult();

  const std::string_view text(bytes.data(), std::find(bytes.data(), bytes.data() + got, EndOfFile));
  std::vector<std::string> lines;
  // Empty lines inside the text are kept, but a line feed at its very end adds none:
  // "A\r\n\r\nB\r\n" gives "A", "" and "B".
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}
