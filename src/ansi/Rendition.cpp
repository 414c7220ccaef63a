#include "ansi/Rendition.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "ansi/AnsiState.h"
#include "ansi/AttributeComposition.h"
#include "ansi/EscapeSequence.h"
#include "pc/VgaPalette.h"
#include "platform/ViewerSettings.h"

namespace {

// SGR colours are in ANSI order (red first); the PC's order has blue first.
constexpr uint8_t PcColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
static_assert(sizeof PcColour == 8);

// The first of the nearest, each distance worked out once: some pieces
// give every cell a colour of its own.
uint8_t NearestVgaColour(pc::Rgb colour) {
  uint8_t nearest = 0;
  int least = pc::DistanceSquared(pc::VgaPalette[0], colour);
  for (uint8_t i = 1; i < pc::VgaPalette.size(); ++i) {
    const int distance = pc::DistanceSquared(pc::VgaPalette[i], colour);
    if (distance < least) least = distance, nearest = i;
  }
  return nearest;
}

// A colour of the 256-colour palette: the first sixteen are the PC's own.
uint8_t Colour256(int32_t index) {
  if (index < 16) return static_cast<uint8_t>(PcColour[index & 7] | (index & 8));
  return NearestVgaColour(pc::Xterm256Colour(std::min<int32_t>(index, 255)));
}

// Red, green and blue from the parameter `first` on.
uint8_t ColourRgb(const EscapeSequence& seq, int first) {
  const auto channel = [&seq](int index) {
    return static_cast<uint8_t>(std::min<int32_t>(seq.Param(index, 0), 255));
  };
  return NearestVgaColour({channel(first), channel(first + 1), channel(first + 2)});
}

// The bright form of a colour is bit 3 of the foreground, and bit 7 of the
// attribute for the background: blinking or a bright background, as the
// screen is set.
constexpr uint8_t Compose(uint8_t foreground, uint8_t background, bool blink, int16_t viewMode,
                          bool extendedColors) {
  AttrFlag flags{};
  if ((foreground & 8) != 0) flags |= AttrFlag::Bright;
  if ((background & 8) != 0 || blink) flags |= AttrFlag::Blink;
  return ComposeAttribute(foreground & 7, background & 7, flags, viewMode, extendedColors);
}

// Every attribute Compose gives, worked out before the program runs: a
// picture changes its colours every few cells. A table for each colour
// treatment, with the extended colours off and on; any other view mode
// composes as the normal one.
constexpr int16_t ViewModes[] = {ViewerSettings::Normal, ViewerSettings::Ascii,
                                 ViewerSettings::Negative, ViewerSettings::Grayscale};
constexpr int Entry(uint8_t foreground, uint8_t background, bool blink) {
  return ((foreground & 15) * 16 + (background & 15)) * 2 + (blink ? 1 : 0);
}
using CompositionTable = std::array<uint8_t, 16 * 16 * 2>;
constexpr std::array<CompositionTable, std::size(ViewModes)* 2> Compositions = [] {
  std::array<CompositionTable, std::size(ViewModes) * 2> tables{};
  for (std::size_t mode = 0; mode < std::size(ViewModes); ++mode) {
    for (const bool extended : {false, true}) {
      CompositionTable& table = tables[mode * 2 + (extended ? 1 : 0)];
      for (uint8_t foreground = 0; foreground < 16; ++foreground) {
        for (uint8_t background = 0; background < 16; ++background) {
          for (const bool blink : {false, true}) {
            table[Entry(foreground, background, blink)] =
                Compose(foreground, background, blink, ViewModes[mode], extended);
          }
        }
      }
    }
  }
  return tables;
}();

const CompositionTable& CompositionsFor(int16_t viewMode, bool extendedColors) {
  const auto* const mode = std::find(std::begin(ViewModes), std::end(ViewModes), viewMode);
  const auto index = mode == std::end(ViewModes) ? 0 : mode - std::begin(ViewModes);
  return Compositions[index * 2 + (extendedColors ? 1 : 0)];
}

}  // namespace

Rendition::Rendition(int16_t viewMode, bool extendedColors)
    : compositions_(CompositionsFor(viewMode, extendedColors).data()) {
  Recompose();
}

void Rendition::Reset() {
  foreground_ = 7;
  background_ = 0;
  bold_ = blink_ = reverse_ = false;
}

void Rendition::Select(const EscapeSequence& seq) {
  if (seq.Count == 0) Reset();
  for (int i = 0; i < seq.Count; ++i) {
    // 0 and 1 by branches of their own, not through the table the switch
    // below jumps by, which the processor seldom foresees: they are the most
    // common of all.
    const int32_t p = seq.Param(i, 0);
    if (p == 0) {
      Reset();
    } else if (p == 1) {
      bold_ = true;
    } else if (p >= 30 && p <= 37) {
      foreground_ = PcColour[p - 30];
    } else if (p >= 40 && p <= 47) {
      background_ = PcColour[p - 40];
    } else if (p >= 90 && p <= 97) {
      foreground_ = PcColour[p - 90] | 8;
    } else if (p >= 100 && p <= 107) {
      background_ = PcColour[p - 100] | 8;
    } else if (p == 38 || p == 48) {
      i = SelectExtendedColour(seq, i);
    } else {
      switch (p) {
        case 2:
        case 22: bold_ = false; break;
        case 5:
        case 6: blink_ = true; break;
        case 25: blink_ = false; break;
        case 7: reverse_ = true; break;
        case 27: reverse_ = false; break;
        case 39: foreground_ = 7; break;
        case 49: background_ = 0; break;
      }
    }
  }
  Recompose();
}

int Rendition::SelectExtendedColour(const EscapeSequence& seq, int index) {
  uint8_t& target = seq.Values[index] == 38 ? foreground_ : background_;
  int last = index;
  while (last + 1 < seq.Count && seq.SubParameter[last + 1]) ++last;
  const int32_t form = seq.Param(index + 1, -1);
  if (last > index) {
    // Joined by ':', the colour is in the parameter's own sub-parameters;
    // the 2 form may carry a colour space before red, green and blue.
    const int first = last - index >= 5 ? index + 3 : index + 2;
    if (form == 5 && last >= index + 2) target = Colour256(seq.Param(index + 2, 0));
    if (form == 2 && first + 2 <= last) target = ColourRgb(seq, first);
    return last;
  }
  if (form == 5) {
    if (index + 2 < seq.Count) target = Colour256(seq.Param(index + 2, 0));
    return index + 2;
  }
  if (form == 2) {
    if (index + 4 < seq.Count) target = ColourRgb(seq, index + 2);
    return index + 4;
  }
  return index;
}

void Rendition::SelectTrueColour(const EscapeSequence& seq) {
  if (seq.Count != 4) return;
  const uint8_t colour = ColourRgb(seq, 1);
  switch (seq.Param(0, 0)) {
    case 0: background_ = colour; break;
    case 1: foreground_ = colour; break;
  }
  Recompose();
}

void Rendition::SelectPcColours(uint8_t attribute) {
  foreground_ = attribute & 15;
  background_ = static_cast<uint8_t>(attribute >> 4);
  bold_ = blink_ = reverse_ = false;
  Recompose();
}

uint8_t Rendition::PcColours() const {
  const auto foreground = static_cast<uint8_t>(foreground_ | (bold_ ? 8 : 0));
  const auto background = static_cast<uint8_t>(background_ | (blink_ ? 8 : 0));
  return reverse_ ? static_cast<uint8_t>(foreground << 4 | background)
                  : static_cast<uint8_t>(background << 4 | foreground);
}

void Rendition::Recompose() {
  const auto foreground = static_cast<uint8_t>(foreground_ | (bold_ ? 8 : 0));
  attribute_ = compositions_[reverse_ ? Entry(background_, foreground, blink_)
                                      : Entry(foreground, background_, blink_)];
}

uint8_t Rendition::ErasedAttribute() const { return compositions_[Entry(0, background_, false)]; }
