#pragma once
#include <cstdint>

#include "pc/CodePage.h"
#include "platform/PictureFormat.h"

class SourceWindow;

// What a picture's metadata record says about how to draw it.
struct SauceHints {
  int32_t TextEnd = 0;  // where the picture ends: its record, or the comments before it
  int16_t Width = 80;   // columns
  bool BrightBackgrounds = false;
  bool NinePixelColumns = false;  // the VGA's 9-pixel character columns asked for
  uint8_t BbsCodes = 0;           // the code sets (bbs::CodeSet) its file type is written in
  RecordType Record;              // the kind of data the record names
  pc::CodePage Characters = pc::CodePage::Cp437;  // the code page of the font it names
};

// Widths beyond this are not believed.
constexpr int16_t MaxPictureWidth = 1024;

// The hints of the open source; a picture without a record ends at the end
// of the file and is 80 columns wide. Reading the record may move the
// source's window, which asks its stop question and lets through whatever
// that throws.
SauceHints ReadSauceHints(SourceWindow& source);
