#pragma once
#include <optional>
#include <string_view>

#include "ansi/ClassicInterpreter.h"
#include "ansi/FullInterpreter.h"
#include "browser/FileBrowser.h"
#include "cli/StartSettings.h"
#include "mainscreen/MainScreen.h"
#include "platform/Platform.h"
#include "platform/ScreenServices.h"
#include "platform/ViewerSettings.h"
#include "recognize/Recognizer.h"
#include "viewer/FileView.h"

namespace pc {
class Machine;
}

// The art viewer on one machine: it owns the components, wires them
// together (the browser's host is the main screen for drawing and input and
// recognition for the descriptions), and runs the program.
class ViewerApp : private BrowserHost {
 public:
  // The settings get their start values; nothing is shown or read yet.
  ViewerApp(pc::Machine& machine, const cli::StartSettings& start);
  ViewerApp(const ViewerApp&) = delete;
  ViewerApp& operator=(const ViewerApp&) = delete;

  // The program from start-up to the farewell. A file named by its host
  // path is opened in the view before the first list, as if picked from its
  // folder's list; empty for none. Lets through pc::RunTimeError,
  // pc::ProgramExit and the host's SignalReceived, which end the run where
  // it began; everything taken is released on the way. Gives the exit
  // status of a normal end, 0.
  int Run(std::string_view openFirst);

 private:
  std::optional<SauceInfo> Describe(std::string_view fullName) override;
  void DrawList(const ListWindow& window, DrawMode mode) override;
  BrowserInput NextCommand() override;
  void Tell(std::string_view message) override;

  // The interpreter of the reading chosen.
  Interpreter& ChosenInterpreter();
  // The settings as the run starts, the start values applied.
  ViewerSettings StartingSettings(const cli::StartSettings& start);
  void RunLoop(std::string_view openFirst);
  // The view of a picked file, and of the pieces N and P go on to in its
  // folder's list.
  void ViewPicked(const dos::PathStr& path, bool isAnsi);
  std::optional<ViewedPiece> PieceBesideShown(const ViewedPiece& shown, PieceStep step);
  void Farewell();

  // --- the components, in the order they are made ---
  Platform platform_;
  ScreenServices screen_{platform_};
  ViewerSettings settings_;
  Recognizer recognition_{platform_.Dos()};
  ClassicInterpreter classic_{platform_.Dos()};
  FullInterpreter full_{platform_.Dos()};
  // The reading of ANSI art chosen at start (--ansi), for the run.
  const cli::InterpreterChoice reading_;
  // Whether the list comes back on the entry it left (--keep-place).
  const bool keepPlace_;
  FileView view_{platform_, screen_, settings_, ChosenInterpreter()};
  FileBrowser browser_;
  MainScreen main_{platform_, screen_, settings_, browser_};
};
