#include "viewer/PiecePlayer.h"

#include <algorithm>
#include <span>

#include "viewer/PageSpan.h"

namespace {
constexpr char EscKey = 27;
// However long a frame was held up (the program suspended, a slow disk), it
// plays no more than this: the playback catches up over the frames after,
// each of which hears the keys, rather than in one stretch that may take
// long on a piece of clears.
constexpr int32_t MostBytesAFrame = 4096;
}  // namespace

PlaybackEnd PiecePlayer::Play(PiecePlayback& playback) {
  const uint64_t start = console_.NowMicros();
  int32_t played = 0;
  for (;;) {
    const int32_t arrived = BytesOnTheLine(console_.NowMicros() - start, bitsPerSecond_);
    played = arrived - played > MostBytesAFrame ? played + MostBytesAFrame : arrived;
    const bool more = playback.PlayTo(played);
    Show(playback);
    if (!more) return PlaybackEnd::Played;
    if (console_.KeyPressed()) {
      const char key = console_.ReadKey();
      if (key == 0) console_.ReadKey();  // an extended key's scan code
      return key == EscKey ? PlaybackEnd::Left : PlaybackEnd::Stopped;
    }
    screen_.PollMouse();
    if (screen_.Mouse().Buttons != 0) return PlaybackEnd::Left;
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
      std::min<std::size_t>(static_cast<std::size_t>(played.Columns()), PageSpan::ScreenColumns) *
      CellBytes;
  uint8_t* const video = screen_.VideoMemory();
  const int32_t rows = std::min<int32_t>(played.Rows(), screenRows_);
  for (int32_t row = 0; row < rows; ++row) {
    std::ranges::copy(played.Row(row).first(shown),
                      video + static_cast<std::size_t>(row) * PageSpan::ScreenColumns * CellBytes);
  }
}
