#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/PString.h"
#include "recognize/SauceInfo.h"

// Kinds of entry the browser makes up itself, in the attribute byte beside
// the ones DOS reports.
enum : uint16_t { AttrDrive = 0x40, AttrParent = 0x80 };

// One entry of the list: a found name split at its dot, or a drive or
// parent entry, with what the program knew to say about it.
struct BrowserEntry {
  PString<8> Name;
  PString<4> Ext;  // with its leading dot; empty when none
  uint16_t Attr = 0;
  std::optional<SauceInfo> Description;
  uint32_t Size = 0;  // in bytes, as the directory search reports it
  // The host's own name, where the list shows long names; else empty.
  std::string LongName = {};
};

// What a selection loop ended with.
struct PickedEntry {
  PString<79> FullPath;  // ends in a backslash exactly when not a file
  uint16_t Attr = 0;
};
