#pragma once

#include "cli/StartSettings.h"
#include "platform/ViewerSettings.h"

// The start values a person chose, in the program's own terms: each one
// given replaces the program's default, as if picked from its menu.
void ApplyStartSettings(const cli::StartSettings& start, ViewerSettings& settings);
