/*
 * Builds the full-screen farewell picture, 80 by 25 cells, from a table of glyphs and a table of
 * ink letters. DrawImage matches the two position by position and looks each letter up in
 * ExitInks, which supplies the foreground and background attribute. Shape and colour are thus
 * edited separately but have to stay aligned, row for row and column for column.
 */
#include "images/ExitScreenImage.h"

#include <string_view>

#include "images/ImageBuilder.h"

namespace images {
namespace {

// Rows 1 to 15: the sun setting over the sea inside a disc, with loose
// tesserae scattered around it; rows 17 to 23 the credits. No cell uses a
// bright background, so the picture is the same whether attribute bit 7
// blinks or not.
constexpr Ink ExitInks[] = {
    {'.', 0x07},  // blank
    {'B', 0x01},  // blue
    {'C', 0x0B},  // light cyan
    {'L', 0x0C},  // light red
    {'P', 0x0D},  // light magenta
    {'W', 0x0F},  // white
    {'Y', 0x0E},  // yellow
    {'b', 0x51},  // blue on magenta
    {'c', 0x03},  // cyan
    {'h', 0x4C},  // light red on red
    {'l', 0x1C},  // light red on blue
    {'m', 0x5E},  // yellow on magenta
    {'o', 0x4E},  // yellow on red
    {'p', 0x05},  // magenta
    {'q', 0x45},  // magenta on red
    {'r', 0x04},  // red
    {'s', 0x13},  // sea: cyan on blue
    {'y', 0x1E},  // yellow on blue
};

// Half blocks split a cell into an upper and a lower colour, which doubles the vertical detail of
// the sun and the water. The shades ▓, ▒ and ░ let less and less of the foreground through: with
// blue on magenta, rows 2 to 4 fade from blue towards the solid magenta of row 5, and rows 6 to 8
// go on from magenta to red. A row is 80 glyphs wide, not 80 bytes, since the block characters
// take three bytes each in UTF-8.
constexpr std::string_view ExitGlyphs[] = {
    "                  ▀■             ▄▄▄████████▄▄▄ ▄                               ",  // 1
    "                             ∙▄▄▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▄▄                              ",  // 2
    "                   ∙  ▀     ▄▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▄ ▀                          ",  // 3
    "      ■       ▄            ▄░░░░░░░░░░░░░░░░░░░░░░░░▄▀■    ▄                    ",  // 4
    "                        ▀ ████████████████████████████  ▀        ▄              ",  // 5
    "                        ■▄▓▓▓▓▓▓▓▓▓▄▄██████▄▄▓▓▓▓▓▓▓▓▓▄                         ",  // 6
    "                    ■    ▒▒▒▒▒▒▒▒▒████████████▒▒▒▒▒▒▒▒▒      ■                  ",  // 7
    "                     ■   ░░░░░░░░██████████████░░░░░░░░     ■              ■    ",  // 8
    "      ■     ■          ■ ░░░░░░░▄██████████████▄░░░░░░░   ■    ∙   ■            ",  // 9
    "     ■      ▀▄■    ∙     ▀▒▒▒▒▒▒▒██████████████▒▒▒▒▒▒▒▀  ▀▄                     ",  // 10
    "                          ░░░░░░▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀░░░░░░       ▀      ■           ",  // 11
    "  ▀               ▀▀    ■  ▀▒▒▒▒▒▒▀▀▀▀▀▀▀▀▀▀▀▀▒▒▒▒▒▒▀  ∙ ■              ■    ■  ",  // 12
    "          ■         ▀       ▀░░░░░░░▀▀▀▀▀▀▀▀░░░░░░░▀        ■                  ■",  // 13
    "        ▄                     ▀▀▒▒▒▒▒▀▀▀▀▀▀▒▒▒▒▒▀▀      ■▀ ▄                    ",  // 14
    "                  ∙ ■      ■  ■  ▀▀▀░░░▀▀░░░▀▀▀    ∙  ■      ■                  ",  // 15
    "                                                                                ",  // 16
    "                                 T E S S E R A                                  ",  // 17
    "                                  version 1.0                                   ",  // 18
    "                                                                                ",  // 19
    "                         code by the Tessera developers                         ",  // 20
    "                       artwork by the Tessera developers                        ",  // 21
    "                                                                                ",  // 22
    "              Greetings to everyone who still draws in text mode!               ",  // 23
    "                                                                                ",  // 24
    "                                                                                ",  // 25
};

// Row 11 shows how the tables meet: after 26 blanks come six s cells of sea, then sixteen upper
// half blocks painted llllyyyyyyyyllll, a yellow core with light red sides over blue, then six
// more of sea. That reflection narrows to 12, 8, 6 and 2 cells in the rows below. Moving a glyph
// without its letter would give it a neighbour's colours. A lone '.' paints a blank row, so text
// added to such a row comes out light grey until it gets a full row of letters.
constexpr std::string_view ExitPaint[] = {
    "..................cP.............BBBBBBBBBBBBBB.B...............................",
    ".............................YBBbbbbbbbbbbbbbbbbBB..............................",
    "...................P..c.....pbbbbbbbbbbbbbbbbbbbbbbp.L..........................",
    "......Y.......L............pbbbbbbbbbbbbbbbbbbbbbbbbpYL....r....................",
    "........................C.pppppppppppppppppppppppppppp..Y........c..............",
    "........................LpqqqqqqqqqmmYYYYYYmmqqqqqqqqqp.........................",
    "....................B....qqqqqqqqqYYYYYYYYYYYYqqqqqqqqq......p..................",
    ".....................p...qqqqqqqqYYYYYYYYYYYYYYqqqqqqqq.....r..............P....",
    "......p.....L..........Y.hhhhhhhoYYYYWWWWWWYYYYohhhhhhh...p....Y...p............",
    ".....P......YcY....L.....rhhhhhhhYYYYWWWWWWYYYYhhhhhhhr..Yr.....................",
    "..........................ssssssllllyyyyyyyyllllssssss.......r......r...........",
    "..C...............cp....c..BsssssslllyyyyyylllssssssB..Y.r..............p....L..",
    "..........C.........L.......BsssssssllyyyyllsssssssB........c..................r",
    "........c.....................BBsssssllyyllsssssBB......CB.Y....................",
    "..................Y.p......p..r..BBBsssllsssBBB....P..c......P..................",
    ".",
    ".................................LLLLLLLLLLLLL..................................",
    "..................................rrrrrrrrrrr...................................",
    ".",
    ".........................cccccccccccccccccccccccccccccc.........................",
    ".......................ccccccccccccccccccccccccccccccccc........................",
    ".",
    "..............PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP...............",
    ".",
    ".",
};

}  // namespace

// The header's extern declaration gives this constant external linkage; a namespace-scope const is
// otherwise private to its source file. The 80 here and the 80 by 25 in the type have to match the
// tables.
const ScreenImage<80, 25> ExitScreenImage = DrawImage<80>(ExitGlyphs, ExitPaint, ExitInks);

}  // namespace images
