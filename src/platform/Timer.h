#pragma once
// TRANSITIONAL: the clock is the console's (crt::Console::NowMicros).
#include "platform/Transitional.h"
