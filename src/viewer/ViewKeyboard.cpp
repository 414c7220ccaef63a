#include "viewer/ViewKeyboard.h"

namespace {
constexpr uint16_t KeyboardData = 0x60;
constexpr uint16_t KeyboardControl = 0x61;
constexpr uint16_t InterruptCommand = 0x20;
constexpr uint8_t EndOfInterrupt = 0x20;
constexpr uint8_t AcknowledgeBit = 0x80;
constexpr uint16_t KeyboardFlags = 0x0417;  // at segment 0
constexpr uint16_t TypeAheadHead = 0x041A;
constexpr uint16_t TypeAheadTail = 0x041C;
}  // namespace

// The byte is acknowledged as the keyboard interrupt would, and whatever the
// BIOS made of the keys meanwhile is thrown away, so nothing typed in the
// view reaches the main screen afterwards.
ViewCommand ViewKeyboard::ReadCommand(bool pagePans) {
  const uint8_t scanCode = bios_.PortIn(KeyboardData);

  const uint8_t control = bios_.PortIn(KeyboardControl);
  bios_.PortOut(KeyboardControl, bios_.PortIn(KeyboardControl) | AcknowledgeBit);
  bios_.PortOut(KeyboardControl, control);
  bios_.PortOut(InterruptCommand, EndOfInterrupt);

  bios_.SetMemW(0x0000, KeyboardFlags, 0);
  bios_.SetMemW(0x0000, TypeAheadTail, bios_.MemW(0x0000, TypeAheadHead));

  if (settings_.ScrollDelay != 0) console_.Delay(static_cast<uint16_t>(settings_.ScrollDelay));
  // Left and Right mean something only to a picture wider than the screen;
  // anywhere else they stay keys the view does not know, which, for one,
  // do not stop the auto-scroll.
  const ViewCommand command = ViewCommandFor(scanCode);
  if (command == ViewCommand::ViewNone && pagePans) return PanCommandFor(scanCode);
  return command;
}

void ViewKeyboard::WaitForKeysUp(bool pagePans) {
  while (ReadCommand(pagePans) != ViewCommand::ViewNone) {}
}

bool ViewKeyboard::EscDown() {
  return ViewCommandFor(bios_.PortIn(KeyboardData)) == ViewCommand::ViewExit;
}
