#pragma once
#include <algorithm>
#include <cstdint>

#include "ansi/PiecePlayback.h"
#include "platform/Crt.h"
#include "platform/ScreenServices.h"

// The bytes a modem line of `bitsPerSecond` has brought `elapsedMicros`
// after it started: ten bits a byte, a start bit, eight data bits and a stop
// bit, as the line an animation was timed on framed them.
constexpr int32_t BytesOnTheLine(uint64_t elapsedMicros, uint16_t bitsPerSecond) {
  constexpr uint64_t BitsPerByte = 10;
  constexpr uint64_t MicrosPerSecond = 1'000'000;
  const uint64_t bytes = elapsedMicros * bitsPerSecond / (BitsPerByte * MicrosPerSecond);
  return static_cast<int32_t>(std::min<uint64_t>(bytes, INT32_MAX));
}

// How a playback ended.
enum class PlaybackEnd : uint8_t {
  Played,   // to the piece's last byte
  Stopped,  // by a key
  Left,     // by Esc or a click: the view ends
};

// Plays a piece onto the view's screen as the emulated line brings its
// bytes. Each frame takes what has arrived since the start, counted from the
// clock, so a late frame makes up for itself and the pace never drifts; the
// screen is shown at the retrace, however many bytes a frame brought. The
// left 80 columns of a wider piece are shown.
class PiecePlayer {
 public:
  PiecePlayer(ScreenServices& screen, crt::Console& console, uint16_t bitsPerSecond,
              int16_t screenRows)
      : screen_(screen),
        console_(console),
        bitsPerSecond_(bitsPerSecond),
        screenRows_(screenRows) {}

  // Plays until the piece ends, a key is typed (it is taken) or a mouse
  // button goes down. May let SignalReceived through, heard with the
  // keyboard.
  PlaybackEnd Play(PiecePlayback& playback);

 private:
  void Show(const PiecePlayback& playback);

  ScreenServices& screen_;
  crt::Console& console_;
  uint16_t bitsPerSecond_;
  int16_t screenRows_;
  bool brightBackgrounds_ = false;
};
