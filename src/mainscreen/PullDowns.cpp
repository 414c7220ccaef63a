/*
 * Builds at compile time the table that gives each menu number the place, size and picture of its
 * pull-down, so nothing has to run at start-up before a lookup.
 */
#include "mainscreen/PullDowns.h"

#include "images/PullDownImages.h"

namespace {
// A pull-down over its picture; a picture of another size does not compile.
template <std::size_t Width, std::size_t Height>
constexpr PullDown Place(uint8_t x, uint8_t selectable,
                         const images::ScreenImage<Width, Height>& image) {
  return PullDown{x, Width, Height, selectable, image.data()};
}
}  // namespace

// Menu 3, with X 22, Width 13 and Height 11, has 7 items highlighted from column 25 to 33.
constinit const std::array<PullDown, 10> PullDowns = {{
    {0, 0, 0, 0, nullptr},
    Place<22, 9>(0, 1, images::ViewModeImage),
    Place<20, 7>(8, 1, images::ScreenSizeImage),
    Place<13, 11>(22, 1, images::SpeedImage),
    Place<18, 8>(28, 1, images::ScrollImage),
    Place<13, 9>(39, 1, images::MaskImage),
    Place<70, 5>(10, 0, images::PathImage),
    Place<80, 24>(0, 0, images::HelpImage),
    Place<38, 15>(42, 0, images::AboutImage),
    Place<17, 5>(63, 1, images::ExitImage),
}};
