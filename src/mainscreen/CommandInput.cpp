#include <iterator>

#include "mainscreen/InputCodes.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/MenuSpots.h"

namespace {

using enum InputCode;

struct ExtendedKeyCode {
  uint8_t Scan;
  InputCode Code;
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
    {0x3C, Info},            // F2
    {0x3D, NextOrder},       // F3
    {0x56, ReverseOrder},    // Shift-F3
    {0x50, Down},           {0x48, Up},     {0x4B, Left}, {0x4D, Right},
    {0x51, PageDown},       {0x49, PageUp}, {0x47, Home}, {0x4F, End},
};
static_assert(std::size(ExtendedKeyCodes) == 21);

// Positions count from 1 and match the arrows and list rows in MainScreenImage; a change to that
// picture must be made here too.
constexpr uint8_t ArrowColumn = 77;
constexpr uint8_t UpArrowRow = 15;
constexpr uint8_t DownArrowRow = 23;
constexpr uint8_t FirstListRow = 15;
constexpr uint8_t LastListRow = 23;
constexpr uint8_t FirstEntryColumn = 4;
constexpr uint8_t LastEntryColumn = 74;
constexpr uint16_t LeftButton = 1;
constexpr uint16_t RightButton = 2;

BrowserCommand CommandFor(InputCode code) {
  using enum BrowserCommand;
  switch (code) {
    case Home: return CmdFirst;
    case End: return CmdLast;
    case Enter: return CmdOpen;
    case Down: return CmdDown;
    case Up: return CmdUp;
    case PageDown: return CmdPageDown;
    case PageUp: return CmdPageUp;
    case MenuPath: return CmdCancel;  // the run loop browses the new directory
    default: return CmdNone;
  }
}

// The right button on the list's arrows scrolls it; elsewhere it means nothing.
BrowserCommand RightButtonCommandFor(InputCode code) {
  if (code == Down) return BrowserCommand::CmdScrollDown;
  if (code == Up) return BrowserCommand::CmdScrollUp;
  return BrowserCommand::CmdNone;
}

}  // namespace

InputCode MainScreen::KeyCode() {
  if (!console_.KeyPressed()) return None;
  const char character = console_.ReadKey();
  if (character == 27) return Escape;
  if (character == 13) return Enter;
  if (character != 0) return TypedCode(character);
  const auto scan = static_cast<uint8_t>(console_.ReadKey());
  for (const ExtendedKeyCode& key : ExtendedKeyCodes)
    if (key.Scan == scan) return key.Code;
  return None;
}

MouseInput MainScreen::MouseCode() {
  screen_.PollMouse();
  const MouseState& mouse = screen_.Mouse();
  if (mouse.Buttons == 0) return {};
  InputCode code = None;
  for (uint8_t menu = MenuNumber(MenuViewMode); menu <= MenuNumber(MenuExit); ++menu) {
    const MenuSpot& spot = MenuSpots[menu];
    if (screen_.MouseIn(spot.Column, spot.Row, static_cast<uint8_t>(spot.Column + spot.Width - 1),
                        spot.Row))
      code = MenuOfNumber(menu);
  }
  if (mouse.Row == UpArrowRow && mouse.Column == ArrowColumn) code = Up;
  if (mouse.Row == DownArrowRow && mouse.Column == ArrowColumn) code = Down;
  if (mouse.Buttons == LeftButton) return {code, false};
  if (mouse.Buttons == RightButton) return {code, true};
  return {};  // both buttons, or the middle one
}

BrowserInput MainScreen::NextCommand() {
  MouseInput input{KeyCode(), false};
  if (input.Code == None) input = MouseCode();
  if (input.Code != None || screen_.Mouse().Buttons != 0) ClearMessage();

  BrowserInput command;
  if (input.RightButton) {
    command.Command = RightButtonCommandFor(input.Code);
  } else {
    const InputCode code = IsMenu(input.Code) ? MenuLoop(input.Code) : input.Code;
    if (code == MenuMask) {
      browser_.SetMask(settings_.FileMask);
    } else if (code == Info) {
      ShowInfo();
    } else if (ArrangeList(code)) {
      // done in place; the browser has nothing to do
    } else if (code == MenuExit) {
      command.Command = BrowserCommand::CmdCancel;
      quitRequested_ = true;
    } else {
      command.Command = CommandFor(code);
    }
  }

  // A press on a list row counts once: its release is awaited here, so
  // holding the button does not repeat it.
  screen_.PollMouse();
  if (screen_.Mouse().Buttons == LeftButton &&
      screen_.MouseIn(FirstEntryColumn, FirstListRow, LastEntryColumn, LastListRow)) {
    command = {BrowserCommand::CmdClickRow, screen_.Mouse().Row - (FirstListRow - 1)};
    do screen_.PollMouse();
    while (screen_.Mouse().Buttons == LeftButton);
  }
  return command;
}
