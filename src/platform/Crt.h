#pragma once
#include <cstdint>
#include <string_view>

// The console layer: text modes, the text attribute, the cursor, text output
// at the cursor, standard output, waits and BIOS key input.
namespace crt {

constexpr uint16_t CO80 = 3;
constexpr uint16_t Mono = 7;
constexpr uint16_t Font8x8 = 0x100;  // with CO80: 80 x 50

void TextMode(uint16_t mode);
uint16_t LastMode();
void SetDirectVideo(bool on);

void TextColor(uint8_t color);       // attr := (attr and 70h) or (c and 0Fh), +80h when c > 15
void TextBackground(uint8_t color);  // attr := (attr and 8Fh) or ((b and 7) shl 4)
uint8_t TextAttr();
void SetTextAttr(uint8_t attr);

void ClrScr();
void ClrEol();
void GotoXY(uint8_t column, uint8_t row);  // 1-based
uint8_t WhereX();
uint8_t WhereY();
// At the cursor, in the current attribute; every byte, a control code too,
// is one character and moves the cursor on by one column.
void Write(std::string_view text);

// Standard output: the text, then CR LF. It shows on the console and reaches
// the person's terminal after the program ends.
void WriteLn(std::string_view text);

void Delay(uint16_t milliseconds);
bool KeyPressed();
char ReadKey();  // an extended key reads as 0, then its scan code
char UpCase(char c);
[[noreturn]] void Halt(int exitCode);

}  // namespace crt
