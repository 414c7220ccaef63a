/*
 * Decides which picture format a file has and words what the information window says about it.
 * FormatOf makes the decision from the first bytes of the file, the types in its SAUCE record and
 * its name; while binary art is not recognised it answers ANSI without opening the file.
 * FormatLines starts from BinaryFormatLines, which asks FormatOf first and reads the head again
 * only for XBin, then adds the code page. Each read opens and closes the file on its own, so no
 * handle is shared between the steps.
 */
#include <array>

#include "pc/CodePage.h"
#include "platform/PictureFormat.h"
#include "recognize/Recognizer.h"

namespace {

// The start of a file, as much of it as a header takes.
struct FileHead {
  std::array<uint8_t, xbin::HeaderSize> Bytes{};
  // How many of Bytes were really read; View ends there, so the zeros after a short file are not
  // taken for header bytes.
  uint16_t Held = 0;
  int32_t Size = 0;
  std::span<const uint8_t> View() const { return std::span(Bytes).first(Held); }
};

std::optional<FileHead> ReadHead(dos::Runtime& dos, std::string_view path) {
  dos::TestedIo tested(dos);
  dos::File file;
  dos.Assign(file, dos::PathStr(path));
  dos.ResetForReading(file, 1);
  if (dos.IOResult() != 0) return std::nullopt;
  FileHead head;
  head.Size = dos.FileSize(file);
  dos.BlockRead(file, head.Bytes.data(), static_cast<uint16_t>(head.Bytes.size()), head.Held);
  dos.Close(file);
  // A file shorter than a header is no failure here: it comes back with a smaller Held.
  if (dos.IOResult() != 0) return std::nullopt;
  return head;
}

constexpr std::string_view OwnPalette = "          its own palette, shown as it is";

std::string OwnFont(int glyphs, int rows) {
  return "          its own font (" + std::to_string(glyphs) + " characters, " +
         std::to_string(rows) + " rows): not shown here";
}

}  // namespace

PictureFormat Recognizer::FormatOf(std::string_view path) {
  if (!binaryArt_) return PictureFormat::Ansi;
  const std::optional<FileHead> head = ReadHead(dos_, path);
  // With ANSI as the answer for a file that cannot be read, DetectAnsi goes on to open it itself
  // and can report Unreadable.
  if (!head) return PictureFormat::Ansi;
  RecordType record;
  if (const std::optional<SauceDetails> details = ReadSauce(path)) {
    record = {.Present = true, .DataType = details->DataType, .FileType = details->FileType};
  }
  return RecognizeFormat(head->View(), record, path);
}

std::vector<std::string> Recognizer::FormatLines(std::string_view path) {
  std::vector<std::string> lines = BinaryFormatLines(path);
  if (!binaryArt_) return lines;
  // This also runs when BinaryFormatLines gave nothing, so ANSI art with a font named still gets
  // its code page.
  if (const std::optional<SauceDetails> details = ReadSauce(path);
      details && !details->FontName.empty())
    lines.push_back("Code page: " +
                    std::string(pc::CodePageName(pc::CodePageFromFontName(details->FontName))));
  return lines;
}

std::vector<std::string> Recognizer::BinaryFormatLines(std::string_view path) {
  const PictureFormat format = FormatOf(path);
  if (format == PictureFormat::Ansi) return {};
  std::vector<std::string> lines = {"Format:   " + std::string(FormatName(format))};
  if (format == PictureFormat::ArtWorx || format == PictureFormat::IceDraw) {
    // Both always carry a palette and a font of 256 characters, 16 rows.
    lines.emplace_back(OwnPalette);
    lines.push_back(OwnFont(256, 16));
  }
  if (format == PictureFormat::TundraDraw) {
    lines.emplace_back("          colours of 24 bits, its first sixteen as they are");
  }
  if (format != PictureFormat::XBin) return lines;
  const std::optional<FileHead> head = ReadHead(dos_, path);
  if (!head) return lines;
  const xbin::Header header = xbin::ReadHeader(head->View(), head->Size);
  if (!header.Valid) return lines;
  lines.push_back("          " + std::to_string(header.Width) + " x " +
                  std::to_string(header.Height) + " cells" +
                  ((header.Flags & xbin::Compressed) != 0 ? ", packed" : "") +
                  ((header.Flags & xbin::NonBlink) != 0 ? ", bright backgrounds" : ""));
  // An offset of 0 stands for a part the file does not carry.
  if (header.PaletteAt != 0) lines.emplace_back(OwnPalette);
  if (header.FontAt != 0) lines.push_back(OwnFont(header.FontGlyphs, header.FontHeight));
  return lines;
}
