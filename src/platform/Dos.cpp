#include "platform/Dos.h"

#include <algorithm>

#include "pc/Dos.h"
#include "pc/Machine.h"
#include "pc/RunTimeError.h"
#include "platform/Bios.h"

// Record files and the I/O result, as a DOS compiler's run-time library
// keeps them: one pending error code for the whole program.
namespace dos {

namespace {

constexpr uint16_t ReadError = 100, WriteError = 101, FileNotOpen = 103;

// The pending error and the depth of tested scopes live in the machine,
// beside the console's variables in the inter-application area (0040:00F0),
// so that every machine starts with none pending and untested. Both start
// as 0, as the machine's memory does.
constexpr uint16_t BiosSegment = 0x40;
constexpr uint16_t PendingErrorOffset = 0xF8;
constexpr uint16_t TestedScopesOffset = 0xFA;

uint16_t WriteErrorOf(uint16_t dosError) {
  return dosError == pc::Dos::DiskFull ? WriteError : dosError;
}

uint16_t HandleOf(const File& f) { return static_cast<uint16_t>(f.Handle); }

}  // namespace

Runtime::Runtime(pc::Machine& machine, bios::Services& bios) : machine_(machine), bios_(bios) {}

pc::Dos& Runtime::Kernel() { return machine_.dos(); }

uint16_t Runtime::PendingError() { return bios_.MemW(BiosSegment, PendingErrorOffset); }
void Runtime::SetPendingError(uint16_t code) {
  bios_.SetMemW(BiosSegment, PendingErrorOffset, code);
}
uint16_t Runtime::TestedScopes() { return bios_.MemW(BiosSegment, TestedScopesOffset); }
void Runtime::SetTestedScopes(uint16_t depth) {
  bios_.SetMemW(BiosSegment, TestedScopesOffset, depth);
}

void Runtime::Stop() {
  const uint16_t code = PendingError();
  SetPendingError(0);
  throw pc::RunTimeError(code, FailureCause(code));
}

// Before every file operation: false when it is skipped because an error is
// pending; outside a tested scope a pending error stops the program here.
bool Runtime::MayRun() {
  if (PendingError() == 0) return true;
  if (TestedScopes() == 0) Stop();
  return false;
}

void Runtime::Fail(uint16_t code, std::string_view doing, const File& f) {
  SetPendingError(code);
  failedCode_ = code;
  failedDoing_ = doing;
  failedFile_ = f.Name;
  if (TestedScopes() == 0) Stop();
}

// MayRun, and the file must be open.
bool Runtime::MayRunOn(const File& f, std::string_view doing) {
  if (!MayRun()) return false;
  if (f.Handle >= 0) return true;
  Fail(FileNotOpen, doing, f);
  return false;
}

// A file already open is closed first, as Reset and Rewrite do.
void Runtime::CloseQuietly(File& f) {
  if (f.Handle >= 0) Kernel().Close(HandleOf(f));
  f.Handle = -1;
}

void Runtime::Opened(File& f, uint16_t error, uint16_t handle, uint16_t recordSize,
                     std::string_view doing) {
  if (error != 0) return Fail(error, doing, f);
  f.Handle = handle;
  f.RecordSize = std::max<uint16_t>(recordSize, 1);
}

// Reads whole records; `done` counts them. Reading is work: a program that
// reads between two looks at the keyboard is busy, not idle.
void Runtime::ReadRecords(File& f, void* buffer, uint16_t count, uint16_t& done) {
  done = 0;
  if (!MayRunOn(f, "reading")) return;
  machine_.NoteActivity();
  uint32_t bytes = 0;
  const uint16_t error = Kernel().Read(HandleOf(f), buffer, uint32_t{count} * f.RecordSize, bytes);
  if (error != 0) return Fail(error, "reading", f);
  done = static_cast<uint16_t>(bytes / f.RecordSize);
}

std::string Runtime::FailureCause(uint16_t code) {
  std::string cause(pc::RunTimeErrorMeaning(code));
  if (code == failedCode_) {
    cause += " (" + std::string(failedDoing_) + " " + Kernel().HostNameFor(failedFile_) + ")";
  }
  return cause;
}

std::string Runtime::HostNameFor(std::string_view name) { return Kernel().HostNameFor(name); }

std::unordered_map<std::string, std::string> Runtime::HostNamesIn(std::string_view folder) {
  return Kernel().HostNamesIn(folder);
}

uint64_t Runtime::UnlistedIn(std::string_view folder) { return Kernel().UnlistedIn(folder); }

std::string Runtime::HostFolderOf(std::string_view folder) { return Kernel().HostFolderOf(folder); }

std::string Runtime::DosPathOf(std::string_view hostPath) { return Kernel().DosPathOf(hostPath); }

TestedIo::TestedIo(Runtime& dos) : dos_(dos) {
  dos_.SetTestedScopes(static_cast<uint16_t>(dos_.TestedScopes() + 1));
}
TestedIo::~TestedIo() { dos_.SetTestedScopes(static_cast<uint16_t>(dos_.TestedScopes() - 1)); }

void Runtime::Assign(File& f, std::string_view name) {
  f.Name = name;
  f.Handle = -1;
}

void Runtime::Reset(File& f, uint16_t recordSize) {
  if (!MayRun()) return;
  CloseQuietly(f);
  uint16_t handle = 0;
  const uint16_t error = Kernel().Open(f.Name, fileMode_, handle);
  Opened(f, error, handle, recordSize, "opening");
}

void Runtime::Rewrite(File& f, uint16_t recordSize) {
  if (!MayRun()) return;
  CloseQuietly(f);
  uint16_t handle = 0;
  const uint16_t error = Kernel().Create(f.Name, handle);
  Opened(f, error, handle, recordSize, "creating");
}

int32_t Runtime::FileSize(File& f) {
  if (!MayRunOn(f, "sizing")) return 0;
  uint32_t size = 0;
  Kernel().Size(HandleOf(f), size);
  return static_cast<int32_t>(size / f.RecordSize);
}

int64_t Runtime::DiskFree(std::string_view name) { return Kernel().DiskFree(name); }

int32_t Runtime::FilePos(File& f) {
  if (!MayRunOn(f, "positioning in")) return 0;
  uint32_t position = 0;
  Kernel().Position(HandleOf(f), position);
  return static_cast<int32_t>(position / f.RecordSize);
}

void Runtime::Seek(File& f, int32_t record) {
  if (!MayRunOn(f, "positioning in")) return;
  // DOS takes the position as an unsigned 32-bit number: a negative record
  // lands far beyond any end, where reads find nothing.
  Kernel().Seek(HandleOf(f), static_cast<uint32_t>(int64_t{record} * f.RecordSize));
}

void Runtime::Truncate(File& f) {
  if (!MayRunOn(f, "writing")) return;
  if (const uint16_t error = Kernel().Truncate(HandleOf(f)); error != 0) {
    Fail(WriteErrorOf(error), "writing", f);
  }
}

void Runtime::BlockRead(File& f, void* buffer, uint16_t count) {
  uint16_t done = 0;
  ReadRecords(f, buffer, count, done);
  if (done < count && PendingError() == 0) Fail(ReadError, "reading", f);
}

void Runtime::BlockRead(File& f, void* buffer, uint16_t count, uint16_t& done) {
  ReadRecords(f, buffer, count, done);
}

void Runtime::BlockWrite(File& f, const void* buffer, uint16_t count) {
  if (!MayRunOn(f, "writing")) return;
  const uint32_t bytes = uint32_t{count} * f.RecordSize;
  uint32_t written = 0;
  const uint16_t error = Kernel().Write(HandleOf(f), buffer, bytes, written);
  if (error != 0) return Fail(WriteErrorOf(error), "writing", f);
  if (written < bytes) Fail(WriteError, "writing", f);
}

void Runtime::Read(File& f, void* record) { BlockRead(f, record, 1); }

void Runtime::Close(File& f) {
  if (!MayRunOn(f, "closing")) return;
  const uint16_t error = Kernel().Close(HandleOf(f));
  f.Handle = -1;
  // What fails at a close is writing out what was still held back.
  if (error != 0) Fail(WriteErrorOf(error), "writing", f);
}

void Runtime::Erase(File& f) {
  if (!MayRun()) return;
  if (const uint16_t error = Kernel().Delete(f.Name); error != 0) Fail(error, "erasing", f);
}

void Runtime::ResetForReading(File& f, uint16_t recordSize) {
  struct ModeRestorer {
    Runtime& Dos;
    uint8_t Saved = Dos.fileMode_;
    ~ModeRestorer() { Dos.fileMode_ = Saved; }
  } restorer{*this};
  fileMode_ = FileModeRead;
  Reset(f, recordSize);
}

void Runtime::ResetForGlance(File& f, uint16_t recordSize) {
  if (!MayRun()) return;
  CloseQuietly(f);
  uint16_t handle = 0;
  const uint16_t error = Kernel().OpenToGlance(f.Name, handle);
  Opened(f, error, handle, recordSize, "opening");
}

uint16_t Runtime::IOResult() {
  const uint16_t code = PendingError();
  SetPendingError(0);
  return code;
}

}  // namespace dos
