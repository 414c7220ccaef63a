#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Dos.h"
#include "platform/PictureFormat.h"
#include "recognize/SauceDetails.h"
#include "recognize/SauceInfo.h"

// What the start of a file says it is, as far as the view cares.
enum class FileKind : uint8_t {
  Unreadable,  // the file cannot be opened
  PlainText,
  AnsiArt,  // an escape and a bracket follow each other near its start, or it is binary art
};

// What the program learns of a file before it is shown: the title and author
// of its metadata record for the list, and whether it is ANSI art; and, for
// the information window, the whole record and a pack's description. Every
// file operation here is tested on the spot, so nothing stays pending.
class Recognizer {
 public:
  explicit Recognizer(dos::Runtime& dos) : dos_(dos) {}
  Recognizer(const Recognizer&) = delete;
  Recognizer& operator=(const Recognizer&) = delete;

  // The record's title and author for an art file (.ANS, .ASC) that has one,
  // or for any file that has one once every file is described; none for any
  // other file, or one that cannot be read.
  std::optional<SauceInfo> Describe(std::string_view fullName);
  // Packs hold art under many extensions (.ICE, .DRK, .NFO, ...) with
  // records of their own; the list may describe every one of them.
  void DescribeEveryFile(bool every) { describesEveryFile_ = every; }
  // With `interpreterReadsText`, for the interpreter that reads texts as
  // the PC's screen showed them, every file that can be read is ANSI art.
  FileKind DetectAnsi(std::string_view path, bool interpreterReadsText = false);

  // Whether the binary formats of art (BIN, XBin, ArtWorx, iCE Draw, TundraDraw) are told apart
  // from text; the reading of ANSI art that shows them asks for it. Off, every file is ANSI art or
  // text, as the start of it says.
  void RecognizeBinaryArt(bool on) { binaryArt_ = on; }
  // The format of the file, ANSI for any but a binary one while those are
  // not recognised.
  PictureFormat FormatOf(std::string_view path);
  // The information window's lines on the file's binary format, and, for
  // the reading that draws in it, the code page its record's font names;
  // none for ANSI art or text without a font named.
  std::vector<std::string> FormatLines(std::string_view path);
  // The whole record of any file that ends with one, with its comments.
  std::optional<SauceDetails> ReadSauce(std::string_view path);
  // The first lines of a short text, such as a pack's description; none
  // when the file cannot be read.
  std::vector<std::string> ReadTextLines(std::string_view path);

 private:
  dos::Runtime& dos_;
  std::vector<std::string> BinaryFormatLines(std::string_view path);

  bool describesEveryFile_ = false;
  bool binaryArt_ = false;
};
