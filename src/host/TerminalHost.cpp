#include "host/TerminalHost.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "host/JobKeys.h"
#include "host/Multiplexer.h"
#include "host/TerminalGuard.h"

namespace host {
namespace {

// Alternate screen, no cursor, no autowrap (a glyph in the last column must
// never push the picture down), mouse buttons and any motion in SGR form;
// and Alt as an ESC before the key, saved first, since xterm sends Alt as
// the key's eighth bit unless told, which reads as another letter.
constexpr std::string_view EnterSequence =
    "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[?1000h\x1b[?1003h\x1b[?1006h\x1b[?1036s\x1b[?1036h";
// Undoes it all, and ends a synchronized update a signal may have cut.
constexpr std::string_view LeaveSequence =
    "\x1b[?2026l\x1b[?1036r\x1b[?1006l\x1b[?1003l\x1b[?1000l\x1b[0m\x1b[?7h\x1b[?25h"
    "\x1b[?1049l";
// Is the kitty keyboard protocol there? Then the device attributes, which
// every terminal answers, so the answers end.
constexpr std::string_view KeyboardQuery = "\x1b[?u\x1b[c";
// The pixels of a cell and of the text area; and whether kitty's images
// are there, asked with a one-pixel image the terminal only checks.
constexpr std::string_view PixelSizeQuery = "\x1b[16t\x1b[14t";
constexpr std::string_view KittyGraphicsQuery = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
constexpr uint64_t QueryTimeoutMicros = 250'000;
// Disambiguate, report event types, alternate keys, all keys as escape
// codes: only with the last do text keys report their releases too.
constexpr std::string_view KeyboardProtocolOn = "\x1b[>15u";
constexpr std::string_view KeyboardProtocolOff = "\x1b[<u";

constexpr int ScreenColumns = 80;
constexpr int ScreenRows = 25;  // the screen the font is first read for
// Bytes read this soon after the last ones continue their burst: a paste
// the terminal hands over in parts is one, while a key held down repeats
// slower than this.
constexpr uint64_t BurstGapMicros = 15'000;

// A terminal that grows on request does so at once; one that does not is
// not waited for longer than a person notices.
constexpr uint64_t GrowWaitMicros = 200'000;

// xterm's window operation: resize the text area to rows x columns.
std::string ResizeRequest(TerminalSize size) {
  return "\x1b[8;" + std::to_string(size.Rows) + ';' + std::to_string(size.Columns) + 't';
}

TerminalSize QuerySize(int fd) {
  winsize ws{};
  if (ioctl(fd, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return {};
  return {ws.ws_col, ws.ws_row};
}

}  // namespace

TerminalHost::TerminalHost(int inFd, int outFd, pc::Clock& clock, ColourDepth depth,
                           GraphicsRequest graphics, Multiplexer passThrough)
    : in_(inFd),
      out_(outFd),
      clock_(clock),
      renderer_(depth),
      graphicsRequest_(graphics),
      passThrough_(passThrough) {}

TerminalHost::~TerminalHost() { Leave(); }

void TerminalHost::Enter() {
  if (tcgetattr(in_, &saved_) != 0)
    throw std::runtime_error(std::string("tcgetattr: ") + std::strerror(errno));
  raw_ = saved_;
  cfmakeraw(&raw_);
  // Reads return at once with what is there: PollInput never blocks, and
  // WaitInput blocks in poll() instead.
  raw_.c_cc[VMIN] = 0;
  raw_.c_cc[VTIME] = 0;
  if (tcsetattr(in_, TCSANOW, &raw_) != 0)
    throw std::runtime_error(std::string("tcsetattr: ") + std::strerror(errno));
  ArmTerminalGuard(out_, saved_, LeaveSequence);
  entered_ = true;
  size_ = QuerySize(out_);
  Write(EnterSequence);
  AskKeyboardProtocol();
  StartGraphics();
}

void TerminalHost::Leave() {
  if (!entered_) return;
  entered_ = false;
  DisarmTerminalGuard();
}

void TerminalHost::AskKeyboardProtocol() {
  std::string queries;
  if (graphicsRequest_ != GraphicsRequest::Off) queries += PixelSizeQuery;
  if (graphicsRequest_ == GraphicsRequest::Auto) {
    if (passThrough_ != Multiplexer::None)
      AppendPassedThrough(passThrough_, KittyGraphicsQuery, queries);
    else queries += KittyGraphicsQuery;
  }
  queries += KeyboardQuery;
  Write(queries);
  const uint64_t until = clock_.NowMicros() + QueryTimeoutMicros;
  while (!parser_.DeviceAttributesAnswered()) {
    const uint64_t now = clock_.NowMicros();
    if (now >= until) break;
    Sleep(now, until);
    CheckSignals();
    ReadAvailable();
  }
}

// The protocol asked for, or for auto the one the terminal answered it has
// (kitty's first: its images are replaced by id). Inside tmux only an
// answer that came through passthrough counts, as tmux answers for itself.
// Without the font the screen stays text.
void TerminalHost::StartGraphics() {
  switch (graphicsRequest_) {
    case GraphicsRequest::Off: return;
    case GraphicsRequest::Sixel: protocol_ = GraphicsProtocol::Sixel; break;
    case GraphicsRequest::Kitty: protocol_ = GraphicsProtocol::Kitty; break;
    case GraphicsRequest::Auto:
      if (parser_.KittyGraphicsAnswered()) protocol_ = GraphicsProtocol::Kitty;
      else if (parser_.SixelOffered() && passThrough_ == Multiplexer::None)
        protocol_ = GraphicsProtocol::Sixel;
      else return;
      break;
  }
  pixels_.emplace(protocol_, passThrough_);
  if (!pixels_->LoadFont(ScreenRows, pc::CodePage::Cp437)) {
    pixels_.reset();
    return;
  }
  cellPixels_ = CellPixels();
  Write(pixels_->EnterSequence());
  SetLeaveSequence(CurrentLeaveSequence());
}

// A cell's pixels: as the terminal answered, else as the tty says, else the
// text area's share.
PixelSize TerminalHost::CellPixels() const {
  if (parser_.CellPixelWidth() > 0) return {parser_.CellPixelWidth(), parser_.CellPixelHeight()};
  winsize ws{};
  if (ioctl(out_, TIOCGWINSZ, &ws) == 0 && ws.ws_xpixel > 0 && ws.ws_ypixel > 0 && ws.ws_col > 0 &&
      ws.ws_row > 0)
    return {ws.ws_xpixel / ws.ws_col, ws.ws_ypixel / ws.ws_row};
  if (parser_.AreaPixelWidth() > 0 && size_.Columns > 0 && size_.Rows > 0)
    return {parser_.AreaPixelWidth() / size_.Columns, parser_.AreaPixelHeight() / size_.Rows};
  return {};
}

void TerminalHost::EnableKeyboardProtocol() {
  keyboardProtocol_ = true;
  parser_.SetReleasesReported(true);
  Write(KeyboardProtocolOn);
  SetLeaveSequence(CurrentLeaveSequence());
}

// What undoes the host's changes to the terminal as they stand: the
// keyboard mode first, the size the window had last.
std::string TerminalHost::CurrentLeaveSequence() const {
  std::string leave = pixels_ ? pixels_->LeaveSequence() : std::string();
  if (keyboardProtocol_) leave += KeyboardProtocolOff;
  leave += LeaveSequence;
  if (sizeBefore_) leave += ResizeRequest(*sizeBefore_);
  return leave;
}

// Too small a window for the PC's screen is asked to grow (in both
// directions only as far as needed), and given a moment to do it; the old
// size comes back at the end.
void TerminalHost::AskToGrow() {
  resizeAskedFor_ = display_.Rows;
  if (!sizeBefore_) {
    sizeBefore_ = size_;
    SetLeaveSequence(CurrentLeaveSequence());
  }
  Write(ResizeRequest(
      {std::max(size_.Columns, ScreenColumns), std::max<int>(size_.Rows, display_.Rows)}));
  const uint64_t until = clock_.NowMicros() + GrowWaitMicros;
  while (TooSmall() && PendingSignal() == 0) {
    const uint64_t now = clock_.NowMicros();
    if (now >= until) break;
    pollfd wake{WakeFd(), POLLIN, 0};
    if (poll(&wake, 1, static_cast<int>((until - now + 999) / 1000)) > 0) DrainWake();
    if (TakeResize()) {
      size_ = QuerySize(out_);
      renderer_.Invalidate();
      QueueResize();
    }
  }
}

bool TerminalHost::TooSmall() const {
  return size_.Columns < ScreenColumns || size_.Rows < display_.Rows;
}

void TerminalHost::QueueResize() {
  resizes_.push_back({.Type = pc::InputEvent::Kind::Resize,
                      .Column = static_cast<uint16_t>(size_.Columns),
                      .Row = static_cast<uint16_t>(size_.Rows)});
}

// Back from a stop: the modes the terminal lost, and the whole screen.
void TerminalHost::Resume() {
  std::string enter(EnterSequence);
  if (keyboardProtocol_) enter += KeyboardProtocolOn;
  if (pixels_) enter += pixels_->EnterSequence();
  if (!ReclaimTerminal(raw_, enter)) return;
  resizeAskedFor_ = 0;
  NoteResize();
}

void TerminalHost::NoteResize() {
  size_ = QuerySize(out_);
  renderer_.Invalidate();
  if (pixels_) {
    // A new font size comes with a resize; a terminal that says no pixels
    // keeps the ones it said at start.
    if (const PixelSize cell = CellPixels(); cell.Known()) cellPixels_ = cell;
    pixels_->Invalidate();
  }
  if (display_.Cells) Draw();
  QueueResize();
}

void TerminalHost::CheckSignals() {
  if (const int signal = PendingSignal()) throw SignalReceived{signal};
  if (TakeContinued()) Resume();
  if (TakeResize()) NoteResize();
}

// Ctrl-C and Ctrl-Break end the run, Ctrl-Z suspends it, as soon as they are
// read, however many keys wait before them; the PC sees neither.
void TerminalHost::Accept(std::vector<pc::InputEvent>& parsed) {
  bool suspend = false;
  for (const pc::InputEvent& event : parsed) {
    switch (JobKeyOf(event)) {
      case JobKey::Interrupt: throw BreakPressed{};
      case JobKey::Suspend: suspend = true; break;
      case JobKey::None: pending_.Add(event); break;
    }
  }
  parsed.clear();
  if (!suspend) return;
  Suspend();
  CheckSignals();
}

void TerminalHost::ReadAvailable() {
  char bytes[4096];
  while (!pending_.Full()) {
    const ssize_t n = read(in_, bytes, sizeof bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) {
      // The terminal went away: end the run as a hang-up would.
      RestoreTerminal();
      throw SignalReceived{SIGHUP};
    }
    if (n <= 0) {
      heldBack_ = false;
      return;
    }
    const uint64_t now = clock_.NowMicros();
    if (heldBack_) parser_.RestartTimeout(now);
    else if (now - lastReadMicros_ >= BurstGapMicros) pending_.NextRound();
    heldBack_ = false;
    lastReadMicros_ = now;
    parser_.Feed(std::string_view(bytes, static_cast<size_t>(n)), now, parsed_);
    Accept(parsed_);
    if (parser_.KeyboardProtocolAnswered() && !keyboardProtocol_) EnableKeyboardProtocol();
  }
  heldBack_ = true;
}

// The timed work of an idle terminal: a lone ESC whose time is up, and the
// blinking glyphs.
void TerminalHost::RunTimers() {
  const uint64_t now = clock_.NowMicros();
  // An ESC whose sequence is still in the terminal, unread, is no lone ESC.
  if (!heldBack_) {
    parser_.Expire(now, parsed_);
    Accept(parsed_);
  }
  if (blinks_ && BlinkHiddenAt(now) != blinkHidden_) Draw();
}

void TerminalHost::Present(const pc::Display& display) {
  if (const int signal = PendingSignal()) throw SignalReceived{signal};
  display_ = display;
  const size_t bytes = static_cast<size_t>(display.Rows) * ScreenColumns * 2;
  if (display.Cells) {
    cells_.assign(display.Cells, display.Cells + bytes);
    display_.Cells = cells_.data();
  }
  Draw();
}

void TerminalHost::Draw() {
  if (pixels_) {
    DrawPixels();
    return;
  }
  // Ask once for each screen height; where the window does not grow, the
  // notice says the rest.
  if (TooSmall() && resizeAskedFor_ != display_.Rows) AskToGrow();
  blinkHidden_ = BlinkHiddenAt(clock_.NowMicros());
  const TerminalPicture picture = ComposePicture(display_, size_, blinkHidden_);
  blinks_ = picture.Blinks;
  parser_.SetScreenOrigin(picture.OriginColumn, picture.OriginRow);
  std::string out;
  renderer_.Render(picture, out);
  if (!out.empty()) Write(out);
}

// The picture scaled to the window, and the mouse mapped through it.
void TerminalHost::PlacePicture(const PixelGeometry& geometry) {
  pixels_->Place(geometry);
  parser_.SetScreenOrigin(geometry.OriginColumn, geometry.OriginRow);
  parser_.SetCellMapping([geometry](int column) { return geometry.PcColumn(column); },
                         [geometry](int row) { return geometry.PcRow(row); });
}

// The whole screen as pixels, never clipped: what the window has no room
// for the terminal leaves out.
void TerminalHost::DrawPixels() {
  pixels_->TakeCharacters(display_);
  const PixelGeometry fitted =
      FitPicture(RoomForImages(size_, protocol_), cellPixels_, pixels_->GlyphSize(), display_.Rows);
  if (fitted != pixels_->Geometry()) PlacePicture(fitted);
  blinkHidden_ = BlinkHiddenAt(clock_.NowMicros());
  const TerminalPicture picture =
      ComposePicture(display_, {ScreenColumns, display_.Rows}, blinkHidden_, true);
  blinks_ = picture.Blinks;
  std::string out;
  pixels_->Render(picture, out);
  if (!out.empty()) Write(out);
}

// One write per frame, finished even when a signal cuts into it, but never
// after the terminal was given back. A terminal that takes no more ends the
// run: a broken pipe as SIGPIPE would, anything else as a hang-up.
void TerminalHost::Write(std::string_view bytes) const {
  while (!bytes.empty() && !TerminalRestored()) {
    const ssize_t n = write(out_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int signal = n < 0 && errno == EPIPE ? SIGPIPE : SIGHUP;
      RestoreTerminal();
      throw SignalReceived{signal};
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void TerminalHost::PollInput(std::vector<pc::InputEvent>& events, size_t keyRoom) {
  CheckSignals();
  ReadAvailable();
  RunTimers();
  events.insert(events.end(), resizes_.begin(), resizes_.end());
  resizes_.clear();
  pending_.HandOut(events, keyRoom);
}

uint64_t TerminalHost::NextWake(uint64_t nowMicros, uint64_t deadlineMicros) const {
  uint64_t wake = heldBack_ ? deadlineMicros : std::min(deadlineMicros, parser_.DeadlineMicros());
  if (blinks_)
    wake = std::min(wake, (nowMicros / BlinkHalfPeriodMicros + 1) * BlinkHalfPeriodMicros);
  return wake;
}

void TerminalHost::Sleep(uint64_t nowMicros, uint64_t wakeMicros) {
  int timeout = -1;
  if (wakeMicros != UINT64_MAX) {
    const uint64_t millis =
        (wakeMicros - nowMicros + 999) / 1000;  // rounded up: never wake early and spin
    timeout = static_cast<int>(std::min<uint64_t>(millis, INT_MAX));
  }
  // With no room left for what it would read, the terminal is not asked:
  // only a signal or the timeout wakes the host then.
  pollfd fds[2] = {{WakeFd(), POLLIN, 0}, {in_, POLLIN, 0}};
  if (poll(fds, pending_.Full() ? 1 : 2, timeout) <= 0) return;
  if (fds[0].revents & POLLIN) DrainWake();
  // A hang-up comes with POLLIN too, yet nothing more will arrive.
  if (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) {
    RestoreTerminal();
    throw SignalReceived{SIGHUP};
  }
}

void TerminalHost::WaitInput(uint64_t deadlineMicros, std::vector<pc::InputEvent>& events,
                             size_t keyRoom) {
  const size_t before = events.size();
  PollInput(events, keyRoom);
  for (;;) {
    const uint64_t now = clock_.NowMicros();
    if (events.size() > before || now >= deadlineMicros) return;
    Sleep(now, NextWake(now, deadlineMicros));
    PollInput(events, keyRoom);
  }
}

}  // namespace host
