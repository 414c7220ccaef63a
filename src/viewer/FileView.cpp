#include "viewer/FileView.h"

#include "pc/Dos.h"
#include "pc/Machine.h"
#include "viewer/CellPager.h"
#include "viewer/PageSpan.h"
#include "viewer/TextPager.h"
#include "viewer/ViewLeftEarly.h"

using enum ViewCommand;

FileView::FileView(Platform& platform, ScreenServices& screen, const ViewerSettings& settings,
                   Interpreter& interpreter)
    : bios_(platform.Bios()),
      console_(platform.Console()),
      dos_(platform.Dos()),
      privateFolder_(platform.Machine().dos().PrivateFolder()),
      screen_(screen),
      settings_(settings),
      interpreter_(interpreter),
      keyboard_(bios_, console_, settings_),
      info_(platform, screen),
      keyReleasesReported_(bios_.KeyReleasesReported()) {
  info_.RecognizeBinaryArt(interpreter.ReadsBinaryArt());
}

PagerContext FileView::Context(int16_t screenRows) {
  return {screen_, bios_, console_, settings_, screenRows};
}

void FileView::ViewFile(std::string_view path, bool isAnsi) { ViewPieces({path, isAnsi}, {}); }

// A view covers the main screen from the pick to Esc or a click, across every
// piece N and P go on to. The pointer stays hidden the whole time: it only
// tells, by its row, whether to scroll.
ViewedPiece FileView::ViewPieces(const ViewedPiece& first, const PieceBeside& beside) {
  ViewedPiece piece = first;
  screen_.HideMouse();
  screen_.SaveScreen();
  std::unique_ptr<Pager> pager;
  try {
    for (std::optional<ViewedPiece> next; (next = ShowPiece(piece, beside, pager));) {
      // The next piece paints over this one: its cell file goes first.
      pager->Close();
      pager.reset();
      piece = *next;
    }
  } catch (const ViewLeftEarly&) {
    keyboard_.WaitForKeysUp(pager != nullptr && pager->Pans());
  }
  CloseView(pager.get());
  return piece;
}

std::optional<ViewedPiece> FileView::ShowPiece(const ViewedPiece& piece, const PieceBeside& beside,
                                               std::unique_ptr<Pager>& pager) {
  const int16_t screenRows = SwitchScreenSize();
  ChooseBackground(piece.IsAnsi);
  screen_.HideCursor();
  if (!OpenPiece(piece, screenRows, pager)) pager->PaintPage();
  const ViewCommand autoScrollStop = settings_.AutoScroll ? AutoScroll(*pager) : ViewNone;
  screen_.MoveMouse(320, static_cast<int16_t>(4 * screenRows));  // the middle row, column 41
  return RunViewKeys(*pager, screenRows, autoScrollStop, piece, beside);
}

bool FileView::OpenPiece(const ViewedPiece& piece, int16_t screenRows,
                         std::unique_ptr<Pager>& pager) {
  if (!piece.IsAnsi) {
    pager = OpenText(piece.Path, screenRows);
    return false;
  }
  const bool played = settings_.Speed != 0 && PlayPiece(piece.Path, screenRows);
  const ConvertedPicture picture = ConvertPicture(piece.Path, screenRows, !played);
  const Conversion& cells = picture.Result;
  // With no place for the cell file an empty page would pass for the
  // picture: the person is told why instead.
  if (!cells.Converted && !privateFolder_.Problem().empty()) {
    TellNotShown(privateFolder_.Problem(), screenRows);
    throw ViewLeftEarly{};
  }
  // A conversion that did not happen left no cell file: opening it stops the
  // program with a run-time error.
  auto cellPager =
      std::make_unique<CellPager>(Context(screenRows), dos_, cells.CellCount, cells.LineWidth);
  CellPager& shown = *cellPager;
  pager = std::move(cellPager);
  // The pager is in the caller's hands first, so that the way out closes its
  // cell file.
  if (picture.EscPressed) throw ViewLeftEarly{};
  // The played piece gives way to its finished picture at once: the line
  // has already brought it.
  if (played) {
    shown.PaintPageAtOnce();
    return true;
  }
  // A piece that cleared its screen after the early page may end shorter
  // than a page: the rows below its end are blank, as they were before.
  if (picture.EarlyPageShown && cells.CellCount / cells.LineWidth < screenRows) {
    screen_.SetColors(15, 0);
    console_.ClrScr();
  }
  return false;
}

std::optional<ViewedPiece> FileView::RunViewKeys(Pager& pager, int16_t screenRows,
                                                 ViewCommand autoScrollStop,
                                                 const ViewedPiece& shown,
                                                 const PieceBeside& beside) {
  ViewCommand command = ViewNone;
  std::optional<ViewedPiece> next;
  do {
    command = keyboard_.ReadCommand(pager.Pans());
    // Where the keyboard reports releases this read sees the key that
    // stopped the auto-scroll as it stands: still down, or let go. Without
    // releases it has gone up as soon as it was seen, so it counts here once
    // more.
    if (command == ViewNone && !keyReleasesReported_) command = autoScrollStop;
    autoScrollStop = ViewNone;
    switch (command) {
      case ViewLineDown: pager.LineDown(); break;
      case ViewLineUp: pager.LineUp(); break;
      case ViewPageDown: pager.PageDown(); break;
      case ViewPageUp: pager.PageUp(); break;
      case ViewHome: pager.GoHome(); break;
      case ViewEnd: pager.GoEnd(); break;
      case ViewPanLeft: pager.PanLeft(); break;
      case ViewPanRight: pager.PanRight(); break;
      case ViewNextPiece:
      case ViewPreviousPiece: {
        const PieceStep step = command == ViewNextPiece ? PieceStep::Next : PieceStep::Previous;
        if (beside) next = beside(shown, step);
        // One piece a press, however long the key is held.
        keyboard_.WaitForKeysUp(pager.Pans());
        if (next) return next;
        break;
      }
      case ViewInfo:
        info_.Show(shown.Path, false);
        // The Esc that closed the window may still be down: it must not
        // close the view as well.
        keyboard_.WaitForKeysUp(pager.Pans());
        break;
      default: break;
    }
    screen_.PollMouse();
    if (screen_.Mouse().Row == 1) pager.LineUp();
    if (screen_.Mouse().Row == screenRows) pager.LineDown();
    // A click ends the view once the last button is up.
    while (screen_.Mouse().Buttons != 0) {
      command = ViewExit;
      screen_.PollMouse();
    }
  } while (command != ViewExit);
  keyboard_.WaitForKeysUp(pager.Pans());
  return std::nullopt;
}

// Auto-scroll stops at the first key seen, which the key loop then sees too.
ViewCommand FileView::AutoScroll(Pager& pager) {
  ViewCommand stop = ViewNone;
  const auto step = [&] {
    if ((stop = keyboard_.ReadCommand(pager.Pans())) != ViewNone) return false;
    pager.LineDown();
    return true;
  };
  if (pager.HowAutoScrollStarts() == AutoScrollStart::AfterKeysUp) {
    keyboard_.WaitForKeysUp(pager.Pans());
    while (!pager.AtEnd())
      if (!step()) return stop;
  } else {
    do {
      if (!step()) return stop;
    } while (!pager.AtEnd());
  }
  return stop;
}

// The wait ends as a picture's does; the keys are let go on the way out.
void FileView::TellNotShown(std::string_view why, int16_t screenRows) {
  console_.GotoXY(1, static_cast<uint8_t>(screenRows / 2));
  console_.Write(why.substr(0, PageSpan::ScreenColumns - 1));
  ViewCommand command = ViewNone;
  do {
    command = keyboard_.ReadCommand(false);
    screen_.PollMouse();
    if (screen_.Mouse().Buttons != 0) command = ViewExit;
  } while (command != ViewExit);
  while (screen_.Mouse().Buttons != 0) screen_.PollMouse();
}

void FileView::CloseView(Pager* pager) {
  console_.TextMode(crt::CO80);
  screen_.SetBlink(false);
  screen_.HideCursor();  // keeps the shape the mode set left
  if (pager != nullptr) pager->Close();
  screen_.RestoreScreen();
  screen_.MoveMouse(320, 100);  // column 41, row 13 of the main screen
  screen_.ShowMouse();
}
