#pragma once
#include <cstdint>
#include <memory>

#include "ansi/PieceEncoding.h"
#include "ansi/PiecePlayback.h"
#include "ansi/SauceHints.h"
#include "ansi/SourceWindow.h"
#include "platform/Dos.h"
#include "platform/ViewerSettings.h"

// The full interpreter's playback of the ANSI art in `source`, open and read
// up to its hints and encoding, onto a screen of `columns` by `rows`. Its
// reads go through `dos`.
std::unique_ptr<PiecePlayback> PlayFullReading(
    dos::Runtime& dos, std::unique_ptr<SourceWindow> source, const SauceHints& hints,
    const PieceEncoding& encoding, const ViewerSettings& settings, int16_t columns, int16_t rows);
