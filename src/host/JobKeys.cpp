/*
 * Sorts a key event into interrupt, suspend or neither, and ignores events that are not key
 * presses.
 */
#include "host/JobKeys.h"

#include "pc/Keys.h"

namespace host {
namespace {

constexpr uint16_t CtrlC = 0x2E03;
constexpr uint16_t CtrlZ = 0x2C1A;
// Break shares its key with Scroll Lock.
constexpr uint8_t BreakScanCode = 0x46;

}  // namespace

JobKey JobKeyOf(const pc::InputEvent& event) {
  if (event.Type != pc::InputEvent::Kind::KeyPress) return JobKey::None;
  if (event.BiosKey == CtrlC) return JobKey::Interrupt;
  // KeySequences.cpp reports Ctrl-Pause with BIOS word 0, so Break is matched by scan code and
  // Ctrl flag.
  if (event.ScanCode == BreakScanCode && (event.ShiftFlags & pc::shift::Ctrl))
    return JobKey::Interrupt;
  if (event.BiosKey == CtrlZ) return JobKey::Suspend;
  return JobKey::None;
}

}  // namespace host
