#pragma once
#include <cstdint>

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
// driver of the current machine. One object holds what they remember between
// calls: the last polled mouse, the video page, the saved screen and the
// cursor shape.
class ScreenServices {
 public:
  ScreenServices() = default;
  ScreenServices(const ScreenServices&) = delete;
  ScreenServices& operator=(const ScreenServices&) = delete;

  void PollMouse();
  bool MouseIn(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) const;
  void MoveMouse(int16_t x, int16_t y);
  void PutImage(uint16_t x, uint16_t y, uint16_t width, uint16_t height, const uint8_t* image);
  void WaitRetrace();
  uint16_t VideoSegment() const;
  void ReadVideoPage();
  void SetBlink(bool enable);
  void SaveScreen();
  void RestoreScreen();
  void PutChar(char ch);
  void HideCursor();
  void RestoreCursor();
  void SetColors(uint8_t fore, uint8_t back);

  MouseState Mouse;
  uint16_t VideoPage = 0;
  uint8_t* SavedScreen = nullptr;
  uint8_t* VideoMemory = nullptr;  // set once the screen is prepared
  CursorShapeWords CursorShape;
};
