#pragma once
#include <string>
#include <vector>

#include "recognize/SauceDetails.h"

// The record told in words, a line each: "Title: ...", the data and file
// type by name, what the type's numbers and flags mean, the font, then the
// comment lines.
std::vector<std::string> SauceInWords(const SauceDetails& details);
