#include "images/GaugeStrip.h"

#include <string_view>

namespace images {
namespace {

constexpr Ink GaugeInks[] = {
    {'t', 0x17},  // track: light grey on blue
    {'s', 0x19},  // shades: light blue on blue
    {'m', 0x09},  // marker: light blue on black
};
constexpr std::string_view GaugeGlyphs[] = {"   ░▒▓◘▓▒░   "};
constexpr std::string_view GaugePaint[] = {"tttsssmsssttt"};

}  // namespace

const ScreenImage<13, 1> GaugeStrip = DrawImage<13>(GaugeGlyphs, GaugePaint, GaugeInks);

}  // namespace images
