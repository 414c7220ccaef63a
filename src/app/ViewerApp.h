#pragma once
#include <cstdint>
#include <string_view>

#include "ansi/ClassicInterpreter.h"
#include "ansi/FullInterpreter.h"
#include "browser/FileBrowser.h"
#include "cli/StartSettings.h"
#include "mainscreen/MainScreen.h"
#include "platform/ScreenServices.h"
#include "platform/ViewerSettings.h"
#include "recognize/Recognizer.h"
#include "viewer/FileView.h"

// The art viewer: the file browser specialised with the main screen's drawing
// and input and the viewer's recognition of files. It owns the components,
// wires them together, and runs the program: start-up, the loop from the
// browser to the view and back, and the farewell. Its constructor is the
// whole program.
class ViewerApp : public FileBrowser {
 public:
  ViewerApp();  // runs the program from start-up to the farewell
  // The same with the start values chosen on the command line, and with a
  // file (a host path) opened in the view before the first list.
  ViewerApp(const cli::StartSettings& start, std::string_view openFirst);

  // A way in for tests: the settings get their start values and the browser
  // part is constructed, and nothing else runs.
  struct ForTesting {};
  explicit ViewerApp(ForTesting, const cli::StartSettings& start = {});
  ~ViewerApp() override;

  void PrepareScreen();
  void Farewell();

  // --- the browser's operations, done by the components ---
  void* Describe(std::string_view fullName) override;
  void FreeDescription(void* description) override;
  void DrawList(DrawMode mode) override;
  void GetCommand(BrowserCommand& cmd, int32_t& arg) override;

  // --- the components, in the order they are made ---
  ScreenServices Screen;
  ViewerSettings Settings;
  Recognizer Recognition;
  ClassicInterpreter Classic{dos::CurrentRuntime()};
  FullInterpreter Full{dos::CurrentRuntime()};
  // The reading of ANSI art chosen at start (--ansi), for the run.
  const cli::InterpreterChoice Reading;
  FileView View{Screen, Settings, ChosenInterpreter()};
  MainScreen Main{Screen, Settings, *this};

 private:
  // The interpreter of the Reading chosen.
  Interpreter& ChosenInterpreter();
  void SetDefaults();
  void RunLoop(std::string_view openFirst);
};
