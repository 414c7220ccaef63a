#pragma once
#include <array>
#include <cstdint>

#include "pc/CodePage.h"
#include "pc/VgaPalette.h"
#include "platform/Dos.h"

class Platform;
class MouseDriver;
namespace bios {
class Services;
}
namespace crt {
class Console;
}

// The last polled mouse state.
struct MouseState {
  int16_t X = 0, Y = 0;         // driver pixels
  uint8_t Column = 0, Row = 0;  // 1-based text cell: X div 8 + 1, Y div 8 + 1
  uint16_t Buttons = 0;         // 1 left, 2 right, 4 middle
};

struct CursorShapeWords {
  uint16_t Start = 0, End = 0;  // scan lines as the BIOS reported them
};

// The screen, cursor and mouse as the program uses them: text video memory,
// the video BIOS, the video status port, the console's colours and the mouse
// driver of the machine it is given. One object holds what they remember
// between calls: the last polled mouse, the video page, the saved screen and
// the cursor shape.
class ScreenServices {
 public:
  explicit ScreenServices(Platform& platform);
  ScreenServices(const ScreenServices&) = delete;
  ScreenServices& operator=(const ScreenServices&) = delete;

  void PollMouse();
  // The mouse as the last PollMouse saw it.
  const MouseState& Mouse() const { return mouse_; }
  bool MouseIn(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) const;
  void MoveMouse(int16_t x, int16_t y);
  void HideMouse();
  void ShowMouse();
  void PutImage(uint16_t x, uint16_t y, uint16_t width, uint16_t height, const uint8_t* image);
  void WaitRetrace();
  uint16_t VideoSegment() const;
  // The text video memory of the mode set now.
  uint8_t* VideoMemory() const;
  void ReadVideoPage();
  uint16_t VideoPage() const { return videoPage_; }
  void SetBlink(bool enable);
  // The sixteen text colours through the video DAC, until the next mode set.
  void SetTextColours(const std::array<pc::Rgb, 16>& colours);
  // The code page the screen's font shows, through DOS, until the next mode set.
  void SetCodePage(pc::CodePage page);
  void SaveScreen();
  void RestoreScreen();
  bool HasSavedScreen() const { return !savedScreen_.Empty(); }
  void PutChar(char ch);
  void HideCursor();
  void RestoreCursor();
  // The cursor shape HideCursor found and RestoreCursor puts back.
  CursorShapeWords SavedCursorShape() const { return cursorShape_; }
  void SetColors(uint8_t fore, uint8_t back);

 private:
  bios::Services& bios_;
  crt::Console& console_;
  dos::Runtime& dos_;
  MouseDriver& mouseDriver_;
  MouseState mouse_;
  uint16_t videoPage_ = 0;
  dos::HeapBlock savedScreen_;
  CursorShapeWords cursorShape_;
};
