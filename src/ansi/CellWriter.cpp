#include "ansi/CellWriter.h"

#include "ansi/SourceWindow.h"

bool CellWriter::Create(std::string_view name) {
  dos::Assign(file_, name);
  dos::Rewrite(file_, 2);
  return dos::IOResult() == 0;
}

void CellWriter::Empty() {
  run_.Flush(file_);
  dos::Rewrite(file_, 2);
}

void CellWriter::Finish(SourceWindow& source, uint16_t failure) {
  run_.Flush(file_);
  const uint16_t flushing = dos::IOResult();
  dos::Close(file_);
  const uint16_t closing = dos::IOResult();
  source.Close(failure != 0 ? failure : flushing != 0 ? flushing : closing);
}
