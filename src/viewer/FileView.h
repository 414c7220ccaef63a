#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "ansi/Interpreter.h"
#include "pc/DosPrivateFolder.h"
#include "platform/Dos.h"
#include "platform/Platform.h"
#include "platform/ScreenServices.h"
#include "platform/ViewerSettings.h"
#include "recognize/InfoWindow.h"
#include "viewer/Pager.h"
#include "viewer/ViewCommands.h"
#include "viewer/ViewKeyboard.h"
#include "viewer/ViewedPiece.h"

// The view of one picked file over the main screen: ANSI art converted into
// the cell file and paged cell by cell, anything else paged as text, both at
// the emulated line's speed, until Esc or a click; on that line, a piece the
// interpreter plays is played first, byte by byte. It reads the settings as
// they stand when a view opens and converts with the interpreter it is given.
class FileView {
 public:
  FileView(Platform& platform, ScreenServices& screen, const ViewerSettings& settings,
           Interpreter& interpreter);
  FileView(const FileView&) = delete;
  FileView& operator=(const FileView&) = delete;

  // Shows the file at a DOS path, as ANSI art or as text, and puts the main
  // screen back when the view ends; art with no place for its cell file is
  // one line that says why instead. May let SignalReceived and
  // pc::RunTimeError through, from the machine, DOS and the interpreter;
  // what the view holds is given back on the way.
  void ViewFile(std::string_view path, bool isAnsi);
  // The same, starting with `first`, where N and P go on to the pieces
  // `beside` gives without the main screen in between; at either end the
  // view stays. Gives the piece shown last.
  ViewedPiece ViewPieces(const ViewedPiece& first, const PieceBeside& beside);

 private:
  // What a conversion under the view left.
  struct ConvertedPicture {
    Conversion Result;
    bool EscPressed = false;      // Esc came while the interpreter read on
    bool EarlyPageShown = false;  // the first page was on the screen before the end
  };

  PagerContext Context(int16_t screenRows);
  // One piece from its opening to the key that leaves it: the piece N or P
  // went to, or none for Esc or a click.
  std::optional<ViewedPiece> ShowPiece(const ViewedPiece& piece, const PieceBeside& beside,
                                       std::unique_ptr<Pager>& pager);
  // True when it has painted the first page itself.
  bool OpenPiece(const ViewedPiece& piece, int16_t screenRows, std::unique_ptr<Pager>& pager);
  // The steps of a view, in the order ViewFile takes them.
  int16_t SwitchScreenSize();
  void ChooseBackground(bool isAnsi);
  // On the emulated line a piece the interpreter plays is played first;
  // true when it was. Esc leaves the view (ViewLeftEarly).
  bool PlayPiece(const dos::PathStr& path, int16_t screenRows);
  // `blankFirst`: the screen is cleared before, rather than keeping what a
  // playback left there.
  ConvertedPicture ConvertPicture(const dos::PathStr& path, int16_t screenRows, bool blankFirst);
  void ShowPieceCharacters(const Conversion& conversion);
  // One line on the blank view screen, until Esc or a click.
  void TellNotShown(std::string_view why, int16_t screenRows);
  std::unique_ptr<Pager> OpenText(const dos::PathStr& path, int16_t screenRows);
  // Returns the view command that stopped it.
  ViewCommand AutoScroll(Pager& pager);
  std::optional<ViewedPiece> RunViewKeys(Pager& pager, int16_t screenRows,
                                         ViewCommand autoScrollStop, const ViewedPiece& shown,
                                         const PieceBeside& beside);
  void CloseView(Pager* pager);

  bios::Services& bios_;
  crt::Console& console_;
  dos::Runtime& dos_;
  const pc::DosPrivateFolder& privateFolder_;  // where the cell file goes, or why it cannot
  ScreenServices& screen_;
  const ViewerSettings& settings_;
  Interpreter& interpreter_;
  ViewKeyboard keyboard_;
  InfoWindow info_;
  const bool keyReleasesReported_;  // the keyboard tells when a key goes up
  // A piece's glyphs or letter spacing may be on the adapter since the last mode set.
  bool pieceCharactersShown_ = false;
};
