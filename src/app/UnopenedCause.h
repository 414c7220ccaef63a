#pragma once
#include <string>
#include <string_view>

#include "platform/Dos.h"

// Why a file picked from the list could not be opened, in one line for the
// main screen: a pack's member that cannot be unpacked, a file gone from its
// folder since it was listed, one the system refuses.
std::string UnopenedCause(dos::Runtime& dos, std::string_view path);
