#include "viewer/ViewCommands.h"

#include <array>

namespace {

struct ScanCommand {
  uint8_t ScanCode;
  uint8_t Command;
};

// Make codes of the keys the view obeys: Esc, Home, Up, PgUp, End, Down, PgDn.
constexpr std::array<ScanCommand, 7> ViewKeyTable{{
    {0x01, ViewExit},
    {0x47, ViewHome},
    {0x48, ViewLineUp},
    {0x49, ViewPageUp},
    {0x4F, ViewEnd},
    {0x50, ViewLineDown},
    {0x51, ViewPageDown},
}};
static_assert(ViewKeyTable.size() == 7, "one entry per key of the view");

}  // namespace

uint8_t ViewCommandFor(uint8_t scanCode) {
  for (const ScanCommand& entry : ViewKeyTable)
    if (entry.ScanCode == scanCode) return entry.Command;
  return ViewNone;
}
