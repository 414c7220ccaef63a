#include "print/RowPrinter.h"

#include <cstring>
#include <string>

#include "host/Palette.h"

namespace print {
namespace {

constexpr std::string_view RowEnd = "\x1b[0m\n";
// "\x1b[5;38;2;255;255;255;48;2;255;255;255m": the longest change of pen.
constexpr std::size_t LongestChange = 2 + 2 + 2 * (1 + 16) + 1;
constexpr std::size_t LongestGlyph = 3;

// The PC numbers its colours blue-green-red, the terminal red-green-blue.
constexpr uint8_t AnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
static_assert(sizeof AnsiOrder == 8);

std::string ColourParameters(cli::ColourDepth depth, bool background, host::Rgb rgb) {
  switch (depth) {
    case cli::ColourDepth::TrueColour:
      return std::string(background ? "48;2;" : "38;2;") + std::to_string(rgb.R) + ';' +
             std::to_string(rgb.G) + ';' + std::to_string(rgb.B);
    case cli::ColourDepth::Xterm256:
      return std::string(background ? "48;5;" : "38;5;") +
             std::to_string(host::NearestXterm256(rgb));
    case cli::ColourDepth::Ansi16: break;
  }
  const uint8_t colour = host::NearestVgaColour(rgb);
  const int base = (background ? 40 : 30) + (colour >= 8 ? 60 : 0);
  return std::to_string(base + AnsiOrder[colour & 7]);
}

char* Put(char* at, const void* bytes, std::size_t length) {
  std::memcpy(at, bytes, length);
  return at + length;
}

// A colour's parameters copied whole, a fixed size the compiler copies in
// one move, the position moved by their length: the row's room allows for
// the bytes beyond.
constexpr std::size_t SequenceSlack = 16;

}  // namespace

RowPrinter::RowPrinter(cli::ColourDepth depth, bool brightBackgrounds,
                       const std::array<pc::Rgb, 16>& palette, pc::CodePage characters)
    : brightBackgrounds_(brightBackgrounds), glyphs_(characters) {
  const auto fill = [](Sequence& sequence, std::string_view bytes) {
    std::memcpy(sequence.Bytes, bytes.data(), bytes.size());
    sequence.Length = static_cast<uint8_t>(bytes.size());
  };
  for (uint8_t colour = 0; colour < 16; ++colour) {
    fill(foreground_[colour], ColourParameters(depth, false, palette[colour]));
    fill(background_[colour], ColourParameters(depth, true, palette[colour]));
  }
}

std::size_t RowPrinter::LongestRow(std::size_t cells) {
  return cells * (LongestChange + LongestGlyph) + SequenceSlack + GlyphTable::Slack + RowEnd.size();
}

// One SGR sequence with whatever differs between the two pens.
char* RowPrinter::ChangePen(Pen& pen, const Pen& wanted, char* at) const {
  char* const start = at;
  at = Put(at, "\x1b[", 2);
  const auto separate = [&] {
    if (at - start > 2) *at++ = ';';
  };
  if (wanted.Blinking != pen.Blinking) at = wanted.Blinking ? Put(at, "5", 1) : Put(at, "25", 2);
  if (wanted.Foreground >= 0 && wanted.Foreground != pen.Foreground) {
    separate();
    const Sequence& sequence = foreground_[wanted.Foreground];
    std::memcpy(at, sequence.Bytes, sizeof sequence.Bytes);
    at += sequence.Length;
    pen.Foreground = wanted.Foreground;
  }
  if (wanted.Background != pen.Background) {
    separate();
    const Sequence& sequence = background_[wanted.Background];
    std::memcpy(at, sequence.Bytes, sizeof sequence.Bytes);
    at += sequence.Length;
    pen.Background = wanted.Background;
  }
  pen.Blinking = wanted.Blinking;
  if (at - start == 2) return start;
  *at++ = 'm';
  return at;
}

void RowPrinter::PrintRow(std::span<const uint8_t> cells, OutputBuffer& out) const {
  const std::size_t count = cells.size() / 2;
  // A blank shows only its background: on black it is no different from the
  // nothing after the row's end.
  const uint8_t backgroundBits = brightBackgrounds_ ? 0xF0 : 0x70;
  std::size_t shown = count;
  while (shown > 0 && glyphs_.Blank(cells[2 * shown - 2]) &&
         (cells[2 * shown - 1] & backgroundBits) == 0)
    --shown;

  char* at = out.Reserve(LongestRow(shown));
  Pen pen;
  int penAttribute = -1;  // the attribute the pen was last set for in full
  for (std::size_t i = 0; i < shown; ++i) {
    const uint8_t character = cells[2 * i], attribute = cells[2 * i + 1];
    if (attribute != penAttribute) {
      Pen wanted;
      wanted.Background = brightBackgrounds_ ? attribute >> 4 : (attribute >> 4) & 7;
      if (glyphs_.Blank(character)) {
        // Any foreground and blinking do for a blank: only its background
        // may need a change, after which the pen fits no attribute in full.
        if (wanted.Background != pen.Background) {
          wanted.Blinking = pen.Blinking;
          at = ChangePen(pen, wanted, at);
          penAttribute = -1;
        }
      } else {
        wanted.Foreground = attribute & 0x0F;
        wanted.Blinking = !brightBackgrounds_ && (attribute & 0x80) != 0;
        at = ChangePen(pen, wanted, at);
        penAttribute = attribute;
      }
    }
    at = glyphs_.Put(at, character);
  }
  at = Put(at, RowEnd.data(), RowEnd.size());
  out.Commit(at);
}

}  // namespace print
