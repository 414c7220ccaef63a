/*
 * Declares machine services as plain functions, grouped in one namespace per service, for callers
 * that hold no Platform reference. They take no machine argument: the Platform is found through
 * CurrentPlatform when the call is made, so one has to exist for the current machine first.
 */
#pragma once
// TRANSITIONAL: the free functions over the machine most recently given a
// Platform, kept only while callers move to the services they are handed.
// This file goes once no caller is left.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Bios.h"
#include "platform/Dos.h"

// Naming the class is enough for the references and pointers below, and spares callers the include
// of Platform.h.
class Platform;
namespace pc {
class Machine;
}
// Throws std::logic_error when the current machine has no Platform; PlatformFor reports the same
// case as null, so its result needs a check.
Platform& CurrentPlatform();
Platform* PlatformFor(pc::Machine& machine);

namespace bios {
// The registers go both ways: the caller loads them before the call and reads the results from the
// same object.
void Intr(uint8_t vector, Registers& regs);
uint8_t PortIn(uint16_t port);
void PortOut(uint16_t port, uint8_t value);
uint8_t* RealPtr(uint16_t segment, uint16_t offset);
uint8_t MemB(uint16_t segment, uint16_t offset);
uint16_t MemW(uint16_t segment, uint16_t offset);
void SetMemB(uint16_t segment, uint16_t offset, uint8_t value);
void SetMemW(uint16_t segment, uint16_t offset, uint16_t value);
bool KeyReleasesReported();
}  // namespace bios

namespace crt {
void TextMode(uint16_t mode);
uint16_t LastMode();
void SetDirectVideo(bool on);
void TextColor(uint8_t color);
void TextBackground(uint8_t color);
uint8_t TextAttr();
void SetTextAttr(uint8_t attr);
void ClrScr();
void ClrEol();
void GotoXY(uint8_t column, uint8_t row);
uint8_t WhereX();
uint8_t WhereY();
void Write(std::string_view text);
void WriteLn(std::string_view text);
void Delay(uint16_t milliseconds);
bool KeyPressed();
char ReadKey();
char UpCase(char c);
[[noreturn]] void Halt(int exitCode);
}  // namespace crt

namespace timer {
uint64_t NowMicros();
// Takes an absolute time: to wait 20 milliseconds, pass NowMicros() + 20000.
void SleepUntilMicros(uint64_t deadlineMicros);
}  // namespace timer

namespace mousedriver {
void MouseReset();
void MouseShow();
void MouseHide();
void MouseRead(int16_t& x, int16_t& y, uint16_t& buttons);
void MouseMoveTo(int16_t x, int16_t y);
}  // namespace mousedriver

namespace dos {
Runtime& CurrentRuntime();
void SetFileMode(uint8_t mode);
uint8_t CurrentFileMode();
void Assign(File& f, std::string_view name);
void Reset(File& f, uint16_t recordSize);
void Rewrite(File& f, uint16_t recordSize);
int32_t FileSize(File& f);
int64_t DiskFree(std::string_view name);
int32_t FilePos(File& f);
void Seek(File& f, int32_t record);
void Truncate(File& f);
void BlockRead(File& f, void* buffer, uint16_t count);
void BlockRead(File& f, void* buffer, uint16_t count, uint16_t& done);
void BlockWrite(File& f, const void* buffer, uint16_t count);
void Read(File& f, void* record);
void Close(File& f);
void Erase(File& f);
uint16_t IOResult();
std::string FailureCause(uint16_t code);
void FindFirst(std::string_view pattern, uint8_t attrMask, SearchRec& found);
void FindNext(SearchRec& found);
uint16_t DosError();
DirStr GetDir(uint8_t drive = 0);
PathStr FExpand(std::string_view path);
DirStr ReachFolder(std::string_view path);
void FSplit(std::string_view path, DirStr& dir, NameStr& name, ExtStr& ext);
// Gives null for size 0 and throws run-time error 203 when the heap has no room. Keep the size, at
// most 65535, for FreeMem.
void* GetMem(uint16_t size);
void FreeMem(void* block, uint16_t size);
uint32_t MaxAvail();
}  // namespace dos
