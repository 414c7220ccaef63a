#pragma once
#include "platform/Dos.h"

// Closes a DOS file still open when its owner goes: on the way out of a
// run-time error, a signal, or an Esc that ended a long search, where the
// owner could not close it itself. The owner closes it on every other way.
// The close says nothing of a failure: the way out is already taken, and no
// one is left to report it to.
class FileCloser {
 public:
  FileCloser(dos::Runtime& dos, dos::File& file) : dos_(dos), file_(file) {}
  ~FileCloser() {
    if (file_.Handle == -1) return;
    dos::TestedIo tested(dos_);
    dos_.Close(file_);
    dos_.IOResult();
  }
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;

 private:
  dos::Runtime& dos_;
  dos::File& file_;
};
