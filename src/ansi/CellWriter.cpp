#include "ansi/CellWriter.h"

#include "ansi/CellFileLimits.h"
#include "ansi/SourceWindow.h"

// The last picture's file is erased, not emptied: a file emptied and
// written anew is one the host's file system takes for a replaced one, and
// it puts the whole file on the disk as it is closed, holding the
// conversion up meanwhile; a file that is gone is never written out. With
// no file there, nothing is erased and that is no failure. An error already
// pending fails the creation, as it would skip it.
//
// The free space is measured once the file exists, on the disk that holds
// it, before the picture writes anything.
bool CellWriter::Create(std::string_view name, int16_t lineWidth) {
  if (dos::IOResult() != 0) return false;
  dos::Assign(file_, name);
  dos::Erase(file_);
  dos::IOResult();
  dos::Rewrite(file_, 2);
  if (dos::IOResult() != 0) return false;
  limit_ = CellFileLines(dos::DiskFree(name), lineWidth) * lineWidth;
  full_ = false;
  nextLook_ = nextCheck_;
  return true;
}

// Erased and made again, not emptied in place, for the reason Create has.
void CellWriter::Empty() {
  run_.Flush(file_);
  dos::Close(file_);
  dos::Erase(file_);
  dos::Rewrite(file_, 2);
  full_ = false;
  nextLook_ = nextCheck_;
}

void CellWriter::Finish(SourceWindow& source, uint16_t failure) {
  run_.Flush(file_);
  const uint16_t flushing = dos::IOResult();
  dos::Close(file_);
  const uint16_t closing = dos::IOResult();
  source.Close(failure != 0 ? failure : flushing != 0 ? flushing : closing);
}
