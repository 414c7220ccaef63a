#pragma once
#include <cstdint>
#include <functional>
#include <utility>

// Work that DOS does inside one call for as long as an archive makes it (a
// pack's directory, a member's unpacking) hears the host now and then, as
// the program's own loops do between calls: a signal or Ctrl-C ends the run
// from inside it, and Esc asks it to stop. The look is the machine's; it is
// taken once a stretch of bytes has been worked through, never per byte.
namespace pc {

class LongWork {
 public:
  // True when the person asked to stop the work. May throw what ends the run.
  using Look = std::function<bool()>;

  void SetLook(Look look) { look_ = std::move(look); }

  // `bytes` more were worked through; true when the work should stop.
  // May let through what the look throws.
  bool Worked(uint64_t bytes) {
    sinceLook_ += bytes;
    if (sinceLook_ < LookInterval || !look_) return false;
    sinceLook_ = 0;
    if (!look_()) return false;
    ++stopsAsked_;
    return true;
  }
  // How often the look has asked to stop, so that work that stops can tell
  // afterwards that it was asked to.
  uint64_t StopsAsked() const { return stopsAsked_; }
  // Looks now, for work that cannot be counted in bytes unpacked (a
  // compressed stream unpacked inside the library). As Worked.
  bool LookNow() { return Worked(LookInterval); }

 private:
  // A few milliseconds of unpacking at the slowest codec's pace, a fraction
  // of one at the fastest.
  static constexpr uint64_t LookInterval = 256u << 10;

  Look look_;
  uint64_t sinceLook_ = 0;
  uint64_t stopsAsked_ = 0;
};

}  // namespace pc
