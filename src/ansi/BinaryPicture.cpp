#include "ansi/BinaryPicture.h"

#include <algorithm>
#include <array>

#include "ansi/AttributeComposition.h"
#include "ansi/CellWriter.h"
#include "ansi/SourceWindow.h"
#include "ansi/TundraDrawPicture.h"
#include "platform/SauceFields.h"

namespace {

// A binary text without a record says nothing of its width: the scene's
// pieces are mostly this wide.
constexpr int16_t UntoldBinaryWidth = 160;

// The bytes a header can take, as far as the picture holds them.
struct Head {
  std::array<uint8_t, xbin::HeaderSize> Bytes{};
  std::size_t Held = 0;
  std::span<const uint8_t> View() const { return std::span(Bytes).first(Held); }
};

Head HeadOf(SourceWindow& source, const SauceHints& hints) {
  Head head;
  head.Held = static_cast<std::size_t>(std::clamp<int32_t>(hints.TextEnd, 0, xbin::HeaderSize));
  for (std::size_t i = 0; i < head.Held; ++i)
    head.Bytes[i] = source.ByteAt(static_cast<int32_t>(i));
  return head;
}

xbin::Header XBinHeaderOf(SourceWindow& source, const SauceHints& hints) {
  return xbin::ReadHeader(HeadOf(source, hints).View(), hints.TextEnd);
}

// A DAC colour, six bits a primary, at `at`.
pc::Rgb ColourAt(SourceWindow& source, int32_t at) {
  return {pc::EightBitLevel(source.ByteAt(at)), pc::EightBitLevel(source.ByteAt(at + 1)),
          pc::EightBitLevel(source.ByteAt(at + 2))};
}

// Sixteen colours one after the other.
std::array<pc::Rgb, 16> PaletteAt(SourceWindow& source, int32_t at) {
  std::array<pc::Rgb, 16> palette{};
  for (std::size_t colour = 0; colour < palette.size(); ++colour) {
    palette[colour] = ColourAt(source, at + 3 * static_cast<int32_t>(colour));
  }
  return palette;
}

// ArtWorx keeps the DAC's 64 registers; the text colours show sixteen of them.
std::array<pc::Rgb, 16> DacPaletteAt(SourceWindow& source, int32_t at) {
  std::array<pc::Rgb, 16> palette{};
  for (std::size_t colour = 0; colour < palette.size(); ++colour) {
    palette[colour] = ColourAt(source, at + 3 * pc::TextColourDacRegisters[colour]);
  }
  return palette;
}

// The glyphs of a font one after the other from `at`, each a byte a row.
PieceFont FontAt(SourceWindow& source, int32_t at, int glyphs, int height) {
  PieceFont font{.Height = height, .Glyphs = glyphs, .Bits = {}};
  const int32_t size = glyphs * height;
  font.Bits.reserve(static_cast<std::size_t>(size));
  for (int32_t i = 0; i < size; ++i) font.Bits.push_back(source.ByteAt(at + i));
  return font;
}

// The file's cells, one after the other in rows of the file's width, into
// the cell file's rows, which may be narrower: the columns beyond them are
// left out. At most `most` cells are taken; the last row is made whole.
class CellCopy {
 public:
  CellCopy(SourceWindow& source, CellWriter& cells, int32_t fileWidth, int64_t most,
           int16_t viewMode, bool extendedColors)
      : source_(source), cells_(cells), fileWidth_(std::max(fileWidth, 1)), most_(most) {
    for (int attribute = 0; attribute < 256; ++attribute) {
      AttrFlag flags{};
      if ((attribute & 0x08) != 0) flags |= AttrFlag::Bright;
      if ((attribute & 0x80) != 0) flags |= AttrFlag::Blink;
      composed_[attribute] = ComposeAttribute(static_cast<uint8_t>(attribute & 7),
                                              static_cast<uint8_t>(attribute >> 4 & 7), flags,
                                              viewMode, extendedColors);
    }
  }

  // With a font of 512 glyphs attribute bit 3 picks the glyph rather than
  // brightening the foreground: the view modes leave it as the file has it.
  void KeepGlyphBank() {
    for (std::size_t attribute = 0; attribute < composed_.size(); ++attribute)
      composed_[attribute] =
          static_cast<uint8_t>((composed_[attribute] & ~0x08) | (attribute & 0x08));
  }

  // False once the picture can take no more: the count is reached, or the
  // cell file is full.
  bool Put(uint8_t ch, uint8_t attr) {
    if (taken_ >= most_) return false;
    const auto row = static_cast<int32_t>(taken_ / fileWidth_);
    const auto column = static_cast<int32_t>(taken_ % fileWidth_);
    ++taken_;
    if (column >= cells_.LineWidth()) return true;
    const int32_t pos = row * cells_.LineWidth() + column;
    cells_.Put(pos, ch, composed_[attr], 1);
    end_ = pos + 1;
    return !cells_.EndsPictureAt(end_, source_) && end_ < cells_.Limit();
  }

  // The cells of the picture, its last row filled up with blanks.
  int32_t Complete() {
    const int32_t width = cells_.LineWidth();
    const int32_t whole = std::min((end_ + width - 1) / width * width, cells_.Limit());
    if (whole > end_) cells_.Put(end_, ' ', composed_[0x07], whole - end_);
    return whole;
  }

 private:
  SourceWindow& source_;
  CellWriter& cells_;
  const int32_t fileWidth_;
  const int64_t most_;
  int64_t taken_ = 0;
  int32_t end_ = 0;
  std::array<uint8_t, 256> composed_{};
};

// Plain pairs from `at` up to `end`; an odd byte at the end is no cell.
void CopyPairs(SourceWindow& source, int32_t at, int32_t end, CellCopy& copy) {
  for (; end - at >= 2; at += 2) {
    if (!copy.Put(source.ByteAt(at), source.ByteAt(at + 1))) return;
  }
}

// XBin's packing: each run starts with a byte whose top two bits say what
// repeats (nothing, the character, the attribute, both) and whose low six
// bits are its length less one. A run cut off by the end of the data ends
// the picture there.
void CopyPackedCells(SourceWindow& source, int32_t at, int32_t end, CellCopy& copy) {
  enum : uint8_t { NoneRepeats = 0, CharacterRepeats = 1, AttributeRepeats = 2, BothRepeat = 3 };
  while (at < end) {
    const uint8_t run = source.ByteAt(at++);
    const int count = (run & 0x3F) + 1;
    const int kind = run >> 6;
    uint8_t ch = 0, attr = 0;
    if (kind == CharacterRepeats || kind == BothRepeat) {
      if (at >= end) return;
      ch = source.ByteAt(at++);
    }
    if (kind == AttributeRepeats || kind == BothRepeat) {
      if (at >= end) return;
      attr = source.ByteAt(at++);
    }
    for (int i = 0; i < count; ++i) {
      if (kind == NoneRepeats || kind == AttributeRepeats) {
        if (at >= end) return;
        ch = source.ByteAt(at++);
      }
      if (kind == NoneRepeats || kind == CharacterRepeats) {
        if (at >= end) return;
        attr = source.ByteAt(at++);
      }
      if (!copy.Put(ch, attr)) return;
    }
  }
}

// iCE Draw's runs: the pair (1, 0) says that a count and the pair to repeat
// follow; any other pair is a cell.
void CopyIceDrawCells(SourceWindow& source, int32_t at, int32_t end, CellCopy& copy) {
  while (end - at >= 2) {
    const uint8_t ch = source.ByteAt(at), attr = source.ByteAt(at + 1);
    if (ch != 1 || attr != 0) {
      if (!copy.Put(ch, attr)) return;
      at += 2;
      continue;
    }
    if (end - at < 6) return;
    const int count = source.ByteAt(at + 2) | source.ByteAt(at + 3) << 8;
    const uint8_t repeated = source.ByteAt(at + 4), repeatedAttr = source.ByteAt(at + 5);
    for (int i = 0; i < count; ++i) {
      if (!copy.Put(repeated, repeatedAttr)) return;
    }
    at += 6;
  }
}

// iCE Draw's picture: the header's corners give its size, and its font and
// palette end the file, when it is long enough to hold them.
struct IceDrawLayout {
  int32_t Width = 1, Height = 0;
  int32_t DataEnd = 0;
  int32_t FontAt = 0;     // 0: none
  int32_t PaletteAt = 0;  // 0: none
};

IceDrawLayout IceDrawLayoutOf(SourceWindow& source, const SauceHints& hints) {
  const auto word = [&source](int32_t at) {
    return source.ByteAt(at) | source.ByteAt(at + 1) << 8;
  };
  IceDrawLayout layout;
  layout.Width = word(8) - word(4) + 1;
  layout.Height = word(10) - word(6) + 1;
  layout.Width = std::max(layout.Width, 1);
  layout.Height = std::max(layout.Height, 0);
  const int32_t tail = idf::FontSize + idf::PaletteSize;
  if (hints.TextEnd - tail >= idf::HeaderSize) {
    layout.DataEnd = hints.TextEnd - tail;
    layout.FontAt = layout.DataEnd;
    layout.PaletteAt = hints.TextEnd - idf::PaletteSize;
  } else {
    layout.DataEnd = hints.TextEnd;
  }
  return layout;
}

}  // namespace

PictureFormat FormatOfSource(SourceWindow& source, const SauceHints& hints, std::string_view path) {
  return RecognizeFormat(HeadOf(source, hints).View(), hints.Record, path);
}

int16_t BinaryPictureWidth(SourceWindow& source, PictureFormat format, const SauceHints& hints) {
  if (format == PictureFormat::XBin) {
    const xbin::Header header = XBinHeaderOf(source, hints);
    return static_cast<int16_t>(std::clamp<int32_t>(header.Width, 1, MaxPictureWidth));
  }
  if (format == PictureFormat::IceDraw) {
    return static_cast<int16_t>(
        std::min<int32_t>(IceDrawLayoutOf(source, hints).Width, MaxPictureWidth));
  }
  if (format == PictureFormat::ArtWorx) return adf::Width;
  if (format == PictureFormat::TundraDraw) return hints.Width;
  return hints.Record.DataType == sauce::BinaryText ? hints.Width : UntoldBinaryWidth;
}

Conversion CopyBinaryPicture(SourceWindow& source, PictureFormat format, const SauceHints& hints,
                             CellWriter& cells, int16_t viewMode, bool extendedColors) {
  Conversion result;
  result.Converted = true;
  result.LineWidth = cells.LineWidth();
  if (format == PictureFormat::TundraDraw) return CopyTundraDraw(source, hints, cells, viewMode);
  // Both were drawn for bright backgrounds, and never blink.
  if (format == PictureFormat::ArtWorx) {
    result.BrightBackgrounds = true;
    if (hints.TextEnd >= adf::DataAt) {
      result.Palette = DacPaletteAt(source, adf::PaletteAt);
      result.Font = FontAt(source, adf::FontAt, 256, adf::FontHeight);
    }
    CellCopy copy(source, cells, adf::Width, INT64_MAX, viewMode, true);
    CopyPairs(source, adf::DataAt, hints.TextEnd, copy);
    result.CellCount = copy.Complete();
    return result;
  }
  if (format == PictureFormat::IceDraw) {
    result.BrightBackgrounds = true;
    const IceDrawLayout layout = IceDrawLayoutOf(source, hints);
    if (layout.PaletteAt != 0) {
      result.Palette = PaletteAt(source, layout.PaletteAt);
      result.Font = FontAt(source, layout.FontAt, 256, idf::FontHeight);
    }
    CellCopy copy(source, cells, layout.Width, int64_t{layout.Width} * layout.Height, viewMode,
                  true);
    CopyIceDrawCells(source, idf::HeaderSize, layout.DataEnd, copy);
    result.CellCount = copy.Complete();
    return result;
  }
  if (format != PictureFormat::XBin) {
    result.BrightBackgrounds = hints.BrightBackgrounds;
    CellCopy copy(source, cells, cells.LineWidth(), INT64_MAX, viewMode,
                  extendedColors || result.BrightBackgrounds);
    CopyPairs(source, 0, hints.TextEnd, copy);
    result.CellCount = copy.Complete();
    return result;
  }
  const xbin::Header header = XBinHeaderOf(source, hints);
  result.BrightBackgrounds = (header.Flags & xbin::NonBlink) != 0;
  if (header.PaletteAt != 0) result.Palette = PaletteAt(source, header.PaletteAt);
  if (header.FontAt != 0)
    result.Font = FontAt(source, header.FontAt, header.FontGlyphs, header.FontHeight);
  CellCopy copy(source, cells, header.Width, int64_t{header.Width} * header.Height, viewMode,
                extendedColors || result.BrightBackgrounds);
  if (result.Font && result.Font->Glyphs > 256) copy.KeepGlyphBank();
  if ((header.Flags & xbin::Compressed) != 0) {
    CopyPackedCells(source, header.DataAt, hints.TextEnd, copy);
  } else {
    CopyPairs(source, header.DataAt, hints.TextEnd, copy);
  }
  result.CellCount = copy.Complete();
  return result;
}
