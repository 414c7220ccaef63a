#include <cstdlib>
#include <string_view>

#include "app/ViewerApp.h"

// Until the command line offers the choice, the environment carries it.
// Anything but "full" keeps the interpreter the program has always had.
Interpreter& ViewerApp::ChosenInterpreter() {
  const char* chosen = std::getenv("TESSERA_ANSI");
  if (chosen != nullptr && std::string_view(chosen) == "full") return Full;
  return Classic;
}
