#include "platform/Bios.h"
#include "platform/Crt.h"
#include "viewer/FileView.h"
#include "viewer/ViewCommands.h"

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

// The view reads the keyboard controller itself, so a held key is seen on
// every poll. It acknowledges the byte as the keyboard interrupt would and
// throws away whatever the BIOS made of the keys meanwhile, so nothing typed
// in the view reaches the main screen afterwards.
ViewCommand FileView::ReadViewKey() {
  const uint8_t scanCode = bios::PortIn(KeyboardData);

  const uint8_t control = bios::PortIn(KeyboardControl);
  bios::PortOut(KeyboardControl, bios::PortIn(KeyboardControl) | AcknowledgeBit);
  bios::PortOut(KeyboardControl, control);
  bios::PortOut(InterruptCommand, EndOfInterrupt);

  bios::SetMemW(0x0000, KeyboardFlags, 0);
  bios::SetMemW(0x0000, TypeAheadTail, bios::MemW(0x0000, TypeAheadHead));

  if (settings_.ScrollDelay != 0) crt::Delay(static_cast<uint16_t>(settings_.ScrollDelay));
  // Left and Right mean something only to a picture wider than the screen;
  // anywhere else they stay keys the view does not know, which, for one,
  // do not stop the auto-scroll.
  const ViewCommand command = ViewCommandFor(scanCode);
  if (command == ViewCommand::ViewNone && IsAnsi && LineWidth > ScreenColumns)
    return PanCommandFor(scanCode);
  return command;
}
