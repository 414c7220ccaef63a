#include "platform/AdapterCharacters.h"
#include "viewer/EarlyPage.h"
#include "viewer/FileView.h"
#include "viewer/PageSpan.h"
#include "viewer/PiecePlayer.h"
#include "viewer/TextPager.h"
#include "viewer/ViewLeftEarly.h"

int16_t FileView::SwitchScreenSize() {
  switch (settings_.ScreenSize) {
    case 2: {
      // The 8 x 14 font on the 80 x 25 mode already set gives 28 rows.
      bios::Registers regs;
      regs.AX = 0x1111;
      regs.SetBL(0);
      bios_.Intr(0x10, regs);
      // The ROM's font in block 0 is not all a mode set would have put back.
      if (pieceCharactersShown_) {
        adapter::ShowRomGlyphs(bios_);
        adapter::SetLetterSpacing(bios_, 8);
        pieceCharactersShown_ = false;
      }
      return 28;
    }
    case 3:
      console_.TextMode(crt::CO80 + crt::Font8x8);
      pieceCharactersShown_ = false;
      return 50;
    default:
      console_.TextMode(crt::CO80);  // 1, the menus' other choice
      pieceCharactersShown_ = false;
      return 25;
  }
}

// Art may ask for blinking; the negative and grey modes put their colours in
// bit 7, and text never blinks.
void FileView::ChooseBackground(bool isAnsi) {
  screen_.SetBlink(isAnsi && !settings_.BrightBackgrounds());
}

// The key that stopped the playback does nothing more: the view waits for
// it to go up before it reads its keys. A click ends the view once the last
// button is up, as it does after the playback.
bool FileView::PlayPiece(const dos::PathStr& path, int16_t screenRows) {
  const std::unique_ptr<PiecePlayback> playback =
      interpreter_.OpenPlayback(path, settings_, PageSpan::ScreenColumns, screenRows);
  if (playback == nullptr) return false;
  screen_.SetColors(15, 0);
  console_.ClrScr();
  screen_.SetTextColours(pc::VgaPalette);
  switch (PiecePlayer(screen_, console_, settings_.Speed, screenRows).Play(*playback)) {
    case PlaybackEnd::Left:
      while (screen_.Mouse().Buttons != 0) screen_.PollMouse();
      throw ViewLeftEarly{};
    case PlaybackEnd::Stopped: keyboard_.WaitForKeysUp(true); break;
    case PlaybackEnd::Played: break;
  }
  // A piece that switched to bright backgrounds on the way may end blinking.
  ChooseBackground(true);
  return true;
}

// The screen stays blank while the art is converted, unless the person asks
// for the first page early.
FileView::ConvertedPicture FileView::ConvertPicture(const dos::PathStr& path, int16_t screenRows,
                                                    bool blankFirst) {
  if (blankFirst) {
    screen_.SetColors(15, 0);
    console_.ClrScr();
  }
  bool escPressed = false;
  EarlyPage earlyPage(screen_, screenRows);
  // The interpreter must not call back into this frame once it is gone, on
  // whatever way it ends.
  struct CallbacksCleared {
    Interpreter& Reading;
    ~CallbacksCleared() {
      Reading.SetStopAsked(nullptr);
      Reading.SetCellsWritten(nullptr);
    }
  } cleared{interpreter_};
  // Esc during a long conversion (a gigabyte of colour changes takes
  // seconds) ends the picture there and the view at once, as Esc during a
  // long search does.
  interpreter_.SetStopAsked([&] { return escPressed = escPressed || keyboard_.EscDown(); });
  // The first page shows as soon as it is converted when the person asks
  // for it; never on the emulated line, whose paced paint would then be
  // paid twice.
  if (settings_.EarlyPage && settings_.Speed == 0)
    interpreter_.SetCellsWritten([&](const CellsSoFar& cells) { earlyPage.Offer(cells); });
  const Conversion conversion = interpreter_.ConvertAnsi(path, settings_, CellFileName);
  if (conversion.Converted) {
    // A piece may switch back to blinking after its first page was shown.
    if (earlyPage.Shown()) ChooseBackground(true);
    if (conversion.BrightBackgrounds) screen_.SetBlink(false);
    // The 28-row screen keeps the mode, and with it the last piece's colours.
    screen_.SetTextColours(conversion.Palette.value_or(pc::VgaPalette));
    screen_.SetCodePage(conversion.Characters);
    if (conversion.LetterSpacing) ShowPieceCharacters(conversion);
  }
  return {conversion, escPressed, earlyPage.Shown()};
}

// The glyphs and letter spacing the piece brings go to the adapter as a PC
// program would load them; the mode set that ends the view puts the
// ROM's back.
void FileView::ShowPieceCharacters(const Conversion& conversion) {
  if (conversion.Font)
    adapter::LoadGlyphs(bios_, conversion.Font->Bits, conversion.Font->Glyphs,
                        conversion.Font->Height);
  else adapter::ShowRomGlyphs(bios_);
  adapter::SetLetterSpacing(bios_, *conversion.LetterSpacing);
  pieceCharactersShown_ = true;
}

std::unique_ptr<Pager> FileView::OpenText(const dos::PathStr& path, int16_t screenRows) {
  screen_.SetColors(15, 0);
  screen_.SetCodePage(pc::CodePage::Cp437);
  console_.ClrScr();
  return std::make_unique<TextPager>(Context(screenRows), dos_, path,
                                     [this] { return keyboard_.EscDown(); });
}
