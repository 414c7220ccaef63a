#pragma once
#include <span>
#include <string>

#include "print/PrintFiles.h"

namespace print {

// PrintFiles to this process's standard output, whatever it is (a terminal,
// a pipe, a file) and without changing it, failures on standard error. A
// reader that closes the pipe early ends the printing quietly; an interrupt
// removes the interpreter's working files before the process goes. The
// exit status: 0, 1 when a file could not be printed or the output failed.
int PrintToStandardOutput(std::span<const std::string> paths, const PrintChoices& choices,
                          PieceReader& reader);

}  // namespace print
