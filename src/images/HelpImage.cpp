/*
 * Builds the 80 by 24 help window from a glyph table and a paint table of equal height, which
 * DrawImage joins through PullDownInks. The text is fixed artwork: nothing here ties it to the
 * code that handles the keys, so a changed shortcut has to be changed here by hand. The inks are
 * shared with the About window, and altering one there recolours both. The frame is part of the
 * glyphs too, fading from ▓ through ▒ to ░ down the sides and back again.
 */
#include "images/PullDownImages.h"
#include "images/PullDownInks.h"

namespace images {
namespace {

// Help: the keys and the mouse, in the main screen and the view screen.
constexpr std::string_view HelpGlyphs[] = {
    "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄",  // 1
    "█▀                                                                            ▀█",  // 2
    "▓ Use keys:                                                                    ▓",  // 3
    "▒ ═════════                                                                    ▒",  // 4
    "░  Alt-V    -    View mode                                                     ░",  // 5
    "░  Alt-S    -    Screen size                                                   ░",  // 6
    "░  Alt-P    -    Speed                                                         ░",  // 7
    "░  Alt-R    -    Scroll                                                        ░",  // 8
    "░  Alt-M    -    Mask                                                          ░",  // 9
    "░  Alt-D    -    Path                                                          ░",  // 10
    "░  Alt-H    -    Help                                                          ░",  // 11
    "░  Alt-A    -    About                                                         ░",  // 12
    "░  Alt-X    -    Exit                                                          ░",  // 13
    "░  ENTER    -    accept menu option or view file                               ░",  // 14
    "░ In main screen:    ARROWS   -    select menu option or file                  ░",  // 15
    "░ ───────────────    ESCAPE   -    cancel menu or new path                     ░",  // 16
    "░ In view screen:    ARROWS   -    scroll ansi or ascii                        ░",  // 17
    "░ ───────────────    ESCAPE   -    return to main screen                       ░",  // 18
    "░ Use mouse:                                                                   ░",  // 19
    "░ ══════════                                                                   ░",  // 20
    "▒  Use  mouse to select menu option or file. In  menu  widow  area press right ▒",  // 21
    "▓  mouse button to accept option or file  else to cancel menu option or return ▓",  // 22
    "█▄ to main screen.                                                            ▄█",  // 23
    "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀",  // 24
};
// Letters follow the columns of the text above. "Use keys:" is nine characters from column 2,
// hence m, k and nine d's; "Alt-V    -    View mode" is 23 characters from column 3, hence m, two
// k's and 23 m's. A longer entry needs its run of m's extended by as many cells and the k's after
// it cut by the same number, or the row no longer adds up to 80. The single letters in the first
// and last rows paint the whole top and bottom edges; the bottom one shares its ink, d, with the
// headings.
constexpr std::string_view HelpPaint[] = {
    "b",
    "mmkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkmm",
    "mkdddddddddkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkm",
    "mkdddddddddkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkm",
    "mkkmmmmmmmmmmmmmmmmmmmmmmmkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkm",
    "mkkmmmmmmmmmmmmmmmmmmmmmmmmmkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkm",
    "mkkmmmmmmmmmmmmmmmmmmmkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkm",
    "mkkmmmmmmmmmmmmmmmmmmmmkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkm",
    "mkkmmmmmmmmmmmmmmmmmmkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkm",
    "mkkmmmmmmmmmmmmmmmmmmkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkm",
    "mkkmmmmmmmmmmmmmmmmmmkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkm",
    "mkkmmmmmmmmmmmmmmmmmmmkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkm",
    "mkkmmmmmmmmmmmmmmmmmmkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkm",
    "mkkmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkm",
    "mkmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmkkkkkkkkkkkkkkkkkkm",
    "mkmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmkkkkkkkkkkkkkkkkkkkkkm",
    "mkmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmkkkkkkkkkkkkkkkkkkkkkkkkm",
    "mkmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmkkkkkkkkkkkkkkkkkkkkkkkm",
    "mkddddddddddkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkm",
    "mkddddddddddkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkm",
    "mkkmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmkm",
    "mkkmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmkm",
    "mmkmmmmmmmmmmmmmmmkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkmm",
    "d",
};

}  // namespace

// The width is given twice, as the template argument and in the type, and the height of 24 must
// equal the number of rows in both tables. Adding a help line therefore means a glyph row, a paint
// row and a new height here and in the declaration.
const ScreenImage<80, 24> HelpImage = DrawImage<80>(HelpGlyphs, HelpPaint, PullDownInks);

}  // namespace images
