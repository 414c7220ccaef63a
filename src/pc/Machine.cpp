#include "pc/Machine.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <new>
#include <stdexcept>
#include <vector>

#include "pc/BiosDataArea.h"
#include "pc/CodePageSwitch.h"
#include "pc/Dos.h"
#include "pc/Heap.h"
#include "pc/KeyboardController.h"
#include "pc/Keys.h"
#include "pc/Mouse.h"
#include "pc/MouseQueue.h"
#include "pc/Retrace.h"
#include "pc/ScreenSnapshot.h"
#include "pc/VideoBios.h"

namespace pc {

namespace {

std::vector<Machine*>& LiveMachines() {
  static std::vector<Machine*> machines;
  return machines;
}

// Room past 1 MiB for a segment:offset that reaches beyond it, as FFFF:FFFF does.
constexpr uint32_t AddressableSize = Machine::MemorySize + 0x10000;
// Presents while the program draws without pause.
constexpr uint64_t FrameIntervalMicros = 1000000 / 120;
// Input is fetched from the host at most this often while the program polls.
constexpr uint64_t PumpIntervalMicros = 1000;

// The PC's memory in pages fresh from the host: they read as zero, as the
// memory of a PC just switched on does here, and take no room until
// written. The program touches a few dozen kilobytes of its megabyte (the
// vectors, the BIOS data area, a text page or two), so filling the whole of
// it with zeros would hold a megabyte resident for nothing.
class ZeroedMemory {
 public:
  explicit ZeroedMemory(std::size_t size)
      : size_(size),
        bytes_(static_cast<uint8_t*>(
            mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))) {
    if (bytes_ == MAP_FAILED) throw std::bad_alloc();
  }
  ~ZeroedMemory() { munmap(bytes_, size_); }
  ZeroedMemory(const ZeroedMemory&) = delete;
  ZeroedMemory& operator=(const ZeroedMemory&) = delete;

  uint8_t* data() const { return bytes_; }

 private:
  std::size_t size_;
  uint8_t* bytes_;
};

enum PollKind : size_t { PollKeyWaiting, PollMouse, PollPort60, PollKinds };
constexpr uint64_t NeverPolled = UINT64_MAX;

}  // namespace

struct Machine::State {
  State(Host& h, Clock& c)
      : host(h),
        clock(c),
        memory(AddressableSize),
        bda(memory.data()),
        video(memory.data()),
        keyboard(bda) {}

  Host& host;
  Clock& clock;
  ZeroedMemory memory;
  BiosDataArea bda;
  VideoBios video;
  KeyboardController keyboard;
  Mouse mouse;
  Dos dos;
  Heap heap;
  uint8_t port61 = 0;

  // Idle tracking: every action other than a poll moves the epoch on. A poll
  // that finds the epoch where the two previous polls of its kind left it has
  // seen the program do nothing for a whole round of its loop; one earlier
  // poll is not enough, as a loop may poll the same device twice a round.
  uint64_t epoch = 0;
  std::array<uint64_t, PollKinds> pollEpochs{NeverPolled, NeverPolled, NeverPolled};
  std::array<uint64_t, PollKinds> earlierPollEpochs{NeverPolled, NeverPolled, NeverPolled};
  bool pumped = false;
  uint64_t lastPumpMicros = 0;
  std::vector<InputEvent> events;
  uint64_t bursts = 0;  // the dispatches of input from the host
  bool escInLastBurst = false;
  MouseQueue mouseWaiting;

  // The last frame the host got, and the screen as the previous poll saw it.
  ScreenSnapshot shown;
  ScreenSnapshot seen;
  uint64_t lastPresentMicros = 0;
  bool presentedAny = false;

  // The last read of the video status port.
  bool retraceRead = false;
  bool lastRetrace = false;
  uint64_t retraceEpoch = 0;

  int Rows() const { return video.Rows(); }

  Display CurrentDisplay() const {
    Display d;
    d.Rows = static_cast<uint8_t>(video.Rows());
    d.Monochrome = bda.Monochrome();
    d.BlinkEnabled = bda.BlinkEnabled();
    d.Colours = video.TextColours();
    d.Characters = video.Characters();
    d.Glyphs = video.Generator().Shown();
    d.NineDotColumns = video.Generator().NineDotColumns();
    d.LineGraphics = video.Generator().LineGraphics();
    d.Cells = video.VisibleCells();
    d.CursorVisible = video.CursorVisible();
    d.CursorRow = bda.CursorRow(bda.Page());
    d.CursorColumn = bda.CursorColumn(bda.Page());
    d.PointerVisible = mouse.PointerVisible();
    d.PointerRow = static_cast<uint8_t>(std::min(mouse.Y() / Mouse::CellPixels, video.Rows() - 1));
    d.PointerColumn = static_cast<uint8_t>(mouse.X() / Mouse::CellPixels);
    return d;
  }

  bool DisplayChanged() const { return !shown.Matches(CurrentDisplay()); }

  void PresentNow() {
    const Display d = CurrentDisplay();
    shown.Take(d);
    lastPresentMicros = clock.NowMicros();
    presentedAny = true;
    host.Present(d);
  }

  void PresentIfChanged() {
    if (DisplayChanged()) PresentNow();
  }

  // Keys and mouse events wait until the program has taken the ones before;
  // what the PC is handed is news to the program's loop.
  void FeedInput() {
    const bool keys = keyboard.HandOnWaitingKeys();
    const bool mouseFed = mouseWaiting.FeedDriver(mouse, Rows(), VideoBios::Columns);
    if (keys || mouseFed) ++epoch;
  }

  void Dispatch() {
    if (events.empty()) return;
    ++epoch;  // the program has something new to react to
    ++bursts;
    escInLastBurst = false;
    for (const InputEvent& e : events) {
      if (e.Type == InputEvent::Kind::KeyPress && e.ScanCode == scan::Esc) escInLastBurst = true;
      switch (e.Type) {
        case InputEvent::Kind::KeyPress:
        case InputEvent::Kind::KeyRelease: keyboard.Receive(e, host.ReportsReleases()); break;
        case InputEvent::Kind::MouseMove:
        case InputEvent::Kind::MouseButtons: mouseWaiting.Receive(e); break;
        case InputEvent::Kind::Resize:
          shown.Forget();  // the host draws everything anew at the next frame
          break;
      }
    }
    events.clear();
    FeedInput();
  }

  void Pump() {
    pumped = true;
    lastPumpMicros = clock.NowMicros();
    host.PollInput(events, keyboard.Room());
    Dispatch();
  }

  void PumpIfDue() {
    if (!pumped || clock.NowMicros() - lastPumpMicros >= PumpIntervalMicros) Pump();
  }

  // The look of DOS's long work: the host is heard, so a signal or Ctrl-C
  // ends the run from inside it; an Esc just pressed asks it to stop, and
  // stays in the keyboard for the program.
  bool LookDuringLongWork() {
    ++epoch;
    const uint64_t before = bursts;
    PumpIfDue();
    return bursts != before && escInLastBurst;
  }

  void WaitForInput() {
    PresentIfChanged();
    host.WaitInput(UINT64_MAX, events, keyboard.Room());
    pumped = true;
    lastPumpMicros = clock.NowMicros();
    Dispatch();
  }

  // Every input poll of the program comes here first. A poll after a whole
  // round of the program's loop in which nothing happened (drawing included)
  // blocks on the host until input arrives.
  void OnPoll(PollKind kind, bool pollWouldChangeState) {
    PumpIfDue();
    const Display d = CurrentDisplay();
    if (!seen.Matches(d)) {
      seen.Take(d);
      ++epoch;  // drawn into video memory since the previous poll
    }
    const bool quiet =
        pollEpochs[kind] == epoch && earlierPollEpochs[kind] == epoch && !pollWouldChangeState;
    if (quiet) {
      // What arrives is news to every kind of poll, this one included: the
      // program may look at the keyboard only after polling the mouse again.
      WaitForInput();
      return;
    }
    if (clock.NowMicros() - lastPresentMicros >= FrameIntervalMicros) {
      PresentIfChanged();
    }
    earlierPollEpochs[kind] = pollEpochs[kind];
    pollEpochs[kind] = epoch;
  }

  uint8_t ReadVideoStatus() {
    bool inRetrace = retrace::InRetrace(clock.NowMicros());
    if (retraceRead && retraceEpoch == epoch && inRetrace == lastRetrace) {
      // Spinning on the bit: sleep to the edge the program waits for. A
      // retrace about to begin is the moment to show what was drawn. Until
      // a first frame was shown nobody has seen the display's pace, and a
      // wait would only hold back what is drawn after it: the PC's time
      // moves on to the edge at once.
      const bool firstFrame = !presentedAny;
      if (!inRetrace) PresentIfChanged();
      const uint64_t edge = retrace::NextEdge(clock.NowMicros());
      if (firstFrame) clock.SkipTo(edge);
      else clock.SleepUntil(edge);
      inRetrace = !inRetrace;
    }
    ++epoch;
    retraceEpoch = epoch;
    retraceRead = true;
    lastRetrace = inRetrace;
    return inRetrace ? 0x09 : 0x00;  // vertical retrace, display disabled
  }

  void Reset() {
    keyboard.Buffer().Reset();
    video.SetMode(3);
    mouse.Reset(Rows(), VideoBios::Columns);
  }
};

Machine::Machine(Host& host, Clock& clock) : state_(std::make_unique<State>(host, clock)) {
  state_->Reset();
  state_->dos.SetLongWorkLook([state = state_.get()] { return state->LookDuringLongWork(); });
  LiveMachines().push_back(this);
}

Machine::~Machine() {
  auto& machines = LiveMachines();
  machines.erase(std::remove(machines.begin(), machines.end(), this), machines.end());
}

Machine& Machine::Current() {
  auto& machines = LiveMachines();
  if (machines.empty()) throw std::logic_error("no virtual PC is running");
  return *machines.back();
}

void Machine::Intr(uint8_t vector, Registers& regs) {
  State& s = *state_;
  switch (vector) {
    case 0x10:
      if (s.video.Interrupt(regs)) ++s.epoch;
      break;
    case 0x21:
      if (regs.AH() == 0x66 && SwitchCodePage(s.video, regs)) ++s.epoch;
      break;
    case 0x16:
      s.keyboard.UseBios();
      s.FeedInput();
      if (regs.AH() == 0x00) {
        ++s.epoch;
        std::optional<uint16_t> key = s.keyboard.Buffer().Pop();
        // A program that waits here for a key is not watching the mouse: a
        // click meanwhile must not reach whatever reads the mouse next.
        const bool waited = !key;
        if (!key) {
          s.Pump();
          key = s.keyboard.Buffer().Pop();
        }
        while (!key) {
          s.WaitForInput();
          key = s.keyboard.Buffer().Pop();
        }
        if (waited) s.mouseWaiting.Drain(s.mouse, s.Rows(), VideoBios::Columns);
        s.keyboard.KeyTaken();
        s.FeedInput();
        regs.AX = *key;
      } else if (regs.AH() == 0x01) {
        // A key already waiting is no reason to wait for input.
        s.OnPoll(PollKeyWaiting, s.keyboard.Buffer().Peek().has_value());
        if (std::optional<uint16_t> key = s.keyboard.Buffer().Peek()) {
          regs.AX = *key;
          regs.Flags &= ~Registers::ZeroFlag;
        } else {
          regs.Flags |= Registers::ZeroFlag;
        }
      }
      break;
    case 0x33: {
      const bool read = regs.AX == 0x0003;
      if (read) s.OnPoll(PollMouse, s.mouseWaiting.Waiting());
      if (s.mouse.Interrupt(regs, s.Rows(), VideoBios::Columns)) ++s.epoch;
      if (read) {
        s.mouseWaiting.Read();
        s.FeedInput();
      }
      break;
    }
    default: break;
  }
}

uint8_t Machine::In(uint16_t port) {
  State& s = *state_;
  switch (port) {
    case 0x60: {
      s.keyboard.UsePort();
      s.FeedInput();
      s.OnPoll(PollPort60, s.keyboard.HasQueued());
      const uint8_t data = s.keyboard.ReadData();
      s.FeedInput();
      return data;
    }
    case 0x61: return s.port61;
    case 0x3DA: s.video.Generator().ResetAttributeFlipFlop(); return s.ReadVideoStatus();
    default: return 0xFF;  // nothing answers
  }
}

void Machine::Out(uint16_t port, uint8_t value) {
  // Port 61h keeps what is written (the keyboard acknowledge pulse is
  // accepted); the end of interrupt at port 20h has nothing to end here.
  State& s = *state_;
  switch (port) {
    case 0x61: s.port61 = value; break;
    case 0x3C0:
    case 0x3C4:
    case 0x3C5:
      s.video.Generator().WritePort(port, value);
      ++s.epoch;
      break;
    default: break;
  }
}

uint8_t* Machine::Linear(uint32_t address) {
  if (address >= AddressableSize) address &= MemorySize - 1;
  return state_->memory.data() + address;
}

void Machine::Delay(uint64_t micros) {
  State& s = *state_;
  const uint64_t now = s.clock.NowMicros();
  if (micros >= FrameIntervalMicros || now - s.lastPresentMicros >= FrameIntervalMicros)
    s.PresentIfChanged();
  if (micros == 0) return;
  ++s.epoch;
  // The keyboard goes on receiving while the program waits: a key held
  // through a slow paint then comes as the repeats it is, not as one burst.
  s.PumpIfDue();
  s.clock.SleepUntil(now + micros);
}

void Machine::WriteStandardOutput(std::string_view text) { state_->host.WriteStandardOutput(text); }
Dos& Machine::dos() { return state_->dos; }
Heap& Machine::heap() { return state_->heap; }
Clock& Machine::clock() { return state_->clock; }
Host& Machine::host() { return state_->host; }
void Machine::Present() { state_->PresentNow(); }
// Long work that never polls (a conversion of a gigabyte, a listing of
// thousands of files) still hears the host: a signal ends the run at once,
// and keys wait in order for the program.
void Machine::NoteActivity() {
  ++state_->epoch;
  state_->PumpIfDue();
}

}  // namespace pc
