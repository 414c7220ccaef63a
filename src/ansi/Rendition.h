#pragma once
#include <cstdint>

struct EscapeSequence;

// The colours text is drawn in, as graphic rendition sequences set them:
// sixteen foreground and sixteen background colours in the PC's order, the
// bright form of each being its value plus 8.
class Rendition {
 public:
  // The user's colour treatment, which holds for the whole picture.
  Rendition(int16_t viewMode, bool extendedColors);

  // "m": the parameters in their order.
  void Select(const EscapeSequence& seq);
  // "t" with 0 or 1 and red, green, blue: the background or foreground.
  void SelectTrueColour(const EscapeSequence& seq);
  // The colours as a PC attribute gives them, as the colour codes of
  // bulletin boards do: the foreground in bits 0 to 3, the background in 4
  // to 6, bit 7 blinking or a bright background. Bold, blinking and reverse
  // video end.
  void SelectPcColours(uint8_t attribute);
  // The colours selected, in that form.
  uint8_t PcColours() const;

  // The attribute byte of a cell drawn now. Composed as the colours change,
  // not for each run of text: a picture draws far more runs than it changes
  // colours.
  uint8_t Attribute() const { return attribute_; }
  // The attribute of an erased cell: a blank in the current background.
  uint8_t ErasedAttribute() const;

 private:
  void Reset();
  void Recompose();
  // A 38 or 48 at `index` with its colour: 5;n or 2;r;g;b, or the same
  // joined by ':'. Gives the index of the last parameter it used.
  int SelectExtendedColour(const EscapeSequence& seq, int index);

  uint8_t foreground_ = 7;  // light grey on black, as terminals start
  uint8_t background_ = 0;
  bool bold_ = false;
  bool blink_ = false;
  bool reverse_ = false;
  const uint8_t* compositions_;  // the attribute of every set of colours, by the treatment
  uint8_t attribute_ = 0;
};
