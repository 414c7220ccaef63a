#pragma once
#include <string>
#include <string_view>

#include "cli/StartSettings.h"

// The settings file: read at start, never written. One "key = value" a
// line, with the long option names as keys and their values; # starts a
// comment at the start of a line or after a blank.
namespace cli {

struct ParsedSettings {
  StartSettings Settings;
  std::string Error;  // "FILE:LINE: what is wrong"; empty when all is well
};

ParsedSettings ParseSettingsText(std::string_view text, std::string_view fileName);

// $XDG_CONFIG_HOME/tessera/tessera.conf, or ~/.config/tessera/tessera.conf
// when that is unset (or not absolute, which the convention says to ignore);
// empty when neither can be found.
std::string DefaultSettingsPath(const char* xdgConfigHome, const char* home);

// The file at path. A missing file is no error unless it was asked for by
// name (--settings FILE); an unreadable one always is.
ParsedSettings ReadSettingsFile(const std::string& path, bool askedFor);

}  // namespace cli
