/*
 * Takes each path through recognition and then to the writer its kind and the format call for:
 * plain text, art as terminal rows or raw cells, or a PNG. Errors come back as strings, empty
 * meaning success, and the loop reports them and moves on to the next file. Text and art go to the
 * caller's buffer, while a picture with an output path gets a file and a buffer of its own.
 */
#include "print/PrintFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "cli/Quoted.h"
#include "print/FileInPieces.h"
#include "print/PicturePrinter.h"
#include "print/RowPrinter.h"
#include "print/TextPrinter.h"

namespace print {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// A plain text straight from the file: it needs no interpreter.
std::string PrintText(const std::string& path, cli::OutputFormat format, OutputBuffer& out) {
  TextPrinter printer(format, out);
  std::string error =
      ReadInPieces(path, [&](std::span<const uint8_t> piece) { printer.Print(piece); });
  if (error.empty()) printer.Finish();
  return error;
}

std::string PrintArt(const std::string& path, const PrintChoices& choices, PieceReader& reader,
                     OutputBuffer& out) {
  std::unique_ptr<RowPrinter> printer;
  PieceReader::Shape shape;
  return reader.Interpret(path, shape, [&](std::span<const uint8_t> rows, int width) {
    if (choices.Format == cli::OutputFormat::Bin) {
      out.Append(std::string_view(reinterpret_cast<const char*>(rows.data()), rows.size()));
      return;
    }
    // The printer needs the shape, which Interpret fills only just before the first rows arrive,
    // so it is built on the first call and kept for the later blocks.
    if (!printer)
      printer = std::make_unique<RowPrinter>(choices.Depth, shape.BrightBackgrounds, shape.Palette,
                                             shape.Characters);
    // At width 80 a row is 160 bytes, so 1,600 bytes print as ten rows; a tail shorter than a row
    // is not printed.
    const std::size_t rowBytes = 2 * static_cast<std::size_t>(width);
    for (std::size_t at = 0; at + rowBytes <= rows.size(); at += rowBytes)
      printer->PrintRow(rows.subspan(at, rowBytes), out);
  });
}

// Where the picture of path goes with --output: into the folder, named
// after the piece, or the file named.
std::filesystem::path PictureFileOf(const std::string& path, const std::string& output) {
  // With an error code the check gives false for a missing path instead of throwing, and that path
  // is then taken as the file's own name. With the folder out, art/LOGO.ANS goes to out/LOGO.png.
  std::error_code error;
  if (!std::filesystem::is_directory(output, error)) return output;
  return std::filesystem::path(output) /
         std::filesystem::path(path).filename().replace_extension(".png");
}

std::string PrintPictureFile(const std::string& path, bool isAnsi, const PrintChoices& choices,
                             PieceReader& reader) {
  const std::filesystem::path target = PictureFileOf(path, choices.OutputPath);
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(target.c_str(), "wb"));
  const auto failure = [&](int error) {
    return "cannot write " + cli::Quoted(target.string()) + ": " + std::strerror(error);
  };
  if (!file) return failure(errno);
  int writeError = 0;
  // The sink has no way to return a failure, so it keeps the first error for the check below and
  // skips every later write.
  OutputBuffer out([&](std::string_view bytes) {
    if (writeError == 0 && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
      writeError = errno != 0 ? errno : EIO;
  });
  std::string error = PrintPicture(path, isAnsi, choices.Picture, reader, out);
  // Bytes can still wait in out and then in the stream's own buffer. Both are flushed before
  // success is decided, because FileCloser ignores the result of fclose. An error from
  // PrintPicture takes precedence over a write error.
  out.Flush();
  if (error.empty() && (writeError != 0 || std::fflush(file.get()) != 0))
    error = failure(writeError != 0 ? writeError : errno);
  return error;
}

std::string PrintPiece(const std::string& path, bool isAnsi, const PrintChoices& choices,
                       PieceReader& reader, OutputBuffer& out) {
  if (choices.Format != cli::OutputFormat::Png)
    return isAnsi ? PrintArt(path, choices, reader, out) : PrintText(path, choices.Format, out);
  if (choices.OutputPath.empty()) return PrintPicture(path, isAnsi, choices.Picture, reader, out);
  return PrintPictureFile(path, isAnsi, choices, reader);
}

}  // namespace

int PrintFiles(std::span<const std::string> paths, const PrintChoices& choices, PieceReader& reader,
               OutputBuffer& out, std::FILE* errors) {
  int status = 0;
  for (const std::string& path : paths) {
    bool isAnsi = false;
    std::string error = reader.Recognize(path, isAnsi);
    if (error.empty()) error = PrintPiece(path, isAnsi, choices, reader, out);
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
