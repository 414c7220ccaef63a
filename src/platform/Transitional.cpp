/*
 * Forwards plain functions for the BIOS, console, clock, mouse and DOS to the Platform of the
 * current machine. That Platform is looked up again at each call and not kept, so when another
 * machine becomes current the next call goes to it. UpCase, Halt and FSplit call static members
 * and therefore work without a Platform. GetMem and FreeMem do more than forward: they go to the
 * machine's own heap and turn its failures into run-time errors.
 */
#include "platform/Transitional.h"

#include <stdexcept>
#include <string>

#include "pc/Heap.h"
#include "pc/Machine.h"
#include "pc/RunTimeError.h"
#include "platform/OpenForReading.h"
#include "platform/Platform.h"

// The one place where a missing Platform is noticed: PlatformFor's null becomes a logic_error
// here, so the wrappers below can use the reference without a check of their own.
Platform& CurrentPlatform() {
  Platform* platform = PlatformFor(pc::Machine::Current());
  if (platform == nullptr) throw std::logic_error("no Platform for the current machine");
  return *platform;
}

namespace bios {
namespace {
// Looked up per call on purpose of the current machine; a reference kept in a static would go on
// naming the first machine's services.
Services& S() { return CurrentPlatform().Bios(); }
}  // namespace
void Intr(uint8_t vector, Registers& regs) { S().Intr(vector, regs); }
uint8_t PortIn(uint16_t port) { return S().PortIn(port); }
void PortOut(uint16_t port, uint8_t value) { S().PortOut(port, value); }
uint8_t* RealPtr(uint16_t segment, uint16_t offset) { return S().RealPtr(segment, offset); }
uint8_t MemB(uint16_t segment, uint16_t offset) { return S().MemB(segment, offset); }
uint16_t MemW(uint16_t segment, uint16_t offset) { return S().MemW(segment, offset); }
void SetMemB(uint16_t segment, uint16_t offset, uint8_t value) {
  S().SetMemB(segment, offset, value);
}
void SetMemW(uint16_t segment, uint16_t offset, uint16_t value) {
  S().SetMemW(segment, offset, value);
}
bool KeyReleasesReported() { return S().KeyReleasesReported(); }
}  // namespace bios

namespace crt {
namespace {
Console& C() { return CurrentPlatform().Console(); }
}  // namespace
void TextMode(uint16_t mode) { C().TextMode(mode); }
uint16_t LastMode() { return C().LastMode(); }
void SetDirectVideo(bool on) { C().SetDirectVideo(on); }
void TextColor(uint8_t color) { C().TextColor(color); }
void TextBackground(uint8_t color) { C().TextBackground(color); }
uint8_t TextAttr() { return C().TextAttr(); }
void SetTextAttr(uint8_t attr) { C().SetTextAttr(attr); }
void ClrScr() { C().ClrScr(); }
void ClrEol() { C().ClrEol(); }
void GotoXY(uint8_t column, uint8_t row) { C().GotoXY(column, row); }
uint8_t WhereX() { return C().WhereX(); }
uint8_t WhereY() { return C().WhereY(); }
void Write(std::string_view text) { C().Write(text); }
void WriteLn(std::string_view text) { C().WriteLn(text); }
void Delay(uint16_t milliseconds) { C().Delay(milliseconds); }
bool KeyPressed() { return C().KeyPressed(); }
char ReadKey() { return C().ReadKey(); }
char UpCase(char c) { return Console::UpCase(c); }
void Halt(int exitCode) { Console::Halt(exitCode); }
}  // namespace crt

namespace timer {
uint64_t NowMicros() { return CurrentPlatform().Console().NowMicros(); }
// The deadline is a point on NowMicros's clock, not a length of time. Both go to the same console,
// so a deadline computed from one suits the other.
void SleepUntilMicros(uint64_t deadlineMicros) {
  CurrentPlatform().Console().SleepUntilMicros(deadlineMicros);
}
}  // namespace timer

namespace mousedriver {
void MouseReset() { CurrentPlatform().Mouse().Reset(); }
void MouseShow() { CurrentPlatform().Mouse().Show(); }
void MouseHide() { CurrentPlatform().Mouse().Hide(); }
void MouseRead(int16_t& x, int16_t& y, uint16_t& buttons) {
  CurrentPlatform().Mouse().Read(x, y, buttons);
}
void MouseMoveTo(int16_t x, int16_t y) { CurrentPlatform().Mouse().MoveTo(x, y); }
}  // namespace mousedriver

namespace dos {
Runtime& CurrentRuntime() { return CurrentPlatform().Dos(); }
// Binds the object to the runtime that is current when it is made, so a Platform must exist by
// then, or the constructor throws logic_error.
TestedIo::TestedIo() : TestedIo(CurrentRuntime()) {}
namespace {
// A short name for the wrappers below. CurrentRuntime itself is visible outside this namespace,
// and the constructor above needs it before this point.
Runtime& D() { return CurrentRuntime(); }
}  // namespace
void SetFileMode(uint8_t mode) { D().SetFileMode(mode); }
uint8_t CurrentFileMode() { return D().FileMode(); }
void Assign(File& f, std::string_view name) { D().Assign(f, name); }
void Reset(File& f, uint16_t recordSize) { D().Reset(f, recordSize); }
void Rewrite(File& f, uint16_t recordSize) { D().Rewrite(f, recordSize); }
int32_t FileSize(File& f) { return D().FileSize(f); }
int64_t DiskFree(std::string_view name) { return D().DiskFree(name); }
int32_t FilePos(File& f) { return D().FilePos(f); }
void Seek(File& f, int32_t record) { D().Seek(f, record); }
void Truncate(File& f) { D().Truncate(f); }
void BlockRead(File& f, void* buffer, uint16_t count) { D().BlockRead(f, buffer, count); }
// This form passes done through for the runtime to fill, which the form without it gives the
// caller no way to see.
void BlockRead(File& f, void* buffer, uint16_t count, uint16_t& done) {
  D().BlockRead(f, buffer, count, done);
}
void BlockWrite(File& f, const void* buffer, uint16_t count) { D().BlockWrite(f, buffer, count); }
void Read(File& f, void* record) { D().Read(f, record); }
void Close(File& f) { D().Close(f); }
void Erase(File& f) { D().Erase(f); }
uint16_t IOResult() { return D().IOResult(); }
std::string FailureCause(uint16_t code) { return D().FailureCause(code); }
void FindFirst(std::string_view pattern, uint8_t attrMask, SearchRec& found) {
  D().FindFirst(pattern, attrMask, found);
}
void FindNext(SearchRec& found) { D().FindNext(found); }
uint16_t DosError() { return D().DosError(); }
DirStr GetDir(uint8_t drive) { return D().GetDir(drive); }
PathStr FExpand(std::string_view path) { return D().FExpand(path); }
DirStr ReachFolder(std::string_view path) { return D().ReachFolder(path); }
void FSplit(std::string_view path, DirStr& dir, NameStr& name, ExtStr& ext) {
  Runtime::FSplit(path, dir, name, ext);
}
// Hands out a block of the machine's heap, not of the C++ one, so it goes back through FreeMem and
// not through delete or free.
void* GetMem(uint16_t size) {
  // A request for nothing gets null without asking the heap, so null here does not mean failure; a
  // failed request throws instead. FreeMem has no such shortcut and passes whatever it is given to
  // the heap.
  if (size == 0) return nullptr;
  void* block = CurrentPlatform().Machine().heap().Allocate(size);
  if (block == nullptr) {
    // The free figure is what MaxAvail answers after the failed attempt. A request for 60000 bytes
    // with 1234 available reads "a block of 60000 bytes, 1234 free".
    throw pc::RunTimeError(203, "out of memory (a block of " + std::to_string(size) + " bytes, " +
                                    std::to_string(MaxAvail()) + " free)");
  }
  return block;
}
// The heap is told the size as well as the address, so the caller has to remember what it asked
// for. A refusal is thrown as error 204 with that size in its text.
void FreeMem(void* block, uint16_t size) {
  if (!CurrentPlatform().Machine().heap().Release(block, size)) {
    throw pc::RunTimeError(
        204, std::string(pc::RunTimeErrorMeaning(204)) + " (" + std::to_string(size) + " bytes)");
  }
}
uint32_t MaxAvail() { return D().MaxAvail(); }
}  // namespace dos
