#pragma once
#include <cstdint>
#include <utility>

#include "ansi/TerminalScreen.h"

// A piece's bytes played onto a terminal's screen in the order they come, as
// a modem line brought them to the people it was drawn for: cursor moves,
// clears and overwrites show as they happen, so a piece drawn over time
// moves. It reads the piece as the interpreter that made it does.
class PiecePlayback {
 public:
  virtual ~PiecePlayback() = default;
  PiecePlayback(const PiecePlayback&) = delete;
  PiecePlayback& operator=(const PiecePlayback&) = delete;

  // Plays on up to the first `count` bytes of the piece; a sequence that
  // starts before them is taken whole. False once there is nothing more to
  // play: the piece has ended, or a read of it failed (the conversion that
  // follows meets the failure itself).
  virtual bool PlayTo(int32_t count) = 0;
  // The piece asks for bit 7 as a bright background, as it stands now.
  virtual bool BrightBackgrounds() const = 0;

  // The screen as the bytes played so far left it.
  const TerminalScreen& Screen() const { return screen_; }

 protected:
  explicit PiecePlayback(TerminalScreen screen) : screen_(std::move(screen)) {}
  TerminalScreen& Drawn() { return screen_; }

 private:
  TerminalScreen screen_;
};
