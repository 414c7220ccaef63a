#pragma once
#include <cstdint>

namespace pc {

// Time of the virtual PC in microseconds since it was switched on. The
// terminal runs on real time; tests run on a manual clock where every sleep
// is instant and exact.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint64_t NowMicros() const = 0;
  // Returns once NowMicros() >= deadline; sleeps, never spins.
  virtual void SleepUntil(uint64_t deadlineMicros) = 0;
  // Moves the PC's time on to deadline at once, without sleeping: for time
  // nobody can see pass, such as what the PC spends before its first frame
  // is shown. Every interval measured afterwards keeps its length.
  virtual void SkipTo(uint64_t deadlineMicros) = 0;
};

class RealClock final : public Clock {
 public:
  RealClock();
  uint64_t NowMicros() const override;
  void SleepUntil(uint64_t deadlineMicros) override;
  void SkipTo(uint64_t deadlineMicros) override;

 private:
  int64_t originNanos_;
};

class ManualClock final : public Clock {
 public:
  uint64_t NowMicros() const override { return now_; }
  void SleepUntil(uint64_t deadlineMicros) override {
    if (deadlineMicros > now_) now_ = deadlineMicros;
  }
  void SkipTo(uint64_t deadlineMicros) override { SleepUntil(deadlineMicros); }
  void Advance(uint64_t micros) { now_ += micros; }

 private:
  uint64_t now_ = 0;
};

}  // namespace pc
