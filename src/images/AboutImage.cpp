/*
 * Builds the 38 by 15 About window from two parallel tables, one of glyphs and one of ink letters,
 * which DrawImage combines using the inks the pull-down images share. A cell takes its shape from
 * one table and its colour from the same position in the other, so text and paint must be edited
 * together.
 */
#include "images/PullDownImages.h"
#include "images/PullDownInks.h"

namespace images {
namespace {

// About: the program, its makers, and where to send reports and art.
constexpr std::string_view AboutGlyphs[] = {
    "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄",  // 1
    "█▀                                  ▀█",  // 2
    "▓            Tessera v1.0            ▓",  // 3
    "▒        Written and drawn by        ▒",  // 4
    "░       the Tessera developers       ░",  // 5
    "░           December 2026            ░",  // 6
    "░                                    ░",  // 7
    "░    Found a bug? Made some art?     ░",  // 8
    "░    We would like to hear of it:    ░",  // 9
    "░    please open an issue on the     ░",  // 10
    "░   project's issue tracker, with    ░",  // 11
    "▒    your report or your ANSI and    ▒",  // 12
    "▓       ASCII files attached.        ▓",  // 13
    "█▄                                  ▄█",  // 14
    "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀",  // 15
};
// The title's twelve letters fill columns 13 to 24, and so do the twelve m's in the third row
// here. A one-letter row stands for a whole row in that ink.
constexpr std::string_view AboutPaint[] = {
    "b",
    "mmkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkmm",
    "mkkkkkkkkkkkkmmmmmmmmmmmmkkkkkkkkkkkkm",
    "mkkkkkkkkmmmmmmmmmmmmmmmmmmmmkkkkkkkkm",
    "mkkkkkkkmmmmmmmmmmmmmmmmmmmmmmkkkkkkkm",
    "mkkkkkkkkkkkdddddddddddddkkkkkkkkkkkkm",
    "mkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkm",
    "mkkkkmmmmmmmmmmmmmmmmmmmmmmmmmmmkkkkkm",
    "mkkkkmmmmmmmmmmmmmmmmmmmmmmmmmmmmkkkkm",
    "mkkkkmmmmmmmmmmmmmmmmmmmmmmmmmmmkkkkkm",
    "mkkkmmmmmmmmmmmmmmmmmmmmmmmmmmmmmkkkkm",
    "mkkkkmmmmmmmmmmmmmmmmmmmmmmmmmmmmkkkkm",
    "mkkkkkkkmmmmmmmmmmmmmmmmmmmmmkkkkkkkkm",
    "mmkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkmm",
    "d",
};

}  // namespace

const ScreenImage<38, 15> AboutImage = DrawImage<38>(AboutGlyphs, AboutPaint, PullDownInks);

}  // namespace images
