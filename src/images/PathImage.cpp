/*
 * Builds the stored picture of the Path pull-down from a table of characters and a table of inks;
 * each MainScreen starts its own copy from it, so the frame here stays empty.
 */
#include "images/PullDownImages.h"
#include "images/PullDownInks.h"

namespace images {
namespace {

// Path: an empty frame; row 3, columns 4 to 67, takes the current directory.
constexpr std::string_view PathGlyphs[] = {
    "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄",  // 1
    "█▀                                                                  ▀█",  // 2
    "▓                                                                    ▓",  // 3
    "█▄                                                                  ▄█",  // 4
    "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀",  // 5
};
// Each letter picks an ink from PullDownInks for the character in the same place; the single
// letters colour the whole top and bottom edges.
constexpr std::string_view PathPaint[] = {
    "b",
    "mmkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkmm",
    "mkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkm",
    "mmkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkmm",
    "d",
};

}  // namespace

// The height 5 is repeated in PullDownImages.h and in MainScreen's copy, so a row added to the
// tables must change all three.
const ScreenImage<PathImageWidth, 5> PathImage =
    DrawImage<PathImageWidth>(PathGlyphs, PathPaint, PullDownInks);

}  // namespace images
