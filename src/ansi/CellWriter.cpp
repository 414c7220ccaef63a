#include "ansi/CellWriter.h"

#include "ansi/CellFileLimits.h"
#include "ansi/SourceWindow.h"

// Made over whatever is there: the DOS keeps the pages of the cell file's
// last contents for the new ones. An error already pending fails the
// creation, as it would skip it.
//
// The free space is measured once the file exists, on the disk that holds
// it, before the picture writes anything.
bool CellWriter::Create(std::string_view name, int16_t lineWidth) {
  if (dos::IOResult() != 0) return false;
  dos::Assign(file_, name);
  dos::Rewrite(file_, 2);
  if (dos::IOResult() != 0) return false;
  limit_ = CellFileLines(dos::DiskFree(name), lineWidth) * lineWidth;
  lineWidth_ = lineWidth;
  full_ = false;
  nextLook_ = nextCheck_;
  return true;
}

// Cut off at its start, the file open as it is: a picture that clears its
// screen does so again and again, and making the file anew each time would
// close it, wait for the writes behind and look its path up again. The
// cells held for it are not written at all.
void CellWriter::Empty() {
  run_.Drop();
  dos::Seek(file_, 0);
  dos::Truncate(file_);
  full_ = false;
  nextLook_ = nextCheck_;
}

int32_t CellWriter::Written() {
  run_.Flush(file_);
  return dos::FileSize(file_);
}

void CellWriter::ReadBack(int32_t pos, uint16_t count, uint8_t* dest) {
  run_.Flush(file_);
  uint16_t done = 0;
  dos::Seek(file_, pos);
  dos::BlockRead(file_, dest, count, done);
}

void CellWriter::Finish(SourceWindow& source, uint16_t failure) {
  run_.Flush(file_);
  const uint16_t flushing = dos::IOResult();
  dos::Close(file_);
  const uint16_t closing = dos::IOResult();
  source.Close(failure != 0 ? failure : flushing != 0 ? flushing : closing);
}
