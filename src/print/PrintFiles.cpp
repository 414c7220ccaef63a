#include "print/PrintFiles.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "cli/Quoted.h"
#include "print/RowPrinter.h"
#include "print/TextPrinter.h"

namespace print {
namespace {

constexpr std::size_t TextPieceSize = 1 << 16;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string Failure(const std::string& path, int error) {
  return "cannot read " + cli::Quoted(path) + ": " + std::strerror(error);
}

// A plain text straight from the file: it needs no interpreter, and a text
// of any length goes through a small buffer.
std::string PrintText(const std::string& path, cli::OutputFormat format, OutputBuffer& out) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return Failure(path, errno);
  TextPrinter printer(format, out);
  std::vector<uint8_t> piece(TextPieceSize);
  while (const std::size_t got = std::fread(piece.data(), 1, piece.size(), file.get()))
    printer.Print(std::span(piece).first(got));
  if (std::ferror(file.get())) return Failure(path, errno != 0 ? errno : EIO);
  printer.Finish();
  return {};
}

std::string PrintArt(const std::string& path, const PrintChoices& choices, PieceReader& reader,
                     OutputBuffer& out) {
  std::unique_ptr<RowPrinter> printer;
  PieceColours colours;
  return reader.Interpret(path, colours, [&](std::span<const uint8_t> rows, int width) {
    if (choices.Format == cli::OutputFormat::Bin) {
      out.Append(std::string_view(reinterpret_cast<const char*>(rows.data()), rows.size()));
      return;
    }
    if (!printer)
      printer =
          std::make_unique<RowPrinter>(choices.Depth, colours.BrightBackgrounds, colours.Palette);
    const std::size_t rowBytes = 2 * static_cast<std::size_t>(width);
    for (std::size_t at = 0; at + rowBytes <= rows.size(); at += rowBytes)
      printer->PrintRow(rows.subspan(at, rowBytes), out);
  });
}

}  // namespace

int PrintFiles(std::span<const std::string> paths, const PrintChoices& choices, PieceReader& reader,
               OutputBuffer& out, std::FILE* errors) {
  int status = 0;
  for (const std::string& path : paths) {
    bool isAnsi = false;
    std::string error = reader.Recognize(path, isAnsi);
    if (error.empty())
      error = isAnsi ? PrintArt(path, choices, reader, out) : PrintText(path, choices.Format, out);
    if (!error.empty()) {
      // What went out before the failure stays in order before the message.
      out.Flush();
      std::fprintf(errors, "tessera: %s\n", error.c_str());
      status = 1;
    }
  }
  out.Flush();
  return status;
}

}  // namespace print
