#pragma once
// Arbitrary bytes as a picture in one of the binary formats of art, by the
// full interpreter on the virtual PC: its recognition, the information
// window's lines on it, and its copy into the cell file, which must hold
// exactly the cells it counts, in whole lines no wider than the view takes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ansi/FullInterpreter.h"
#include "ansi/SauceHints.h"
#include "pc/ArchiveReader.h"
#include "pc/RunTimeError.h"
#include "recognize/Recognizer.h"
#include "support/TestPc.h"

namespace binary_art_fuzz {

inline void Require(bool holds) {
  if (!holds) std::abort();
}

inline void EnterScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "fuzzXXXXXX").string();
  std::filesystem::current_path(mkdtemp(pattern.data()));
}

// The virtual PC and the program's parts, made once: making them takes far
// longer than a small picture.
struct Program {
  Program() { recognizer.RecognizeBinaryArt(true); }
  TestPc pc;
  Recognizer recognizer{pc.Services.Dos()};
  FullInterpreter full{pc.Services.Dos()};
};

// `name` is the file's DOS name, whose extension names the format.
inline void Run(const std::string& name, const std::string& bytes) {
  static Program program;
  std::ofstream(name, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // DOS lists a file that holds an archive as a folder, which is never
  // picked as art.
  if (pc::IsReadableArchive(pc::ArchiveSource::OfHostFile(name))) return;
  TestPc& pc = program.pc;
  Require(program.recognizer.DetectAnsi(name) != FileKind::Unreadable);
  program.recognizer.FormatLines(name);
  FullInterpreter& full = program.full;
  try {
    const Conversion conversion = full.ConvertAnsi(name, ViewerSettings{}, CellFileName);
    Require(conversion.Converted && conversion.LineWidth > 0 &&
            conversion.LineWidth <= MaxPictureWidth);
    Require(conversion.CellCount % conversion.LineWidth == 0);
    dos::Runtime& dos = pc.Services.Dos();
    dos::File cells;
    dos.Assign(cells, CellFileName);
    dos.Reset(cells, 2);
    Require(dos.FileSize(cells) == conversion.CellCount);
    dos.Close(cells);
  } catch (const pc::RunTimeError& error) {
    Require(error.Code == 101 || error.Code == 203);
  }
}

}  // namespace binary_art_fuzz
