#include "host/PixelScreen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <variant>

#include "host/KittyImage.h"
#include "host/Multiplexer.h"
#include "host/ScrollFinder.h"
#include "host/SixelImage.h"
#include "pc/Cp437Glyphs.h"
#include "pixels/GlyphRenderer.h"

namespace host {
namespace {

// A sixel image is drawn in bands six pixels tall: the pixels below the
// picture are black so that a band may run past its end.
constexpr int SixelBand = 6;
// xterm shows no sixel image wider or taller than its largest graphic,
// 1000 x 1000 unless set otherwise, and a window of large cells at a scale
// of two is wider than that.
constexpr int MostSixelSide = 1000;
// The PC's cursor is an underline over the glyph's last rows but one.
constexpr int CursorLines = 2;
constexpr uint8_t CursorOnBlank = 7;

// Keeps the cursor to the right of a sixel image rather than below it, so
// that an image at the window's foot never scrolls it.
constexpr std::string_view SixelCursorRight = "\x1b[?8452h";
constexpr std::string_view SixelCursorBelow = "\x1b[?8452l";
constexpr std::string_view BeginUpdate = "\x1b[?2026h";
constexpr std::string_view EndUpdate = "\x1b[?2026l";

// A cell's attribute as the glyph renderer reads it: the picture has
// applied blinking and the bright backgrounds already. A blank is drawn as
// a glyph with no pixels from the first 256.
uint8_t AttributeOf(const DrawnCell& cell) {
  const auto foreground =
      static_cast<uint8_t>(cell.Foreground == AnyColour ? cell.Background & 0x07 : cell.Foreground);
  return static_cast<uint8_t>(cell.Background << 4 | foreground);
}

int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

}  // namespace

PixelScreen::PixelScreen(GraphicsProtocol protocol, Multiplexer passThrough)
    : protocol_(protocol), passThrough_(passThrough) {}

bool PixelScreen::LoadFont(int rows, pc::CodePage characters) {
  // The font a record would name for this code page: console-data's own
  // where it has one, else 437's glyphs with the others' for the rest.
  const std::string name = characters == pc::CodePage::Cp437
                               ? std::string()
                               : "IBM VGA " + std::to_string(pc::CodePageNumber(characters));
  const auto chosen =
      fonts_.ForScreen(name, rows, {pc::CodePageCharacters(characters), pc::Cp437Glyphs});
  const auto* const* font = std::get_if<const pixels::BitmapFont*>(&chosen);
  if (font == nullptr) return false;
  if (*font != font_) valid_ = false;
  font_ = *font;
  return true;
}

void PixelScreen::TakeCharacters(const pc::Display& display) {
  if (display.NineDotColumns != nineDots_ || display.LineGraphics != lineGraphics_) {
    nineDots_ = display.NineDotColumns;
    lineGraphics_ = display.LineGraphics;
    valid_ = false;
  }
  if (!display.Glyphs) {
    loadedGlyphs_.reset();
    blankGlyph_ = ' ';
    if (loadedFont_ && font_ == &*loadedFont_) font_ = nullptr;
    LoadFont(display.Rows, display.Characters);
    return;
  }
  if (display.Glyphs == loadedGlyphs_) return;
  const pc::LoadedGlyphs& glyphs = *display.Glyphs;
  loadedGlyphs_ = display.Glyphs;
  loadedFont_.emplace(8, glyphs.Height, glyphs.Glyphs, glyphs.Bits);
  font_ = &*loadedFont_;
  valid_ = false;
  blankGlyph_ = ' ';
  for (int glyph = 0; glyph < 256; ++glyph) {
    const auto first = glyphs.Bits.begin() + static_cast<std::ptrdiff_t>(glyph * glyphs.Height);
    if (std::all_of(first, first + glyphs.Height, [](uint8_t row) { return row == 0; })) {
      blankGlyph_ = static_cast<uint8_t>(glyph);
      break;
    }
  }
}

int PixelScreen::CellWidth() const { return nineDots_ && font_->Width() == 8 ? 9 : font_->Width(); }

PixelSize PixelScreen::GlyphSize() const {
  if (!font_) return {nineDots_ ? 9 : 8, 16};
  return {CellWidth(), font_->Height()};
}

void PixelScreen::Place(const PixelGeometry& geometry) {
  geometry_ = geometry;
  valid_ = false;
}

std::string PixelScreen::EnterSequence() const {
  return protocol_ == GraphicsProtocol::Sixel ? std::string(SixelCursorRight) : std::string();
}

std::string PixelScreen::LeaveSequence() const {
  std::string leave;
  if (protocol_ == GraphicsProtocol::Kitty) AppendKittyDeleteAll(passThrough_, leave);
  if (protocol_ == GraphicsProtocol::Sixel) leave += SixelCursorBelow;
  return leave;
}

void PixelScreen::Render(const TerminalPicture& picture, std::string& out) {
  if (!font_) return;
  std::vector<CellBox> boxes;
  std::string body;
  if (!valid_ || picture.Colours != colours_ || picture.Cells.size() != shown_.size()) {
    Reset(picture, body);
    boxes.push_back({0, picture.Rows - 1, 0, picture.Columns - 1});
  } else {
    const bool terminalScrolls =
        protocol_ == GraphicsProtocol::Sixel && passThrough_ == Multiplexer::None;
    if (protocol_ == GraphicsProtocol::Kitty || terminalScrolls) {
      if (const std::optional<Scroll> rows = Scrolled(picture)) {
        if (terminalScrolls) ScrollTerminal(*rows, body);
        else MoveKittyImages(*rows, body);
      }
    }
    boxes = Changes(picture);
    if (boxes.empty() && body.empty()) return;
  }
  shown_ = picture.Cells;
  cursorShown_ = picture.CursorShown;
  cursorRow_ = picture.CursorRow;
  cursorColumn_ = picture.CursorColumn;
  for (const CellBox& box : boxes) DrawRows(picture, box.FirstRow, box.LastRow);
  DrawCursor(picture);
  if (protocol_ == GraphicsProtocol::Sixel) {
    for (const CellBox& box : boxes) SendSixel(box, body);
  } else {
    SendKitty(boxes, body);
  }
  out += BeginUpdate;
  out += body;
  out += EndUpdate;
}

// Each run of rows with changes, the cursor's old and new place among
// them, as wide as the changes in it.
std::vector<PixelScreen::CellBox> PixelScreen::Changes(const TerminalPicture& picture) const {
  std::vector<int> first(static_cast<std::size_t>(picture.Rows), picture.Columns);
  std::vector<int> last(static_cast<std::size_t>(picture.Rows), -1);
  const auto mark = [&](int row, int column) {
    first[static_cast<std::size_t>(row)] = std::min(first[static_cast<std::size_t>(row)], column);
    last[static_cast<std::size_t>(row)] = std::max(last[static_cast<std::size_t>(row)], column);
  };
  for (int row = 0; row < picture.Rows; ++row) {
    const DrawnCell* now = &picture.Cells[static_cast<std::size_t>(row * picture.Columns)];
    const DrawnCell* was = &shown_[static_cast<std::size_t>(row * picture.Columns)];
    for (int column = 0; column < picture.Columns; ++column)
      if (now[column] != was[column]) mark(row, column);
  }
  const bool cursorMoved =
      picture.CursorShown != cursorShown_ ||
      (cursorShown_ && (picture.CursorRow != cursorRow_ || picture.CursorColumn != cursorColumn_));
  if (cursorMoved) {
    if (cursorShown_) mark(cursorRow_, cursorColumn_);
    if (picture.CursorShown) mark(picture.CursorRow, picture.CursorColumn);
  }
  std::vector<CellBox> boxes;
  for (int row = 0; row < picture.Rows; ++row) {
    const auto at = static_cast<std::size_t>(row);
    if (last[at] < 0) continue;
    if (!boxes.empty() && boxes.back().LastRow == row - 1) {
      CellBox& box = boxes.back();
      box.LastRow = row;
      box.FirstColumn = std::min(box.FirstColumn, first[at]);
      box.LastColumn = std::max(box.LastColumn, last[at]);
    } else {
      boxes.push_back({row, row, first[at], last[at]});
    }
  }
  return boxes;
}

// A new picture, or a terminal that shows who knows what: cleared, its old
// images gone, and the pixels made anew.
void PixelScreen::Reset(const TerminalPicture& picture, std::string& out) {
  colours_ = picture.Colours;
  frameWidth_ = geometry_.PictureWidth();
  frameHeight_ = geometry_.PictureHeight();
  frame_.assign(
      static_cast<std::size_t>(frameWidth_) * static_cast<std::size_t>(frameHeight_ + SixelBand),
      0);
  if (protocol_ == GraphicsProtocol::Kitty) AppendKittyDeleteAll(passThrough_, out);
  rowImages_.assign(static_cast<std::size_t>((geometry_.ShownHeight() + geometry_.Cell.Height - 1) /
                                             geometry_.Cell.Height),
                    0);
  // The window around the picture is black, as around the PC's screen.
  out += "\x1b[0;40m\x1b[2J\x1b[0m";
  valid_ = true;
}

void PixelScreen::DrawRows(const TerminalPicture& picture, int firstRow, int lastRow) {
  pixels::GlyphLayout layout;
  layout.Scale = geometry_.Scale;
  layout.BrightBackgrounds = true;
  layout.LetterSpacing = CellWidth() == 9 ? 9 : 8;
  layout.LineGraphics = lineGraphics_;
  layout.HighGlyphs = font_->GlyphCount() > 256;
  pixels::GlyphRenderer renderer(*font_, layout);
  std::vector<uint8_t> cells(2 * static_cast<std::size_t>(picture.Columns));
  const auto rowPixels = static_cast<std::size_t>(font_->Height() * geometry_.Scale);
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = 0; column < picture.Columns; ++column) {
      const DrawnCell& cell = picture.At(column, row);
      cells[2 * static_cast<std::size_t>(column)] =
          cell.Foreground == AnyColour ? blankGlyph_ : cell.Glyph;
      cells[2 * static_cast<std::size_t>(column) + 1] = AttributeOf(cell);
    }
    uint8_t* to = frame_.data() +
                  static_cast<std::size_t>(row) * rowPixels * static_cast<std::size_t>(frameWidth_);
    renderer.DrawRow(cells, [&](std::span<const uint8_t> pixels) {
      to = std::copy(pixels.begin(), pixels.end(), to);
    });
  }
}

void PixelScreen::DrawCursor(const TerminalPicture& picture) {
  if (!picture.CursorShown) return;
  // A blank keeps no foreground in the picture: the cursor over one is
  // drawn in the PC's usual grey.
  const DrawnCell& cell = picture.At(picture.CursorColumn, picture.CursorRow);
  const uint8_t colour = cell.Foreground == AnyColour ? CursorOnBlank : cell.Foreground;
  const int scale = geometry_.Scale;
  const int width = CellWidth() * scale;
  const int height = font_->Height() * scale;
  const int bottom = (picture.CursorRow + 1) * height - scale;
  for (int y = bottom - CursorLines * scale; y < bottom; ++y)
    std::fill_n(frame_.begin() + static_cast<std::ptrdiff_t>(y) * frameWidth_ +
                    picture.CursorColumn * width,
                width, colour);
}

void PixelScreen::MoveTo(int terminalRow, int terminalColumn, std::string& out) const {
  out += "\x1b[" + std::to_string(geometry_.OriginRow + terminalRow + 1) + ';' +
         std::to_string(geometry_.OriginColumn + terminalColumn + 1) + 'H';
}

// An image from the terminal cell where the box's top left lies to the
// box's end, in whole bands of six. A terminal scrolls for a band that
// runs past its foot: what would is a second image, from a row higher up
// whose whole bands end right at the foot.
void PixelScreen::SendSixel(const CellBox& box, std::string& out) const {
  const PixelSize cell = geometry_.Cell;
  const int glyphWidth = CellWidth() * geometry_.Scale;
  const int glyphHeight = font_->Height() * geometry_.Scale;
  const int windowRows = geometry_.Terminal.Rows - geometry_.OriginRow;
  const int foot = windowRows * cell.Height;
  const int top = box.FirstRow * glyphHeight / cell.Height;
  const int left = box.FirstColumn * glyphWidth / cell.Width;
  const int x = left * cell.Width;
  const int width = std::min((box.LastColumn + 1) * glyphWidth, geometry_.ShownWidth()) - x;
  if (top >= windowRows || width <= 0) return;
  // Cut into tiles on whole cells, none larger than a terminal shows.
  const int tileWidth = std::max(cell.Width, MostSixelSide / cell.Width * cell.Width);
  const int tileStep = std::lcm(cell.Height, SixelBand);
  const int tileHeight = std::max(tileStep, MostSixelSide / tileStep * tileStep);
  const auto send = [&](int row, int height) {
    for (int down = 0; down < height; down += tileHeight) {
      for (int across = 0; across < width; across += tileWidth) {
        const PixelBand band{
            frame_.data() + static_cast<std::ptrdiff_t>(row * cell.Height + down) * frameWidth_ +
                x + across,
            frameWidth_, std::min(tileWidth, width - across), std::min(tileHeight, height - down),
            &colours_};
        MoveTo(row + down / cell.Height, left + across / cell.Width, out);
        if (passThrough_ == Multiplexer::None) {
          AppendSixel(band, out);
          continue;
        }
        std::string image;
        AppendSixel(band, image);
        AppendPassedThrough(passThrough_, image, out);
      }
    }
  };
  const int y = top * cell.Height;
  const int height = RoundUp((box.LastRow + 1) * glyphHeight - y, SixelBand);
  if (y + height <= foot) {
    send(top, height);
    return;
  }
  const int fitting = (foot - y) / SixelBand * SixelBand;
  if (fitting > 0) send(top, fitting);
  const int step = SixelBand / std::gcd(cell.Height, SixelBand);
  const int uncovered = (foot - y - fitting + cell.Height - 1) / cell.Height;
  const int footTop = std::max(0, windowRows - RoundUp(uncovered, step));
  send(footTop, foot - footTop * cell.Height);
}

// One image a terminal row the boxes touch, the picture's whole width: its
// id is the row's, so it replaces the one shown there.
void PixelScreen::SendKitty(const std::vector<CellBox>& boxes, std::string& out) {
  const PixelSize cell = geometry_.Cell;
  const int glyphHeight = font_->Height() * geometry_.Scale;
  int sent = -1;  // the last terminal row sent: boxes may share one
  for (const CellBox& box : boxes) {
    const int first = std::max(sent + 1, box.FirstRow * glyphHeight / cell.Height);
    const int last = ((box.LastRow + 1) * glyphHeight - 1) / cell.Height;
    for (int row = first; row <= last; ++row) {
      const int y = row * cell.Height;
      const int height = std::min(cell.Height, geometry_.ShownHeight() - y);
      if (height <= 0) return;
      const PixelBand band{frame_.data() + static_cast<std::ptrdiff_t>(y) * frameWidth_,
                           frameWidth_, geometry_.ShownWidth(), height, &colours_};
      MoveTo(row, 0, out);
      AppendKittyImage(band, RowImage(row), passThrough_, out);
      sent = row;
    }
  }
}

uint32_t PixelScreen::RowImage(int terminalRow) {
  uint32_t& id = rowImages_[static_cast<std::size_t>(terminalRow)];
  if (id == 0) id = nextImage_++;
  return id;
}

// A scroll found as the text screen finds it, taken where the picture's
// width shows, no cursor is drawn into it and its rows lie on whole
// terminal rows: the pixels and cells move here, and the rows that enter
// differ from anything shown. The scroll in terminal rows, for the
// terminal, cut to the rows the window shows; kitty's rows move only where
// all of them show. Rows that come up from below the window are drawn anew.
std::optional<Scroll> PixelScreen::Scrolled(const TerminalPicture& picture) {
  const int glyphHeight = font_->Height() * geometry_.Scale;
  const bool clipped = geometry_.ShownHeight() < geometry_.PictureHeight();
  if (glyphHeight % geometry_.Cell.Height != 0 || cursorShown_ || picture.CursorShown ||
      (clipped && protocol_ == GraphicsProtocol::Kitty) ||
      geometry_.ShownWidth() < geometry_.PictureWidth())
    return std::nullopt;
  const std::optional<Scroll> scroll =
      FindScroll(shown_, picture.Cells, picture.Columns, picture.Rows);
  if (!scroll) return std::nullopt;
  ApplyScroll(shown_, picture.Columns, *scroll);
  const auto rowBytes = static_cast<std::ptrdiff_t>(glyphHeight) * frameWidth_;
  uint8_t* band = frame_.data() + scroll->Top * rowBytes;
  const std::ptrdiff_t bandBytes = (scroll->Bottom - scroll->Top + 1) * rowBytes;
  const std::ptrdiff_t movedBytes = std::abs(scroll->Lines) * rowBytes;
  const auto kept = static_cast<std::size_t>(bandBytes - movedBytes);
  if (scroll->Lines > 0) std::memmove(band, band + movedBytes, kept);
  else std::memmove(band + movedBytes, band, kept);

  const int perRow = glyphHeight / geometry_.Cell.Height;
  const int shownRows = geometry_.ShownHeight() / geometry_.Cell.Height;
  Scroll rows{scroll->Top * perRow, std::min((scroll->Bottom + 1) * perRow, shownRows) - 1,
              scroll->Lines * perRow};
  if (rows.Lines > 0 && rows.Bottom < (scroll->Bottom + 1) * perRow - 1) {
    const int firstUnseen = std::max(rows.Top, rows.Bottom - rows.Lines + 1) / perRow;
    std::fill(shown_.begin() + firstUnseen * picture.Columns,
              shown_.begin() + (scroll->Bottom + 1) * picture.Columns, DrawnCell{});
  }
  if (rows.Bottom - rows.Top >= std::abs(rows.Lines)) return rows;
  // Too little of the band shows to move: what shows of it is drawn anew.
  std::fill(shown_.begin() + scroll->Top * picture.Columns,
            shown_.begin() + (scroll->Bottom + 1) * picture.Columns, DrawnCell{});
  return std::nullopt;
}

// The terminal scrolls the images with its rows, inside a scroll region of
// the band's rows; a multiplexer would scroll its own rows instead, so
// there the rows are sent again.
void PixelScreen::ScrollTerminal(const Scroll& rows, std::string& out) const {
  const int top = geometry_.OriginRow + rows.Top + 1;
  const int bottom = geometry_.OriginRow + rows.Bottom + 1;
  out += "\x1b[40m\x1b[" + std::to_string(top) + ';' + std::to_string(bottom) + 'r';
  out += "\x1b[" + std::to_string(top) + ";1H";
  out += "\x1b[" + std::to_string(std::abs(rows.Lines)) + (rows.Lines > 0 ? 'S' : 'T');
  out += "\x1b[r\x1b[0m";
}

// Kitty's images move by being placed anew; those that leave are deleted,
// and the rows that enter get new ones when they are drawn.
void PixelScreen::MoveKittyImages(const Scroll& rows, std::string& out) {
  std::vector<uint32_t> moved = rowImages_;
  for (int row = rows.Top; row <= rows.Bottom; ++row) {
    const int from = row + rows.Lines;
    moved[static_cast<std::size_t>(row)] =
        from >= rows.Top && from <= rows.Bottom ? rowImages_[static_cast<std::size_t>(from)] : 0;
    const int to = row - rows.Lines;
    const uint32_t id = rowImages_[static_cast<std::size_t>(row)];
    if ((to < rows.Top || to > rows.Bottom) && id != 0) AppendKittyDelete(id, passThrough_, out);
  }
  rowImages_ = std::move(moved);
  for (int row = rows.Top; row <= rows.Bottom; ++row) {
    if (const uint32_t id = rowImages_[static_cast<std::size_t>(row)]) {
      MoveTo(row, 0, out);
      AppendKittyPlacement(id, passThrough_, out);
    }
  }
}

}  // namespace host
