// Arbitrary bytes as a picked art file: detection, the description of its
// metadata record and the conversion into the cell file by both
// interpreters, on the virtual PC (unless the bytes make an archive, which
// DOS shows as a folder), and the full interpreter's playback of them onto
// a screen, in two stretches. After every conversion the cell file must
// hold exactly the cells it counts, in whole lines, and the classic cursor
// must lie within them; the playback must come to its end. The last byte of the input also sets
// how much heap is free, so that small source windows and their reloads are
// explored too; files may not grow beyond a few megabytes, which stands for
// a full disk.

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "PieceFuzz.h"
#include "ansi/ClassicInterpreter.h"
#include "ansi/FullInterpreter.h"
#include "ansi/SauceHints.h"
#include "pc/ArchiveReader.h"
#include "pc/Heap.h"
#include "pc/RunTimeError.h"
#include "recognize/Recognizer.h"
#include "support/TestPc.h"

namespace {

// What a DOS PC had free: more than any conversion needs.
constexpr uint32_t PlentyOfHeap = 600 * 1024;

// A program run: the virtual PC, recognition and the interpreters.
struct Run {
  TestPc pc;
  ViewerSettings settings;
  Recognizer recognizer{pc.Services.Dos()};
  ClassicInterpreter interpreter{pc.Services.Dos()};
  FullInterpreter full{pc.Services.Dos()};
};

using piece_fuzz::CellFileRecords;
using piece_fuzz::Require;

// Runs one step of a program run with `room` bytes of heap free; a full disk
// or an exhausted heap ends the program cleanly, and the next step starts a
// new one.
template <typename Step>
void RunStep(Run*& run, uint32_t room, Step step) {
  if (run == nullptr) run = new Run;
  pc::Heap& heap = run->pc.Machine.heap();
  heap.SetLimit(heap.Used() + room);
  try {
    step(*run);
  } catch (const pc::RunTimeError& error) {
    Require(error.Code == 101 || error.Code == 203);
    delete run;
    run = nullptr;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  piece_fuzz::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // Kept alive to the end of the process: a program run ends with the
  // input that stopped it, never at exit.
  static Run* run = nullptr;
  std::ofstream("FUZZ.ANS", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // DOS lists a file that holds an archive as a folder, which is never
  // picked as art.
  if (pc::IsReadableArchive(pc::ArchiveSource::OfHostFile("FUZZ.ANS"))) return 0;
  const uint32_t room = size > 0 && data[size - 1] < 64 ? 1 + data[size - 1] * 64u : PlentyOfHeap;

  RunStep(run, room, [](Run& r) {
    Require(r.recognizer.DetectAnsi("FUZZ.ANS") != FileKind::Unreadable);
    Require(r.recognizer.DetectAnsi("FUZZ.ANS", true) != FileKind::Unreadable);
    r.recognizer.Describe("FUZZ.ANS");
    const Conversion conversion = r.interpreter.ConvertAnsi("FUZZ.ANS", r.settings, CellFileName);
    Require(conversion.Converted);
    const AnsiState& state = r.interpreter.State();
    Require(0 <= state.CursorPos && state.CursorPos <= state.EndPos);
    Require(conversion.CellCount == state.EndPos &&
            conversion.CellCount % conversion.LineWidth == 0);
    Require(CellFileRecords(r.pc.Services.Dos()) == conversion.CellCount);
  });
  RunStep(run, room, [](Run& r) {
    const Conversion conversion = r.full.ConvertAnsi("FUZZ.ANS", r.settings, CellFileName);
    Require(conversion.Converted && conversion.LineWidth > 0 &&
            conversion.LineWidth <= MaxPictureWidth);
    Require(conversion.CellCount % conversion.LineWidth == 0);
    Require(CellFileRecords(r.pc.Services.Dos()) == conversion.CellCount);
  });
  RunStep(run, room, [size](Run& r) {
    const std::unique_ptr<PiecePlayback> playback =
        r.full.OpenPlayback("FUZZ.ANS", r.settings, 80, 25);
    if (playback == nullptr) return;
    playback->PlayTo(static_cast<int32_t>(size / 2));
    Require(!playback->PlayTo(INT32_MAX));
  });
  return 0;
}
