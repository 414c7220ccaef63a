#pragma once
// What the fuzzers of the decoders of a piece's codes and characters check.
// A code decoder, at every byte of the input: a code takes no more bytes
// than there are, none when it is no code, and its values lie in their
// ranges. The input as a piece (after a marker that makes the full
// interpreter read the decoder's codes): the cell file holds exactly the
// cells the conversion counts, in whole lines. Files may not grow beyond a
// few megabytes, which stands for a full disk.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

#include "ansi/BbsCode.h"
#include "ansi/FullInterpreter.h"
#include "pc/RunTimeError.h"
#include "support/DiskLimit.h"
#include "support/TestPc.h"

namespace piece_fuzz {

inline void Require(bool holds) {
  if (!holds) std::abort();
}

inline void CheckCode(const BbsCode& code, std::size_t left) {
  using enum BbsCode::Act;
  Require(code.Length >= 0 && code.Length <= BbsCode::MaxLength);
  Require(static_cast<std::size_t>(code.Length) <= left);
  Require((code.What == None) == (code.Length == 0));
  switch (code.What) {
    case Foreground: Require(code.Value < 16); break;
    case Background: Require(code.Value < 8); break;
    case Repeat: Require(code.Count >= 0 && code.Count <= 255); break;
    case RepeatPattern:
      Require(code.Count >= 0 && code.Count <= 255);
      Require(BbsCode::PatternAt + code.Value < code.Length);
      break;
    case ScrollUp:
    case ScrollDown:
      Require(code.Row >= 0 && code.Column >= 0 && code.Rows >= 0 && code.Columns >= 0);
      Require(code.Count >= 0 && code.Count <= 255);
      break;
    case FillArea: Require(code.Rows >= 0 && code.Rows <= 255 && code.Columns >= 0); break;
    case ToColumn:
    case MoveTo: Require(code.Row >= 0 && code.Column >= 0); break;
    case MoveBy:
      Require(code.Row >= -1 && code.Row <= 1 && code.Column >= -1 && code.Column <= 1);
      break;
    default: break;
  }
}

inline int32_t CellFileRecords(dos::Runtime& dos) {
  dos::File cells;
  dos.Assign(cells, CellFileName);
  dos.Reset(cells, 2);
  const int32_t records = dos.FileSize(cells);
  dos.Close(cells);
  return records;
}

inline void Initialize() {
  std::string pattern = (std::filesystem::temp_directory_path() / "fuzzXXXXXX").string();
  std::filesystem::current_path(mkdtemp(pattern.data()));
  static DiskLimit room(4 << 20);  // for the whole fuzzing process
}

template <typename Read>
void CheckEveryCode(std::span<const uint8_t> input, Read read) {
  for (std::size_t at = 0; at < input.size(); ++at) {
    CheckCode(read(input.subspan(at)), input.size() - at);
  }
}

// The PC of a program run, kept alive to the end of the process: a full
// disk or an exhausted heap ends the run, and the next input starts a new
// one.
inline TestPc& RunningPc(TestPc*& pc) {
  if (pc == nullptr) pc = new TestPc;
  return *pc;
}
inline TestPc*& PcOfTheRun() {
  static TestPc* pc = nullptr;
  return pc;
}

inline void ConvertAsPiece(std::string_view marker, std::span<const uint8_t> input) {
  TestPc*& pc = PcOfTheRun();
  RunningPc(pc);
  std::ofstream file("FUZZ.ANS", std::ios::binary | std::ios::trunc);
  file.write(marker.data(), static_cast<std::streamsize>(marker.size()));
  file.write(reinterpret_cast<const char*>(input.data()),
             static_cast<std::streamsize>(input.size()));
  file.close();
  try {
    FullInterpreter full(pc->Dos);
    const Conversion conversion = full.ConvertAnsi("FUZZ.ANS", ViewerSettings{}, CellFileName);
    Require(conversion.Converted && conversion.CellCount % conversion.LineWidth == 0);
    Require(CellFileRecords(pc->Dos) == conversion.CellCount);
  } catch (const pc::RunTimeError& error) {
    Require(error.Code == 101 || error.Code == 203);
    delete pc;
    pc = nullptr;
  }
}

template <typename Read>
void Fuzz(std::span<const uint8_t> input, std::string_view marker, Read read) {
  CheckEveryCode(input, read);
  ConvertAsPiece(marker, input);
}

}  // namespace piece_fuzz
