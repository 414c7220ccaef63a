#include <iterator>

#include "mainscreen/InputCodes.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/MenuSpots.h"
#include "platform/Crt.h"

namespace {

struct ExtendedKeyCode {
  uint8_t Scan;
  uint8_t Code;
};

// Extended keys (read as 0, then the scan code) and what they name.
constexpr ExtendedKeyCode ExtendedKeyCodes[] = {
    {0x2F, MenuViewMode},    // Alt-V
    {0x1F, MenuScreenSize},  // Alt-S
    {0x19, MenuSpeed},       // Alt-P
    {0x13, MenuScroll},      // Alt-R
    {0x32, MenuMask},        // Alt-M
    {0x20, MenuPath},        // Alt-D
    {0x23, MenuHelp},        // Alt-H
    {0x3B, MenuHelp},        // F1
    {0x1E, MenuAbout},       // Alt-A
    {0x2D, MenuExit},        // Alt-X
    {0x50, InputDown},      {0x48, InputUp},     {0x4B, InputLeft}, {0x4D, InputRight},
    {0x51, InputPageDown},  {0x49, InputPageUp}, {0x47, InputHome}, {0x4F, InputEnd},
};
static_assert(std::size(ExtendedKeyCodes) == 18);

constexpr uint8_t ArrowColumn = 77;
constexpr uint8_t UpArrowRow = 15;
constexpr uint8_t DownArrowRow = 23;
constexpr uint8_t FirstListRow = 15;
constexpr uint8_t LastListRow = 23;
constexpr uint8_t FirstEntryColumn = 4;
constexpr uint8_t LastEntryColumn = 74;
constexpr uint16_t LeftButton = 1;
constexpr uint16_t RightButton = 2;

BrowserCommand CommandFor(uint8_t code) {
  using enum BrowserCommand;
  switch (code) {
    case InputHome: return CmdFirst;
    case InputEnd: return CmdLast;
    case InputEnter: return CmdOpen;
    case InputDown: return CmdDown;
    case InputUp: return CmdUp;
    case InputPageDown: return CmdPageDown;
    case InputPageUp: return CmdPageUp;
    case MenuPath: return CmdCancel;  // the run loop browses the new directory
    case InputRightButton + InputDown: return CmdScrollDown;
    case InputRightButton + InputUp: return CmdScrollUp;
    default: return CmdNone;
  }
}

}  // namespace

uint8_t MainScreen::KeyCode() {
  if (!crt::KeyPressed()) return InputNone;
  const char character = crt::ReadKey();
  if (character == 27) return InputEscape;
  if (character == 13) return InputEnter;
  if (character != 0) return InputNone;
  const auto scan = static_cast<uint8_t>(crt::ReadKey());
  for (const ExtendedKeyCode& key : ExtendedKeyCodes)
    if (key.Scan == scan) return key.Code;
  return InputNone;
}

uint8_t MainScreen::MouseCode() {
  screen_.PollMouse();
  if (screen_.Mouse().Buttons == 0) return InputNone;
  uint8_t code = InputNone;
  for (uint8_t menu = MenuViewMode; menu <= MenuExit; ++menu) {
    const MenuSpot& spot = MenuSpots[menu];
    if (screen_.MouseIn(spot.Column, spot.Row, static_cast<uint8_t>(spot.Column + spot.Width - 1),
                        spot.Row))
      code = menu;
  }
  if (screen_.Mouse().Row == UpArrowRow && screen_.Mouse().Column == ArrowColumn) code = InputUp;
  if (screen_.Mouse().Row == DownArrowRow && screen_.Mouse().Column == ArrowColumn)
    code = InputDown;
  if (screen_.Mouse().Buttons == LeftButton) return code;
  if (screen_.Mouse().Buttons == RightButton) return static_cast<uint8_t>(code + InputRightButton);
  return InputNone;  // both buttons, or the middle one
}

void MainScreen::GetCommand(BrowserCommand& cmd, int32_t& arg) {
  cmd = BrowserCommand::CmdNone;
  arg = 0;
  uint8_t code = KeyCode();
  if (code == InputNone) code = MouseCode();
  if (code >= MenuViewMode && code <= MenuExit) MenuLoop(code);

  if (code == MenuMask) {
    browser_.SetMask(settings_.FileMask);
  } else if (code == MenuExit) {
    cmd = BrowserCommand::CmdCancel;
    QuitRequested = true;
  } else {
    cmd = CommandFor(code);
  }

  // A press on a list row counts once: its release is awaited here, so
  // holding the button does not repeat it.
  screen_.PollMouse();
  if (screen_.Mouse().Buttons == LeftButton &&
      screen_.MouseIn(FirstEntryColumn, FirstListRow, LastEntryColumn, LastListRow)) {
    cmd = BrowserCommand::CmdClickRow;
    arg = screen_.Mouse().Row - (FirstListRow - 1);
    do screen_.PollMouse();
    while (screen_.Mouse().Buttons == LeftButton);
  }
}
