/*
 * Decides which text-mode format a picture is in and finds where the parts of an XBin file lie.
 * RecognizeFormat returns at the first test that matches, so the order of its tests is the order
 * of precedence, with Ansi as the fallback. ReadHeader works out offsets from the leading bytes
 * and the file's length, without touching the parts themselves.
 */
#include "platform/PictureFormat.h"

#include <algorithm>
#include <cctype>

#include "platform/SauceFields.h"

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // toupper is undefined for negative values, which a plain char above 7Fh can be, hence the
    // casts.
    return std::toupper(static_cast<unsigned char>(x)) ==
           std::toupper(static_cast<unsigned char>(y));
  });
}

bool StartsWith(std::span<const uint8_t> head, std::string_view signature) {
  return head.size() >= signature.size() &&
         std::equal(signature.begin(), signature.end(), head.begin());
}

std::string_view ExtensionOf(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  // A dot followed by a backslash or colon belongs to a folder: "C:\ART.OLD\PIC" has no extension.
  if (dot == std::string_view::npos || path.find_first_of("\\:", dot) != std::string_view::npos) {
    return {};
  }
  return path.substr(dot + 1);
}

}  // namespace

PictureFormat RecognizeFormat(std::span<const uint8_t> head, RecordType record,
                              std::string_view path) {
  if (record.Present && record.DataType == sauce::BinaryText) return PictureFormat::BinaryText;
  if (record.Present && record.DataType == sauce::XBin) return PictureFormat::XBin;
  if (StartsWith(head, xbin::Signature)) return PictureFormat::XBin;
  if (StartsWith(head, idf::Signature)) return PictureFormat::IceDraw;
  if (StartsWith(head, tnd::Signature)) return PictureFormat::TundraDraw;
  // These extensions name nothing else.
  const std::string_view extension = ExtensionOf(path);
  if (SameLetters(extension, "ADF")) return PictureFormat::ArtWorx;
  if (SameLetters(extension, "IDF")) return PictureFormat::IceDraw;
  if (SameLetters(extension, "TND")) return PictureFormat::TundraDraw;
  if (record.Present && record.DataType == sauce::Character &&
      record.FileType == sauce::TundraDraw) {
    return PictureFormat::TundraDraw;
  }
  // A record that names another type of data is believed over the name.
  if (record.Present && record.DataType != 0) return PictureFormat::Ansi;
  // Reached only without a record, or with one whose data type is 0.
  if (SameLetters(extension, "BIN")) return PictureFormat::BinaryText;
  return PictureFormat::Ansi;
}

std::string_view FormatName(PictureFormat format) {
  switch (format) {
    case PictureFormat::BinaryText: return "Binary text (BIN)";
    case PictureFormat::XBin: return "XBin";
    case PictureFormat::ArtWorx: return "ArtWorx (ADF)";
    case PictureFormat::IceDraw: return "iCE Draw (IDF)";
    case PictureFormat::TundraDraw: return "TundraDraw (TND)";
    case PictureFormat::Ansi: break;
  }
  return "ANSI or text";
}

namespace xbin {

Header ReadHeader(std::span<const uint8_t> head, int32_t length) {
  Header header;
  if (head.size() < HeaderSize || length < HeaderSize || !StartsWith(head, Signature)) {
    return header;
  }
  header.Valid = true;
  // Low byte first: 50h, 00h is 80.
  header.Width = static_cast<uint16_t>(head[5] | head[6] << 8);
  header.Height = static_cast<uint16_t>(head[7] | head[8] << 8);
  header.FontHeight = head[9];
  header.Flags = head[10];
  int32_t at = HeaderSize;
  constexpr int32_t PaletteSize = 48;
  if ((header.Flags & HasPalette) != 0) {
    if (length - at >= PaletteSize) header.PaletteAt = at;
    // Capping at the length keeps every later offset inside the file. With 40 bytes and the
    // palette flag, 29 remain after the header, so PaletteAt stays 0 and the cells begin at 40,
    // the end.
    at = std::min(at + PaletteSize, length);
  }
  if ((header.Flags & HasFont) != 0) {
    header.FontGlyphs = (header.Flags & FiveTwelveChars) != 0 ? 512 : 256;
    const int32_t fontSize = header.FontGlyphs * header.FontHeight;
    // FontGlyphs is set even when the font is cut short or has height 0; FontAt tells whether it
    // is there.
    if (header.FontHeight > 0 && length - at >= fontSize) header.FontAt = at;
    at = std::min(at + fontSize, length);
  }
  // With a palette and 256 glyphs of 16 bytes, the cells begin at 11 + 48 + 4096 = 4155.
  header.DataAt = at;
  return header;
}

}  // namespace xbin
