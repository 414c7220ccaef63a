#pragma once
#include <cstdint>
#include <span>
#include <string_view>

// The text-mode formats art comes in beside ANSI: what a file is, told by
// its metadata record first, then by its own signature, then by its name.
enum class PictureFormat : uint8_t {
  Ansi,        // text with escape sequences, or plain text
  BinaryText,  // raw (character, attribute) pairs, 160 columns unless told
  XBin,        // a header, maybe a palette and a font, then plain or packed cells
  ArtWorx,     // a 64-colour palette and a font, then 80 columns of plain cells
  IceDraw,     // a header, cells with runs, then a font and a palette
  TundraDraw,  // a header, then characters among moves and 24-bit colours
};

// What the metadata record, when there is one, says of the data.
struct RecordType {
  bool Present = false;
  uint8_t DataType = 0;
  uint8_t FileType = 0;
};

namespace idf {
constexpr std::string_view Signature =
    "\x04"
    "1.4";
constexpr int32_t HeaderSize = 12;
constexpr int32_t FontSize = 4096, PaletteSize = 48;  // after the cells
constexpr int FontHeight = 16;                        // 256 glyphs
}  // namespace idf

namespace tnd {
constexpr std::string_view Signature = "\x18TUNDRA24";
// What a byte of the stream does, when it is no character.
enum : uint8_t { Position = 1, Foreground = 2, Background = 4, BothColours = 6 };
}  // namespace tnd

namespace adf {
constexpr int32_t PaletteAt = 1, PaletteSize = 192;                   // after the version byte
constexpr int32_t FontAt = PaletteAt + PaletteSize, FontHeight = 16;  // 256 glyphs
constexpr int32_t DataAt = FontAt + 256 * FontHeight;
constexpr int16_t Width = 80;
}  // namespace adf

namespace xbin {

constexpr std::string_view Signature = "XBIN\x1A";
constexpr int32_t HeaderSize = 11;
// The header's flags.
enum : uint8_t {
  HasPalette = 0x01,
  HasFont = 0x02,
  Compressed = 0x04,
  NonBlink = 0x08,
  FiveTwelveChars = 0x10,
};

}  // namespace xbin

// `head` is the file's first bytes (the header's worth is enough), `path`
// its DOS path or name.
PictureFormat RecognizeFormat(std::span<const uint8_t> head, RecordType record,
                              std::string_view path);

// The format's name as the information window gives it.
std::string_view FormatName(PictureFormat format);

namespace xbin {

// What an XBin header says, each part cut to what the file holds.
struct Header {
  bool Valid = false;  // the signature and a whole header are there
  uint16_t Width = 0, Height = 0;
  uint8_t FontHeight = 16;
  uint8_t Flags = 0;
  int32_t PaletteAt = 0;  // where the 48 palette bytes begin, 0: none
  int32_t FontAt = 0;     // where the font's glyphs begin, 0: none
  int32_t FontGlyphs = 0;
  int32_t DataAt = 0;  // where the cells begin; the file's end when nothing is left for them
};

// The header of a file of `length` bytes that begins with `head`.
Header ReadHeader(std::span<const uint8_t> head, int32_t length);

}  // namespace xbin
