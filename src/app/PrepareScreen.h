#pragma once

#include "platform/Platform.h"
#include "platform/ScreenServices.h"

// The screen the program runs on: 80 x 25 in colour with bright
// backgrounds, no cursor, the mouse reset and shown, and the main screen's
// picture on it.
void PrepareScreen(Platform& platform, ScreenServices& screen);
