#pragma once
#include <cstdint>

#include "ansi/BbsCodesFound.h"

class SourceWindow;
struct SauceHints;

// What a piece is written in beside ANSI sequences and code page 437: the
// colour codes of bulletin boards, UTF-8.
struct PieceEncoding {
  uint8_t BbsCodes = bbs::NoCodes;  // bbs::CodeSet flags
  bool Utf8 = false;

  bool ReadsMore() const { return BbsCodes != bbs::NoCodes || Utf8; }
};

// The record's file type first, then the piece's own bytes: the codes its
// start shows, and UTF-8 when its start is UTF-8 with characters of more
// than a byte. Reading moves the source's window, which may ask its
// stop question and lets through whatever that throws.
PieceEncoding ReadPieceEncoding(SourceWindow& source, const SauceHints& hints);
