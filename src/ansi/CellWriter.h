#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "ansi/CellRun.h"
#include "platform/Dos.h"

class SourceWindow;

// The cell file while an interpreter writes it: cells by position, gathered
// into runs. The writes are not tested one by one: a failure stays pending,
// and a conversion checks for one now and then and at its end, where the
// first failure stops the program.
//
// The file holds at most Limit cells, whole lines of the picture's width
// (CellFileLimits.h): a cell past it is dropped and the writer is full, and
// the picture ends there.
//
// A file still open when the writer goes (a run-time error or a signal
// unwinding through the conversion) is closed then, so nothing stays taken.
class CellWriter {
 public:
  explicit CellWriter(dos::Runtime& dos) : dos_(dos), run_(dos, file_) {}
  ~CellWriter();
  CellWriter(const CellWriter&) = delete;
  CellWriter& operator=(const CellWriter&) = delete;

  // Creates the file, in place of an existing one, for a picture of lines of
  // `lineWidth` cells; false when it cannot be made. Runs inside the
  // caller's TestedIo scope.
  bool Create(std::string_view name, int16_t lineWidth);

  void Put(int32_t pos, uint8_t ch, uint8_t attr, int32_t count) {
    if (count > limit_ - pos) {
      count = std::max(limit_ - pos, 0);
      BecomeFull();
    }
    run_.Put(pos, ch, attr, count);
  }
  void Put(int32_t pos, std::span<const uint8_t> text, uint8_t attr) {
    if (std::ssize(text) > limit_ - pos) {
      text = text.first(std::max(limit_ - pos, 0));
      BecomeFull();
    }
    run_.Put(pos, text, attr);
  }
  // As CellRun::PutUntil, within the file's bound: 0 at the bound, where Put
  // takes over.
  template <class Ends>
  std::ptrdiff_t PutUntil(int32_t pos, const uint8_t* from, const uint8_t* to, uint8_t attr,
                          Ends ends) {
    to = from + std::min<std::ptrdiff_t>(to - from, std::max(limit_ - pos, 0));
    return run_.PutUntil(pos, from, to, attr, ends);
  }
  int32_t Limit() const { return limit_; }
  int16_t LineWidth() const { return lineWidth_; }

  // The cells written so far, for a look before the picture ends: the run
  // goes to the file, which holds them all from the first cell on. They are
  // read back through the writer's own handle, as the file must not be open
  // twice at once; a read past them leaves the rest of `dest` as it was.
  int32_t Written();
  void ReadBack(int32_t pos, uint16_t count, uint8_t* dest);

  // Starts the file again from no cells.
  void EmptyFile();

  // After each step of a picture that has `cellCount` cells: true when the
  // picture ends here, the file being full. Once a write has failed every
  // later one is skipped, and a picture that keeps growing would only count
  // on towards the end of its range: each time the picture has grown by a
  // good many cells since the last look, a failure ends the conversion
  // there, through Finish, which throws. Mostly one comparison: a writer
  // that becomes full makes the next look due at once.
  bool EndsPictureAt(int32_t cellCount, SourceWindow& source) {
    if (cellCount < nextLook_) return false;
    if (full_) return true;
    nextLook_ = nextCheck_ = cellCount + CellsBetweenChecks;
    if (const uint16_t failure = dos_.IOResult(); failure != 0) Finish(source, failure);
    return false;
  }

  // Both files are closed whatever failed; then the first failure stops the
  // program (a pc::RunTimeError is thrown): `failure` when the caller has
  // already taken that error's code, else what is pending, else one of the
  // closing steps'.
  void Finish(SourceWindow& source, uint16_t failure = 0);

 private:
  static constexpr int32_t CellsBetweenChecks = 1 << 16;

  void BecomeFull() {
    full_ = true;
    nextLook_ = INT32_MIN;
  }

  dos::Runtime& dos_;
  dos::File file_;
  CellRun run_;  // after the file it writes to
  int32_t limit_ = 0;
  int16_t lineWidth_ = 0;
  bool full_ = false;
  int32_t nextCheck_ = CellsBetweenChecks;  // the next look for a failure
  int32_t nextLook_ = CellsBetweenChecks;   // the same, or at once when full
};
