#include "images/PullDownImages.h"
#include "images/PullDownInks.h"

// The item labels start in the fourth or fifth column of the picture; the
// menu highlights each item's row from the third column to the last but one.
namespace images {
namespace {

// View mode: how art is coloured, and bright backgrounds on or off.
constexpr std::string_view ViewModeGlyphs[] = {
    "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄",  // 1
    "█▀                  ▀█",  // 2
    "▓  Normal            ▓",  // 3
    "▒  Grayscale         ▒",  // 4
    "░  Ascii             ░",  // 5
    "▒  Negative          ▒",  // 6
    "▓  Extended colors   ▓",  // 7
    "█▄                  ▄█",  // 8
    "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀",  // 9
};
constexpr std::string_view ViewModePaint[] = {
    "b",
    "mmkkkkkkkkkkkkkkkkkkmm",
    "mkkmmmmmmkkkkkkkkkkkkm",
    "mkkmmmmmmmmmkkkkkkkkkm",
    "mkkmmmmmkkkkkkkkkkkkkm",
    "mkkmmmmmmmmkkkkkkkkkkm",
    "mkkmmmmmmmmmmmmmmmkkkm",
    "mmkkkkkkkkkkkkkkkkkkmm",
    "d",
};

// Screen size: the rows of the view screen.
constexpr std::string_view ScreenSizeGlyphs[] = {
    "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄",  // 1
    "█▀                ▀█",  // 2
    "▓   Small  25*80   ▓",  // 3
    "▒   Middle 28*80   ▒",  // 4
    "▓   Large  50*80   ▓",  // 5
    "█▄                ▄█",  // 6
    "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀",  // 7
};
constexpr std::string_view ScreenSizePaint[] = {
    "b",
    "mmkkkkkkkkkkkkkkkkmm",
    "mkkkmmmmmmmmmmmmkkkm",
    "mkkkmmmmmmmmmmmmkkkm",
    "mkkkmmmmmmmmmmmmkkkm",
    "mmkkkkkkkkkkkkkkkkmm",
    "d",
};

// Speed: the emulated modem line, in bits per second.
constexpr std::string_view SpeedGlyphs[] = {
    "▄▄▄▄▄▄▄▄▄▄▄▄▄",  // 1
    "█▀         ▀█",  // 2
    "▓   Off     ▓",  // 3
    "▒   2400    ▒",  // 4
    "░   4800    ░",  // 5
    "░   9600    ░",  // 6
    "░   14400   ░",  // 7
    "▒   28800   ▒",  // 8
    "▓   33600   ▓",  // 9
    "█▄         ▄█",  // 10
    "▀▀▀▀▀▀▀▀▀▀▀▀▀",  // 11
};
constexpr std::string_view SpeedPaint[] = {
    "b",
    "mmkkkkkkkkkmm",
    "mkkkmmmkkkkkm",
    "mkkkmmmmkkkkm",
    "mkkkmmmmkkkkm",
    "mkkkmmmmkkkkm",
    "mkkkmmmmmkkkm",
    "mkkkmmmmmkkkm",
    "mkkkmmmmmkkkm",
    "mmkkkkkkkkkmm",
    "d",
};

// Scroll: scrolling by itself, and how fast the view scrolls.
constexpr std::string_view ScrollGlyphs[] = {
    "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄",  // 1
    "█▀              ▀█",  // 2
    "▓   Auto scroll  ▓",  // 3
    "▒   Fast         ▒",  // 4
    "▒   Medium       ▒",  // 5
    "▓   Slow         ▓",  // 6
    "█▄              ▄█",  // 7
    "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀",  // 8
};
constexpr std::string_view ScrollPaint[] = {
    "b",
    "mmkkkkkkkkkkkkkkmm",
    "mkkkmmmmmmmmmmmkkm",
    "mkkkmmmmkkkkkkkkkm",
    "mkkkmmmmmmkkkkkkkm",
    "mkkkmmmmkkkkkkkkkm",
    "mmkkkkkkkkkkkkkkmm",
    "d",
};

// Mask: the files the list shows.
constexpr std::string_view MaskGlyphs[] = {
    "▄▄▄▄▄▄▄▄▄▄▄▄▄",  // 1
    "█▀         ▀█",  // 2
    "▓   *.*     ▓",  // 3
    "▒   *.ANS   ▒",  // 4
    "░   *.ASC   ░",  // 5
    "▒   *.TXT   ▒",  // 6
    "▓   *.NFO   ▓",  // 7
    "█▄         ▄█",  // 8
    "▀▀▀▀▀▀▀▀▀▀▀▀▀",  // 9
};
constexpr std::string_view MaskPaint[] = {
    "b",
    "mmkkkkkkkkkmm",
    "mkkkmmmkkkkkm",
    "mkkkmmmmmkkkm",
    "mkkkmmmmmkkkm",
    "mkkkmmmmmkkkm",
    "mkkkmmmmmkkkm",
    "mmkkkkkkkkkmm",
    "d",
};

// Exit: its one item ends the program.
constexpr std::string_view ExitGlyphs[] = {
    "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄",  // 1
    "█▀             ▀█",  // 2
    "▓   Quit now!   ▓",  // 3
    "█▄             ▄█",  // 4
    "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀",  // 5
};
constexpr std::string_view ExitPaint[] = {
    "b", "mmkkkkkkkkkkkkkmm", "mkkkmmmmmmmmmkkkm", "mmkkkkkkkkkkkkkmm", "d",
};

}  // namespace

const ScreenImage<22, 9> ViewModeImage = DrawImage<22>(ViewModeGlyphs, ViewModePaint, PullDownInks);
const ScreenImage<20, 7> ScreenSizeImage =
    DrawImage<20>(ScreenSizeGlyphs, ScreenSizePaint, PullDownInks);
const ScreenImage<13, 11> SpeedImage = DrawImage<13>(SpeedGlyphs, SpeedPaint, PullDownInks);
const ScreenImage<18, 8> ScrollImage = DrawImage<18>(ScrollGlyphs, ScrollPaint, PullDownInks);
const ScreenImage<13, 9> MaskImage = DrawImage<13>(MaskGlyphs, MaskPaint, PullDownInks);
const ScreenImage<17, 5> ExitImage = DrawImage<17>(ExitGlyphs, ExitPaint, PullDownInks);

}  // namespace images
