#include "viewer/PiecePlayer.h"

#include <algorithm>
#include <span>

#include "viewer/PageSpan.h"

namespace {
constexpr char EscKey = 27;
}  // namespace

PlaybackEnd PiecePlayer::Play(PiecePlayback& playback) {
  const uint64_t start = console_.NowMicros();
  for (;;) {
    const bool more = playback.PlayTo(BytesOnTheLine(console_.NowMicros() - start, bitsPerSecond_));
    Show(playback);
    if (!more) return PlaybackEnd::Played;
    if (console_.KeyPressed()) {
      const char key = console_.ReadKey();
      if (key == 0) console_.ReadKey();  // an extended key's scan code
      return key == EscKey ? PlaybackEnd::Left : PlaybackEnd::Stopped;
    }
    screen_.WaitRetrace();
  }
}

// Video memory takes the whole screen each frame: a copy of a few thousand
// bytes, of which the terminal is sent only what changed.
void PiecePlayer::Show(const PiecePlayback& playback) {
  if (playback.BrightBackgrounds() != brightBackgrounds_) {
    brightBackgrounds_ = playback.BrightBackgrounds();
    if (brightBackgrounds_) screen_.SetBlink(false);
  }
  const TerminalScreen& played = playback.Screen();
  constexpr std::size_t CellBytes = TerminalScreen::CellBytes;
  const std::size_t shown =
      std::min<std::size_t>(static_cast<std::size_t>(played.Width()), PageSpan::ScreenColumns) *
      CellBytes;
  uint8_t* const video = screen_.VideoMemory();
  const int32_t rows = std::min<int32_t>(played.Rows(), screenRows_);
  for (int32_t row = 0; row < rows; ++row) {
    std::ranges::copy(played.Row(row).first(shown),
                      video + static_cast<std::size_t>(row) * PageSpan::ScreenColumns * CellBytes);
  }
}
