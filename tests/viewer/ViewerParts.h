#pragma once

#include "ansi/ClassicInterpreter.h"
#include "ansi/FullInterpreter.h"
#include "app/PrepareScreen.h"
#include "platform/ScreenServices.h"
#include "platform/ViewerSettings.h"
#include "support/TestPc.h"
#include "viewer/FileView.h"

// The view as the program makes it, over the main screen's picture, with
// both interpreters at hand and the classic one in the view.
struct ViewerParts {
  explicit ViewerParts(TestPc& pc) : Services(pc.Services) {}
  void PrepareScreen() { ::PrepareScreen(Services, Screen); }

  Platform& Services;
  ScreenServices Screen{Services};
  ViewerSettings Settings;
  ClassicInterpreter Classic{Services.Dos()};
  FullInterpreter Full{Services.Dos()};
  FileView View{Services, Screen, Settings, Classic};
};
