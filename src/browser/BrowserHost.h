#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "browser/BrowserEntry.h"
#include "browser/ListOrder.h"
#include "recognize/SauceInfo.h"

// Commands of the selection loop, as the host reports them.
enum class BrowserCommand : uint16_t {
  CmdNone = 0,
  CmdPick = 1,
  CmdCancel = 2,
  CmdClickRow = 3,
  CmdScrollUp = 4,
  CmdScrollDown = 5,
  CmdPageUp = 6,
  CmdPageDown = 7,
  CmdFirst = 8,
  CmdLast = 9,
  CmdUp = 10,
  CmdDown = 11,
  CmdOpen = 12,
  CmdAbout = 241
};

// One command, with the window row (1-based) a CmdClickRow names.
struct BrowserInput {
  BrowserCommand Command = BrowserCommand::CmdNone;
  int32_t Row = 0;
};

// What DrawList is told about the change since the last drawing.
enum class DrawMode : uint16_t {
  DrawNone = 0,
  DrawAll = 1,
  DrawScrollUp = 2,
  DrawScrollDown = 3,
  DrawPageUp = 4,
  DrawPageDown = 5
};

// What the list shows: the entries of the window, the current one among
// them, where that one stands in the whole list, and how the list is
// ordered and narrowed.
struct ListWindow {
  std::span<const BrowserEntry> Entries;
  std::size_t CurrentRow = 0;  // 0-based, in Entries
  uint32_t Index = 0;          // 1-based, in the whole list
  uint32_t Count = 0;          // entries in the whole list
  SortKey Order = SortKey::Name;
  bool Reversed = false;
  std::string_view Filter = {};  // empty when every entry is shown
  uint32_t NotListed = 0;        // found names the heap or the pack had no room for
  // The folder's host path, in code page 437, where the list shows long
  // names; else empty.
  std::string_view HostPath = {};
};

// What the browser needs from the program around it: it does no input, no
// drawing and no reading of files of its own.
class BrowserHost {
 public:
  // What the list says about a file beside its name, if anything. Called
  // for every entry as it is added.
  virtual std::optional<SauceInfo> Describe(std::string_view fullName) = 0;
  virtual void DrawList(const ListWindow& window, DrawMode mode) = 0;
  virtual BrowserInput NextCommand() = 0;
  // The browser's own about text; a host that has nothing to show it on
  // leaves it unshown.
  virtual void ShowAbout(std::string_view /*text*/) {}
  // Why what was asked for could not be listed, in one line, for a host that
  // has somewhere to say it.
  virtual void Tell(std::string_view /*message*/) {}

  virtual ~BrowserHost() = default;
};
