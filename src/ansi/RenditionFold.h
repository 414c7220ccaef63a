#pragma once
#include <cstddef>
#include <cstdint>

#include "ansi/AnsiState.h"

// What the parameters of a rendition sequence do, taken byte by byte as they
// are collected. Each run of digits takes effect in its order, ";" and the
// final byte ending a run: "0" resets, "1" and "5" add brightness and
// blinking, "3x" and "4x" set the colours, and any other run does nothing.
// The runs act on a copy of the state's colours, which goes back to the
// state only once the final byte shows the sequence to be a rendition.
class RenditionFold {
 public:
  explicit RenditionFold(const AnsiState& ansi)
      : foreground_(ansi.Foreground), background_(ansi.Background), flags_(ansi.AttrFlags) {}

  void Take(uint8_t parameterByte) {
    if (parameterByte == ';') {
      EndRun();
    } else {
      if (length_ < 2) digits_[length_] = parameterByte;
      if (length_ < 3) ++length_;  // three digits or thirty do nothing alike
    }
  }

  // All the parameters at once, when they lie in memory whole: a run at a
  // time rather than a byte at a time.
  void TakeAll(const uint8_t* from, const uint8_t* to) {
    // The runs are a digit or two long: a plain loop beats a search.
    const uint8_t* run = from;
    for (const uint8_t* b = from; b != to; ++b) {
      if (*b == ';') {
        EndRun(run, b - run);
        run = b + 1;
      }
    }
    EndRun(run, to - run);
  }

  // Once the sequence has ended.
  void ApplyTo(AnsiState& ansi) {
    EndRun();
    ansi.Foreground = foreground_;
    ansi.Background = background_;
    ansi.AttrFlags = flags_;
  }

 private:
  // SGR colour digits are in ANSI order (red first); the PC's order has blue
  // first, so red and blue trade places. 8 and 9 pass through.
  static constexpr uint8_t PcColour[10] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 9};
  static_assert(sizeof PcColour == 10);

  void EndRun() {
    EndRun(digits_, length_);
    length_ = 0;
  }

  // A run of `length` digits, of which the first two (as many as there are)
  // are at `digits`.
  void EndRun(const uint8_t* digits, std::ptrdiff_t length) {
    if (length == 1) {
      if (digits[0] == '0') {
        flags_ = AttrFlag{};
        foreground_ = 7;
        background_ = 0;
      } else if (digits[0] == '1') {
        flags_ |= AttrFlag::Bright;
      } else if (digits[0] == '5') {
        flags_ |= AttrFlag::Blink;
      }
    } else if (length == 2 && digits[0] == '3') {
      foreground_ = PcColour[digits[1] - '0'];
    } else if (length == 2 && digits[0] == '4') {
      background_ = PcColour[digits[1] - '0'];
    }
  }

  uint8_t digits_[2] = {};
  uint8_t length_ = 0;  // of the run so far; 3 stands for any longer
  uint8_t foreground_, background_;
  AttrFlag flags_;
};
