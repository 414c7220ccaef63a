#include "app/FarewellLines.h"
#include "app/ViewerApp.h"
#include "host/RunOnTerminal.h"

int main() {
  return host::RunOnTerminal([] { static ViewerApp App; }, FarewellText());
}
