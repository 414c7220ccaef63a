#include "ansi/CellWriter.h"

#include "ansi/CellFileLimits.h"
#include "ansi/SourceWindow.h"

// A conversion cut short leaves its cell file closed; the cells still held
// and the pending error, if any, are dropped with it, since whatever is
// unwinding ends the conversion anyway.
CellWriter::~CellWriter() {
  if (file_.Handle < 0) return;
  const dos::TestedIo tested(dos_);
  dos_.IOResult();
  dos_.Close(file_);
  dos_.IOResult();
}

// Made over whatever is there: the DOS keeps the pages of the cell file's
// last contents for the new ones. An error already pending fails the
// creation, as it would skip it.
//
// The free space is measured once the file exists, on the disk that holds
// it, before the picture writes anything.
//
// Everything a picture before left behind starts again: the writer serves
// one picture after the other.
bool CellWriter::Create(std::string_view name, int16_t lineWidth) {
  if (dos_.IOResult() != 0) return false;
  dos_.Assign(file_, name);
  dos_.Rewrite(file_, 2);
  if (dos_.IOResult() != 0) return false;
  run_.Drop();
  limit_ = CellFileLines(dos_.DiskFree(name), lineWidth) * lineWidth;
  lineWidth_ = lineWidth;
  full_ = false;
  nextLook_ = nextCheck_ = CellsBetweenChecks;
  return true;
}

// Cut off at its start, the file open as it is: a picture that clears its
// screen does so again and again, and making the file anew each time would
// close it, wait for the writes behind and look its path up again. The
// cells held for it are not written at all.
void CellWriter::EmptyFile() {
  run_.Drop();
  dos_.Seek(file_, 0);
  dos_.Truncate(file_);
  full_ = false;
  nextLook_ = nextCheck_;
}

int32_t CellWriter::Written() {
  run_.Flush();
  return dos_.FileSize(file_);
}

void CellWriter::ReadBack(int32_t pos, uint16_t count, uint8_t* dest) {
  run_.Flush();
  uint16_t done = 0;
  dos_.Seek(file_, pos);
  dos_.BlockRead(file_, dest, count, done);
}

void CellWriter::Finish(SourceWindow& source, uint16_t failure) {
  if (failure == 0) failure = dos_.IOResult();
  run_.Flush();
  const uint16_t flushing = dos_.IOResult();
  dos_.Close(file_);
  const uint16_t closing = dos_.IOResult();
  source.Close(failure != 0 ? failure : flushing != 0 ? flushing : closing);
}
