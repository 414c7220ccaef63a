#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "recognize/SauceRecord.h"

// Small pictures in the binary formats of art, made on the fly.

// A cell of a picture.
struct ArtCell {
  char Character = ' ';
  uint8_t Attribute = 0x07;
};

// Binary text: the cells' pairs as they lie.
inline std::string BinaryText(const std::vector<ArtCell>& cells) {
  std::string bytes;
  for (const ArtCell& cell : cells) {
    bytes += cell.Character;
    bytes += static_cast<char>(cell.Attribute);
  }
  return bytes;
}

// The metadata record of a binary text `width` columns wide.
inline std::string BinaryTextSauce(uint16_t width, uint8_t flags = 0) {
  std::string record = SauceRecord("Title", "Author");
  record[94] = 5;
  record[95] = static_cast<char>(width / 2);
  record[105] = static_cast<char>(flags);
  return record;
}

// An XBin file: the header, then the palette and the font when given, then
// the data as it is (plain pairs, or runs packed by the test).
struct XBinWriter {
  XBinWriter(uint16_t width, uint16_t height) : Width(width), Height(height) {}

  uint16_t Width, Height;
  uint8_t FontHeight = 16;
  bool NonBlink = false;
  bool Packed = false;
  std::vector<std::array<uint8_t, 3>> Palette;  // 16 colours of six bits, or none
  int FontGlyphs = 0;                           // 0: none, 256 or 512
  std::string Font;                             // the font's bytes; empty: every glyph's rows 0x55
  std::string Data;

  std::string Bytes() const {
    std::string bytes = "XBIN\x1A";
    bytes += static_cast<char>(Width & 0xFF);
    bytes += static_cast<char>(Width >> 8);
    bytes += static_cast<char>(Height & 0xFF);
    bytes += static_cast<char>(Height >> 8);
    bytes += static_cast<char>(FontHeight);
    uint8_t flags = 0;
    if (!Palette.empty()) flags |= 0x01;
    if (FontGlyphs != 0) flags |= 0x02;
    if (Packed) flags |= 0x04;
    if (NonBlink) flags |= 0x08;
    if (FontGlyphs == 512) flags |= 0x10;
    bytes += static_cast<char>(flags);
    for (const auto& colour : Palette) bytes.append(colour.begin(), colour.end());
    // A font whose glyphs are all 0x55: a cell that reads from it shows.
    if (FontGlyphs != 0 && !Font.empty()) bytes += Font;
    else bytes.append(static_cast<std::size_t>(FontGlyphs) * FontHeight, '\x55');
    return bytes + Data;
  }
};

// Runs of XBin's packing: what repeats, and how many cells.
namespace xbin_run {
inline std::string None(const std::vector<ArtCell>& cells) {
  return static_cast<char>(cells.size() - 1) + BinaryText(cells);
}
inline std::string SameCharacter(char ch, const std::vector<uint8_t>& attributes) {
  std::string run{static_cast<char>(0x40 | (attributes.size() - 1)), ch};
  for (const uint8_t attribute : attributes) run += static_cast<char>(attribute);
  return run;
}
inline std::string SameAttribute(uint8_t attribute, const std::string& text) {
  return std::string{static_cast<char>(0x80 | (text.size() - 1)), static_cast<char>(attribute)} +
         text;
}
inline std::string Both(char ch, uint8_t attribute, int count) {
  return {static_cast<char>(0xC0 | (count - 1)), ch, static_cast<char>(attribute)};
}
}  // namespace xbin_run

// A font of 256 glyphs of 16 rows, each row 0x55.
inline std::string StripedFont() { return std::string(4096, '\x55'); }

// An ArtWorx file: its version, 64 DAC colours of six bits (register r at
// 3r), a font, then the cells, 80 to a row.
inline std::string ArtWorx(const std::vector<std::array<uint8_t, 3>>& dac,
                           const std::vector<ArtCell>& cells,
                           const std::string& font = StripedFont()) {
  std::string bytes(1, '\x01');
  for (std::size_t r = 0; r < 64; ++r) {
    const std::array<uint8_t, 3> colour = r < dac.size() ? dac[r] : std::array<uint8_t, 3>{};
    bytes.append(colour.begin(), colour.end());
  }
  bytes += font;
  return bytes + BinaryText(cells);
}

// An iCE Draw file: its header with the picture's corners, the cells (plain
// pairs, or runs made with IceDrawRun), then a font and sixteen colours.
inline std::string IceDraw(uint16_t width, uint16_t height, const std::string& data,
                           const std::vector<std::array<uint8_t, 3>>& palette,
                           const std::string& font = StripedFont()) {
  std::string bytes =
      "\x04"
      "1.4";
  for (const int word : {0, 0, width - 1, height - 1}) {
    bytes += static_cast<char>(word & 0xFF);
    bytes += static_cast<char>(word >> 8);
  }
  bytes += data;
  bytes += font;
  for (std::size_t i = 0; i < 16; ++i) {
    const std::array<uint8_t, 3> colour =
        i < palette.size() ? palette[i] : std::array<uint8_t, 3>{};
    bytes.append(colour.begin(), colour.end());
  }
  return bytes;
}

inline std::string IceDrawRun(uint16_t count, char ch, uint8_t attribute) {
  return {'\x01',
          '\x00',
          static_cast<char>(count & 0xFF),
          static_cast<char>(count >> 8),
          ch,
          static_cast<char>(attribute)};
}

// A TundraDraw stream: its header, then what the test strings together with
// the helpers below and plain characters.
namespace tundra {
inline std::string Header() { return "\x18TUNDRA24"; }
inline std::string Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return {'\0', static_cast<char>(r), static_cast<char>(g), static_cast<char>(b)};
}
inline std::string Foreground(char ch, const std::string& rgb) { return "\x02" + (ch + rgb); }
inline std::string Background(char ch, const std::string& rgb) { return "\x04" + (ch + rgb); }
inline std::string Both(char ch, const std::string& fore, const std::string& back) {
  return "\x06" + (ch + fore + back);
}
inline std::string MoveTo(uint32_t row, uint32_t column) {
  std::string move = "\x01";
  for (const uint32_t word : {row, column}) {
    for (const int shift : {24, 16, 8, 0}) move += static_cast<char>(word >> shift & 0xFF);
  }
  return move;
}
}  // namespace tundra
