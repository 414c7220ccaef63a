#include "viewer/ViewCommands.h"

#include <array>
#include <span>

namespace {

using enum ViewCommand;

struct ScanCommand {
  uint8_t ScanCode;
  ViewCommand Command;
};

// Make codes of the keys the view obeys: Esc, Home, Up, PgUp, End, Down, PgDn,
// N, P and F2.
constexpr std::array<ScanCommand, 10> ViewKeyTable{{
    {0x01, ViewExit},
    {0x47, ViewHome},
    {0x48, ViewLineUp},
    {0x49, ViewPageUp},
    {0x4F, ViewEnd},
    {0x50, ViewLineDown},
    {0x51, ViewPageDown},
    {0x31, ViewNextPiece},
    {0x19, ViewPreviousPiece},
    {0x3C, ViewInfo},
}};
static_assert(ViewKeyTable.size() == 10, "one entry per key of the view");

// Make codes of the keys that pan a picture wider than the screen.
constexpr std::array<ScanCommand, 2> PanKeyTable{{
    {0x4B, ViewPanLeft},
    {0x4D, ViewPanRight},
}};
static_assert(PanKeyTable.size() == 2, "one entry per pan key");

ViewCommand CommandIn(std::span<const ScanCommand> table, uint8_t scanCode) {
  for (const ScanCommand& entry : table)
    if (entry.ScanCode == scanCode) return entry.Command;
  return ViewCommand::ViewNone;
}

}  // namespace

ViewCommand ViewCommandFor(uint8_t scanCode) { return CommandIn(ViewKeyTable, scanCode); }

ViewCommand PanCommandFor(uint8_t scanCode) { return CommandIn(PanKeyTable, scanCode); }
