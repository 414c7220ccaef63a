#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/GraphicsProtocol.h"
#include "host/Multiplexer.h"
#include "host/Picture.h"
#include "host/PixelGeometry.h"
#include "host/ScrollFinder.h"
#include "pc/CodePage.h"
#include "pixels/BitmapFont.h"
#include "pixels/ConsoleFonts.h"

namespace host {

// Turns pictures into images on a terminal that shows them. It keeps the
// picture's pixels and the cells they were drawn from, and sends only the
// part that changed: for sixel one image for each run of changed rows, as
// wide as their changes and widened to whole terminal cells; for kitty one
// image for each terminal row they touch, replacing the row's by its id.
// A page moved by a line or so moves the images already shown (the
// terminal scrolls sixel's, kitty's are placed anew) rather than sending
// them again. A blinking glyph, a moved cursor or a scrolled page send no
// more than the cells they change.
class PixelScreen {
 public:
  PixelScreen(GraphicsProtocol protocol, Multiplexer passThrough);

  // Takes the console font for a screen of this many rows whose cells are
  // characters of this code page, read once; false when there is none (the
  // one taken before stays).
  bool LoadFont(int rows, pc::CodePage characters);
  // The glyphs the display's adapter holds (those a program loaded, else
  // the console font as LoadFont takes it) and its letter spacing.
  void TakeCharacters(const pc::Display& display);
  // A PC cell's pixels at scale 1.
  PixelSize GlyphSize() const;

  void Place(const PixelGeometry& geometry);
  const PixelGeometry& Geometry() const { return geometry_; }
  // Forget what the terminal shows: the next frame clears it and sends it all.
  void Invalidate() { valid_ = false; }

  // Appends the bytes that make the terminal show the picture (80 columns,
  // never clipped); nothing when it already does.
  void Render(const TerminalPicture& picture, std::string& out);

  // What turns the terminal's image handling on, and back off with the
  // images gone.
  std::string EnterSequence() const;
  std::string LeaveSequence() const;

 private:
  struct CellBox {
    int FirstRow, LastRow, FirstColumn, LastColumn;
  };
  std::vector<CellBox> Changes(const TerminalPicture& picture) const;
  void Reset(const TerminalPicture& picture, std::string& out);
  int CellWidth() const;
  void DrawRows(const TerminalPicture& picture, int firstRow, int lastRow);
  void DrawCursor(const TerminalPicture& picture);
  void SendSixel(const CellBox& box, std::string& out) const;
  void SendKitty(const std::vector<CellBox>& boxes, std::string& out);
  void MoveTo(int terminalRow, int terminalColumn, std::string& out) const;
  std::optional<Scroll> Scrolled(const TerminalPicture& picture);
  void ScrollTerminal(const Scroll& rows, std::string& out) const;
  void MoveKittyImages(const Scroll& rows, std::string& out);
  uint32_t RowImage(int terminalRow);

  GraphicsProtocol protocol_;
  Multiplexer passThrough_;
  pixels::ConsoleFonts fonts_;
  const pixels::BitmapFont* font_ = nullptr;
  // The glyphs a program loaded, as the font drawn with while they show.
  std::shared_ptr<const pc::LoadedGlyphs> loadedGlyphs_;
  std::optional<pixels::BitmapFont> loadedFont_;
  bool nineDots_ = false, lineGraphics_ = true;
  uint8_t blankGlyph_ = ' ';  // a glyph of the first 256 that shows only its background
  PixelGeometry geometry_;
  bool valid_ = false;

  // What the terminal shows: the cells, the cursor, the colours, and the
  // pixels drawn from them (a few black rows below, for sixel's bands of six).
  std::vector<DrawnCell> shown_;
  bool cursorShown_ = false;
  int cursorRow_ = 0, cursorColumn_ = 0;
  std::array<pc::Rgb, 16> colours_{};
  std::vector<uint8_t> frame_;
  int frameWidth_ = 0, frameHeight_ = 0;
  // The kitty image each terminal row of the picture shows; 0 for none yet.
  std::vector<uint32_t> rowImages_;
  uint32_t nextImage_ = 1;
};

}  // namespace host
