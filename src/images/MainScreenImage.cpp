#include "images/MainScreenImage.h"

#include <string_view>

#include "images/ImageBuilder.h"

namespace images {
namespace {

// Row 1 is the menu bar whose titles the mouse spots cover; rows 2 to 10 the
// logo band with the small texts on its ribbon (row 3); rows 11 to 13 the
// column headers; rows 14 to 24 the list panel with its arrows and gauge at
// column 77; row 25 the bottom border.
constexpr Ink MainInks[] = {
    {'.', 0x07},  // blank: light grey on black
    {'C', 0x3C},  // light red on cyan
    {'L', 0x0C},  // light red
    {'M', 0x5D},  // menu bar: light magenta on magenta
    {'R', 0x34},  // red on cyan
    {'W', 0x3F},  // white on cyan
    {'b', 0x19},  // border, arrows and gauge: light blue on blue
    {'c', 0x03},  // cyan
    {'d', 0x0D},  // bottom border: light magenta on black
    {'f', 0x09},  // header frame and labels: light blue on black
    {'g', 0x17},  // gauge track: light grey on blue
    {'h', 0x4C},  // light red on red
    {'i', 0x43},  // cyan on red
    {'k', 0x30},  // black on cyan
    {'m', 0x1D},  // border: light magenta on blue
    {'r', 0x04},  // red
};

constexpr std::string_view MainGlyphs[] = {
    "vIEw mODe * sCREEn sIZe * sPEEd * sCROLl * mASk  * pATh  * hELp  * aBOUt *  eXIt",  // 1
    "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄",  // 2
    " Tessera v1.0  by the Tessera developers  for the artists of the text-mode scene",  // 3
    "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀",  // 4
    "      ████████▄ ▄███████▄ ▄███████▄ ▄███████▄ ▄███████▄ ███████▄   ▄████▄       ",  // 5
    "       ▀▀███▀▀▀ ███▀▀▀▀▀▀ ███▀▀▀▀▀▀ ███▀▀▀▀▀▀ ███▀▀▀▀▀▀ ███▀▀▀███ ██▀█▀▀██▄     ",  // 6
    "         ▓▓█    ▓▓▓▓▓▓▄   ▀▓▓▓▓▓▓▄  ▀▓▓▓▓▓▓▄  ▓▓▓▓▓▓▄   ▓▓▓▓▓▓▀█▀ ▓▓▓▓▓▓▓▓█     ",  // 7
    "         ███    ███▀▀▀▀     ▀▀▀▀███   ▀▀▀▀███ ███▀▀▀▀   ███▀▀█▀   ███▀▀▀███     ",  // 8
    "         ███    ██▀▄▄▄▄▄  ▄▄▄▄▄▄███ ▄▄▄▄▄▄███ ██▀▄▄▄▄▄  ███  ▀█▀  ███   ███     ",  // 9
    "         ▀▀█     ▀▀▀▀▀▀▀█ ▀▀▀▀▀▀▀█▀ ▀▀▀▀▀▀▀█▀  ▀▀▀▀▀▀▀█ ▀▀█   ▀▀█ ▀▀█   ▀▀█     ",  // 10
    "┌─────────────────────┬────────────────────────────────────────────────────────┐",  // 11
    "│      File :         │ Sauce:                                                 │",  // 12
    "└─────────────────────┴ Name: ─────────────────────── Author: ─────────────────┘",  // 13
    "▓                                                                              ▓",  // 14
    "▒                                                                           ↑  ▒",  // 15
    "░                                                                           ◘  ░",  // 16
    "▓                                                                           ▓  ▓",  // 17
    "▒                                                                           ▒  ▒",  // 18
    "░                                                                           ░  ░",  // 19
    "▒                                                                              ▒",  // 20
    "▓                                                                              ▓",  // 21
    "░                                                                              ░",  // 22
    "▒                                                                           ↓  ▒",  // 23
    "▓                                                                              ▓",  // 24
    "▀█▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄█▀",  // 25
};

constexpr std::string_view MainPaint[] = {
    "M",
    "c",
    "kWWWWWWWWWWWWkkkkkkkkkkkkkkkkkkkkkkkkkkkkkRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
    "c",
    "......LLLLLLLLc.LLLLLLLLc.LLLLLLLLc.LLLLLLLLc.LLLLLLLLc.LLLLLLLL...LLLLLL.......",
    ".......ccLLcccc.LLccccccc.LLccccccc.LLccccccc.LLccccccc.LLccccLLc.LLCccLLLc.....",
    ".........hhc....hhhhhhc...Lhhhhhhr..Lhhhhhhr..hhhhhhc...hhhhhhCcc.hhhhhhhhc.....",
    ".........rrc....rrccccc.....ccccrrc...ccccrrc.rrccccc...rrccrri...rrccccrrc.....",
    ".........rrc....rrirrrrr..rrrrrrrrc.rrrrrrrrc.rrirrrrr..rrc..rri..rrc...rrc.....",
    ".........rRc.....rRRRRRRc.rRRRRRRcc.rRRRRRRcc..rRRRRRRc.rRc...rRc.rRc...rRc.....",
    "f",
    "f",
    "f",
    "m..............................................................................m",
    "m...........................................................................b..m",
    "m...........................................................................f..m",
    "b...........................................................................b..b",
    "b...........................................................................b..b",
    "b...........................................................................b..b",
    "b...........................................................................g..b",
    "b...........................................................................g..b",
    "m...........................................................................g..m",
    "m...........................................................................b..m",
    "m..............................................................................m",
    "d",
};

}  // namespace

const ScreenImage<80, 25> MainScreenImage = DrawImage<80>(MainGlyphs, MainPaint, MainInks);

}  // namespace images
