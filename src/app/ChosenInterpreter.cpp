#include "app/ViewerApp.h"

// Anything but "full" keeps the interpreter the program has always had.
Interpreter& ViewerApp::ChosenInterpreter() {
  if (Reading == cli::InterpreterChoice::Full) return Full;
  return Classic;
}
