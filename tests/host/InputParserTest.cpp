#include "host/InputParser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using pc::InputEvent;

// Events as short text, so a failing case shows what came out:
// "P 48/4800/00" press (scan/BIOS word/shift flags), "R 48/00" release,
// "M 3,4" pointer cell, "B 1" buttons.
std::string Describe(const std::vector<InputEvent>& events) {
  std::string out;
  char buffer[32];
  for (const InputEvent& e : events) {
    switch (e.Type) {
      case InputEvent::Kind::KeyPress:
        std::snprintf(buffer, sizeof buffer, "P %02X/%04X/%02X", e.ScanCode, e.BiosKey,
                      e.ShiftFlags);
        break;
      case InputEvent::Kind::KeyRelease:
        std::snprintf(buffer, sizeof buffer, "R %02X/%02X", e.ScanCode, e.ShiftFlags);
        break;
      case InputEvent::Kind::MouseMove:
        std::snprintf(buffer, sizeof buffer, "M %d,%d", e.Column, e.Row);
        break;
      case InputEvent::Kind::MouseButtons:
        std::snprintf(buffer, sizeof buffer, "B %d", e.Buttons);
        break;
      case InputEvent::Kind::Resize:
        std::snprintf(buffer, sizeof buffer, "S %dx%d", e.Column, e.Row);
        break;
    }
    if (!out.empty()) out += ' ';
    out += buffer;
  }
  return out;
}

// Feeds the bytes in one read and lets the escape timeout pass.
std::string Decode(std::string_view bytes, bool releases = false) {
  host::InputParser parser;
  parser.SetReleasesReported(releases);
  std::vector<InputEvent> events;
  parser.Feed(bytes, 1000, events);
  parser.Expire(1000 + host::InputParser::EscapeTimeoutMicros, events);
  return Describe(events);
}

struct KeyCase {
  const char* Bytes;
  const char* Events;
};

TEST(InputParser, DecodesEveryKeyEncoding) {
  const KeyCase cases[] = {
      // typed characters
      {"a", "P 1E/1E61/00"},
      {"A", "P 1E/1E41/02"},
      {"1", "P 02/0231/00"},
      {"!", "P 02/0221/02"},
      {" ", "P 39/3920/00"},
      {"~", "P 29/297E/02"},
      {"\xc3\xa9", "P 00/0082/00"},      // é is CP437 82h
      {"\xe2\x96\x91", "P 00/00B0/00"},  // ░
      {"\xe2\x82\xac", ""},              // € has no CP437 character
      {"\xff", ""},                      // not UTF-8
      // Enter, Backspace, Tab, control codes
      {"\r", "P 1C/1C0D/00"},
      {"\n", "P 1C/1C0D/00"},
      {"\x7f", "P 0E/0E08/00"},
      {"\x08", "P 0E/0E08/00"},
      {"\t", "P 0F/0F09/00"},
      {"\x01", "P 1E/1E01/04"},  // Ctrl+A
      {"\x1a", "P 2C/2C1A/04"},  // Ctrl+Z
      {"\x1b", "P 01/011B/00"},  // Esc alone, after the timeout
      // Alt as an ESC prefix
      {"\x1bx", "P 2D/2D00/08"},
      {"\x1bX", "P 2D/2D00/0A"},
      {"\x1b"
       "1",
       "P 02/7800/08"},
      {"\x1b\x7f", "P 0E/0E00/08"},
      {"\x1b\x1b", "P 01/011B/00 P 01/011B/00"},
      // cursor keys: CSI, SS3, with xterm modifiers, rxvt
      {"\x1b[A", "P 48/4800/00"},
      {"\x1b[B", "P 50/5000/00"},
      {"\x1b[C", "P 4D/4D00/00"},
      {"\x1b[D", "P 4B/4B00/00"},
      {"\x1bOA", "P 48/4800/00"},
      {"\x1bOD", "P 4B/4B00/00"},
      {"\x1b[1;5A", "P 48/8D00/04"},
      {"\x1b[1;5D", "P 4B/7300/04"},
      {"\x1b[1;3B", "P 50/A000/08"},
      {"\x1b[1;2C", "P 4D/4D00/02"},
      {"\x1b[a", "P 48/4800/02"},  // rxvt Shift+Up
      {"\x1bOd", "P 4B/7300/04"},  // rxvt Ctrl+Left
      // Home, End, PgUp, PgDn, Insert, Delete
      {"\x1b[H", "P 47/4700/00"},
      {"\x1b[F", "P 4F/4F00/00"},
      {"\x1bOH", "P 47/4700/00"},
      {"\x1bOF", "P 4F/4F00/00"},
      {"\x1b[1~", "P 47/4700/00"},
      {"\x1b[7~", "P 47/4700/00"},
      {"\x1b[4~", "P 4F/4F00/00"},
      {"\x1b[8~", "P 4F/4F00/00"},
      {"\x1b[5~", "P 49/4900/00"},
      {"\x1b[6~", "P 51/5100/00"},
      {"\x1b[2~", "P 52/5200/00"},
      {"\x1b[3~", "P 53/5300/00"},
      {"\x1b[5;5~", "P 49/8400/04"},
      {"\x1b[6^", "P 51/7600/04"},  // rxvt Ctrl+PgDn
      {"\x1b[3$", "P 53/5300/02"},  // rxvt Shift+Delete
      {"\x1b[Z", "P 0F/0F00/02"},   // Shift+Tab
      // function keys
      {"\x1bOP", "P 3B/3B00/00"},
      {"\x1bOS", "P 3E/3E00/00"},
      {"\x1b[11~", "P 3B/3B00/00"},
      {"\x1b[12~", "P 3C/3C00/00"},
      {"\x1b[15~", "P 3F/3F00/00"},
      {"\x1b[17~", "P 40/4000/00"},
      {"\x1b[21~", "P 44/4400/00"},
      {"\x1b[24~", "P 58/8600/00"},
      {"\x1b[[A", "P 3B/3B00/00"},  // Linux console F1
      {"\x1b[[E", "P 3F/3F00/00"},
      {"\x1b[1;2P", "P 3B/5400/02"},
      {"\x1bO5P", "P 3B/5E00/04"},  // old xterm Ctrl+F1
      {"\x1b[1;3P", "P 3B/6800/08"},
      {"\x1b[27;5;13~", "P 1C/1C0A/04"},  // modifyOtherKeys Ctrl+Enter
      // sequences that are no key are swallowed whole
      {"\x1b[E", ""},
      {"\x1b[?62;22c", ""},
      {"\x1b[99~x", "P 2D/2D78/00"},
      {"\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26", ""},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(Decode(c.Bytes), c.Events)
        << "bytes: " << testing::PrintToString(std::string(c.Bytes));
  }
  EXPECT_EQ(Decode(std::string_view("\0", 1)), "P 03/0300/04");  // Ctrl+2
}

TEST(InputParser, EscapeWaitsForTheRestOfItsSequence) {
  host::InputParser parser;
  std::vector<InputEvent> events;
  const uint64_t timeout = host::InputParser::EscapeTimeoutMicros;

  // ESC [ A split across two reads is one Up arrow.
  parser.Feed("\x1b", 0, events);
  EXPECT_EQ(parser.DeadlineMicros(), timeout);
  parser.Expire(timeout - 1, events);
  parser.Feed("[A", timeout - 1, events);
  EXPECT_EQ(Describe(events), "P 48/4800/00");
  EXPECT_EQ(parser.DeadlineMicros(), UINT64_MAX);

  // A lone ESC is Esc once its time is up, and not before.
  events.clear();
  parser.Feed("\x1b", 100'000, events);
  parser.Expire(100'000 + timeout - 1, events);
  EXPECT_EQ(Describe(events), "");
  parser.Expire(100'000 + timeout, events);
  EXPECT_EQ(Describe(events), "P 01/011B/00");

  // Esc, then a letter typed later, is Esc and the letter, not Alt+letter.
  events.clear();
  parser.Feed("\x1b", 200'000, events);
  parser.Feed("x", 200'000 + timeout, events);
  EXPECT_EQ(Describe(events), "P 01/011B/00 P 2D/2D78/00");

  // ESC [ with nothing after it in time is Alt+[.
  events.clear();
  parser.Feed("\x1b[", 300'000, events);
  parser.Expire(300'000 + timeout, events);
  EXPECT_EQ(Describe(events), "P 1A/1A00/08");

  // A UTF-8 character split across reads.
  events.clear();
  parser.Feed("\xc3", 400'000, events);
  parser.Feed("\xa9", 400'001, events);
  EXPECT_EQ(Describe(events), "P 00/0082/00");

  // A sequence trickling in keeps the deadline of its first byte: the
  // bytes are settled once that byte's time is up.
  events.clear();
  parser.Feed("\x1b[", 500'000, events);
  parser.Feed("1", 500'000 + timeout / 2, events);
  EXPECT_EQ(parser.DeadlineMicros(), 500'000 + timeout);
  parser.Expire(500'000 + timeout, events);
  EXPECT_EQ(Describe(events), "P 1A/1A00/08 P 02/0231/00");
  EXPECT_EQ(parser.DeadlineMicros(), UINT64_MAX);
}

TEST(InputParser, TracksTheMouse) {
  host::InputParser parser;
  std::vector<InputEvent> events;
  const auto feed = [&](std::string_view bytes) {
    events.clear();
    parser.Feed(bytes, 0, events);
    return Describe(events);
  };
  EXPECT_EQ(feed("\x1b[<35;10;5M"), "M 9,4");                     // motion, no button
  EXPECT_EQ(feed("\x1b[<35;10;5M"), "");                          // same cell: nothing new
  EXPECT_EQ(feed("\x1b[<0;10;5M"), "B 1");                        // left press
  EXPECT_EQ(feed("\x1b[<32;12;6M"), "M 11,5");                    // drag
  EXPECT_EQ(feed("\x1b[<2;12;6M"), "B 3");                        // right as well
  EXPECT_EQ(feed("\x1b[<0;12;6m"), "B 2");                        // left let go
  EXPECT_EQ(feed("\x1b[<2;13;6m"), "M 12,5 B 0");                 // right let go elsewhere
  EXPECT_EQ(feed("\x1b[<1;13;6M\x1b[<1;13;6m"), "B 4 B 0");       // middle click
  EXPECT_EQ(feed("\x1b[<64;13;6M"), "P 48/4800/00");              // wheel up: Up arrow
  EXPECT_EQ(feed("\x1b[<65;1;1M"), "M 0,0 P 50/5000/00");         // wheel down: Down arrow
  EXPECT_EQ(feed("\x1b[<0;1;1M\x1b[<35;2;1M"), "B 1 M 1,0 B 0");  // a release never reported
  EXPECT_EQ(feed("\x1b[M !!\x1b[M#!!"), "M 0,0 B 1 B 0");         // X10: press, release
  EXPECT_EQ(feed("\x1b[<0;5"), "");                               // cut short: waits
  EXPECT_EQ(feed(";5M"), "M 4,4 B 1");

  parser.SetReleasesReported(true);
  EXPECT_EQ(feed("\x1b[<64;5;5M"), "P 48/4800/00 R 48/00");  // the wheel has no release of its own
}

// A screen centred in a larger terminal: cells count from its corner, and
// the border around it counts as its nearest edge.
TEST(InputParser, CountsTheMouseFromTheScreensOrigin) {
  host::InputParser parser;
  parser.SetScreenOrigin(10, 3);
  std::vector<InputEvent> events;
  parser.Feed("\x1b[<35;11;4M", 0, events);
  EXPECT_EQ(Describe(events), "M 0,0");
  events.clear();
  parser.Feed("\x1b[<35;30;20M\x1b[<35;2;1M", 0, events);
  EXPECT_EQ(Describe(events), "M 19,16 M 0,0");
}

TEST(InputParser, ReadsTheKittyKeyboardProtocol) {
  const KeyCase cases[] = {
      {"\x1b[97u", "P 1E/1E61/00"},
      {"\x1b[97;1:2u", "P 1E/1E61/00"},   // repeat
      {"\x1b[97;1:3u", "R 1E/00"},        // release
      {"\x1b[97:65;2u", "P 1E/1E41/02"},  // Shift+A with its shifted key
      {"\x1b[97;2u", "P 1E/1E41/02"},     // ... and without
      {"\x1b[49:33;2u", "P 02/0221/02"},  // Shift+1 is !
      {"\x1b[113::97u", "P 1E/1E71/00"},  // AZERTY: the key of US 'a' types q
      {"\x1b[97;5u", "P 1E/1E01/04"},     // Ctrl+A
      {"\x1b[97;3u", "P 1E/1E00/08"},     // Alt+A
      {"\x1b[27u", "P 01/011B/00"},
      {"\x1b[27;1:3u", "R 01/00"},
      {"\x1b[13u", "P 1C/1C0D/00"},
      {"\x1b[127u", "P 0E/0E08/00"},
      {"\x1b[9;2u", "P 0F/0F00/02"},
      {"\x1b[1;1:3A", "R 48/00"},         // release of Up
      {"\x1b[5;1:2~", "P 49/4900/00"},    // repeat of PgUp
      {"\x1b[57441;2u", "P 2A/0000/02"},  // Left Shift itself
      {"\x1b[57441;1:3u", "R 2A/00"},
      {"\x1b[57442;5u", "P 1D/0000/04"},    // Ctrl
      {"\x1b[57417u", "P 4B/4B00/00"},      // keypad Left
      {"\x1b[57399;129u", "P 0B/0B30/20"},  // keypad 0 with Num Lock
      {"\x1b[?15u", ""},                    // the answer to the query
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(Decode(c.Bytes, true), c.Events)
        << "bytes: " << testing::PrintToString(std::string(c.Bytes));
  }
  // Pasted text carries no releases: they are made up at once.
  EXPECT_EQ(Decode("ab", true), "P 1E/1E61/00 R 1E/00 P 30/3062/00 R 30/00");

  host::InputParser parser;
  std::vector<InputEvent> events;
  parser.Feed("\x1b[?0u\x1b[?62;c", 0, events);
  EXPECT_TRUE(parser.KeyboardProtocolAnswered());
  EXPECT_TRUE(parser.DeviceAttributesAnswered());
  EXPECT_TRUE(events.empty());
}

}  // namespace

// The graphics answers come as keys never do, whole or cut anywhere, and
// leave nothing but what they say; a key around them stays a key.
TEST(InputParser, SwallowsTheGraphicsAnswers) {
  const std::string answers = "a\x1b_Gi=31;OK\x1b\\\x1b[6;16;9t\x1b[4;400;720t\x1b[?64;4;22cb";
  for (std::size_t cut = 0; cut <= answers.size(); ++cut) {
    host::InputParser parser;
    std::vector<InputEvent> events;
    parser.Feed(answers.substr(0, cut), 0, events);
    parser.Feed(answers.substr(cut), 1000, events);
    parser.Expire(1000 + host::InputParser::EscapeTimeoutMicros, events);
    EXPECT_EQ(Describe(events), "P 1E/1E61/00 P 30/3062/00") << "cut at " << cut;
    EXPECT_TRUE(parser.KittyGraphicsAnswered());
    EXPECT_TRUE(parser.SixelOffered());
    EXPECT_EQ(parser.CellPixelWidth(), 9);
    EXPECT_EQ(parser.CellPixelHeight(), 16);
    EXPECT_EQ(parser.AreaPixelWidth(), 720);
  }
  // A kitty error and attributes without 4 offer neither.
  host::InputParser parser;
  std::vector<InputEvent> events;
  parser.Feed("\x1b_Gi=31;ENOENT:no\x1b\\\x1b[?62;22;44c", 0, events);
  EXPECT_FALSE(parser.KittyGraphicsAnswered());
  EXPECT_FALSE(parser.SixelOffered());
  EXPECT_TRUE(events.empty());
  // Alt with '_' is no answer, nor is what follows it.
  EXPECT_EQ(Decode("\x1b_x"), Decode("\x1b_") + " " + Decode("x"));
  EXPECT_EQ(Decode("\x1b_Gx"), Decode("\x1b_") + " " + Decode("G") + " " + Decode("x"));
}
