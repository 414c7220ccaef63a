#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <termios.h>

#include "host/ColourDepth.h"
#include "host/GraphicsProtocol.h"
#include "host/InputParser.h"
#include "host/Multiplexer.h"
#include "host/PendingInput.h"
#include "host/PixelScreen.h"
#include "host/ScreenRenderer.h"
#include "pc/Clock.h"
#include "pc/Host.h"

namespace host {

// Thrown out of the host's calls when Ctrl-C or Ctrl-Break is pressed.
struct BreakPressed {};

// The PC's screen and keyboard on this process's terminal: raw mode, the
// alternate screen, mouse tracking and, where the terminal offers it, the
// kitty keyboard protocol for real key releases. Waiting for input blocks in
// poll() until bytes, a signal, the escape timeout, the blink timer or the
// deadline; it never spins. What the PC has no room for waits here, parsed,
// so that Ctrl-C behind a paste still ends the run at once; past the bound
// of that the terminal holds the rest.
class TerminalHost final : public pc::Host {
 public:
  // Graphics are asked of the terminal, and wrapped for the multiplexer it passes through.
  TerminalHost(int inFd, int outFd, pc::Clock& clock, ColourDepth depth,
               GraphicsRequest graphics = GraphicsRequest::Off,
               Multiplexer passThrough = Multiplexer::None);
  ~TerminalHost() override;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  // Takes over the terminal; throws std::runtime_error when it cannot.
  void Enter();
  // Gives it back as it was; harmless when already done.
  void Leave();
  // How the screen is shown, once entered.
  GraphicsProtocol Graphics() const { return pixels_ ? protocol_ : GraphicsProtocol::None; }
  // What the program wrote to standard output, in CP437.
  const std::string& StandardOutput() const { return standardOutput_; }

  void Present(const pc::Display& display) override;
  void PollInput(std::vector<pc::InputEvent>& events, size_t keyRoom) override;
  void WaitInput(uint64_t deadlineMicros, std::vector<pc::InputEvent>& events,
                 size_t keyRoom) override;
  bool ReportsReleases() const override { return keyboardProtocol_; }
  void WriteStandardOutput(std::string_view text) override { standardOutput_.append(text); }

 private:
  void AskKeyboardProtocol();
  void StartGraphics();
  PixelSize CellPixels() const;
  void PlacePicture(const PixelGeometry& geometry);
  void DrawPixels();
  void EnableKeyboardProtocol();
  void CheckSignals();
  void Resume();
  void NoteResize();
  void Accept(std::vector<pc::InputEvent>& parsed);
  void ReadAvailable();
  void RunTimers();
  void Draw();
  bool TooSmall() const;
  void AskToGrow();
  void QueueResize();
  std::string CurrentLeaveSequence() const;
  void Write(std::string_view bytes) const;
  uint64_t NextWake(uint64_t nowMicros, uint64_t deadlineMicros) const;
  // Blocks until the terminal or a signal has something, or the timeout.
  void Sleep(uint64_t nowMicros, uint64_t wakeMicros);

  int in_, out_;
  pc::Clock& clock_;
  ScreenRenderer renderer_;
  GraphicsRequest graphicsRequest_;
  Multiplexer passThrough_;
  GraphicsProtocol protocol_ = GraphicsProtocol::None;
  std::optional<PixelScreen> pixels_;  // while the screen is shown as pixels
  PixelSize cellPixels_;               // as the terminal last said
  InputParser parser_;
  termios saved_{}, raw_{};
  bool entered_ = false;
  bool keyboardProtocol_ = false;
  TerminalSize size_;
  int resizeAskedFor_ = 0;                  // the rows last asked of a too small terminal
  std::optional<TerminalSize> sizeBefore_;  // the window's size before it was asked to grow

  // The last frame, kept to redraw it for the blink and after a resize.
  pc::Display display_;
  std::vector<uint8_t> cells_;
  bool blinks_ = false;
  bool blinkHidden_ = false;

  std::vector<pc::InputEvent> resizes_;  // noted, not yet handed out
  // Read and parsed, Ctrl-C already acted on, not yet taken by the PC.
  PendingInput pending_;
  std::vector<pc::InputEvent> parsed_;  // one read's events, before they join pending_
  uint64_t lastReadMicros_ = 0;         // when bytes last came
  bool heldBack_ = false;               // reading stopped at the bound, not for want of bytes
  std::string standardOutput_;
};

}  // namespace host
