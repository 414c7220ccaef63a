#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "app/ViewerApp.h"
#include "pc/Heap.h"
#include "pc/Keys.h"
#include "recognize/SauceRecord.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

namespace {

// A folder of numbered pieces, each a line of colour with its SAUCE record,
// run through the whole program: the list, then a view of the first piece.
struct LargeFolder : testing::Test {
  ScratchFolder folder{ScratchFolder::Entered};

  void MakePieces(int count) {
    for (int n = 1; n <= count; ++n) {
      char name[24], title[24];
      std::snprintf(name, sizeof name, "P%05d.ANS", n);
      std::snprintf(title, sizeof title, "Piece %d", n);
      folder.Write(name, std::string("\x1b[1;33m") + title + "\r\n\x1a" +
                             SauceRecord(title, "Tessera developers"));
    }
  }
  // Lists the folder, opens the first piece, leaves the view and the
  // program; the frames of the list and of the view.
  void ListAndOpen(TestPc& pc, host::Frame& list, host::Frame& view) {
    uint64_t at = 0;
    const auto key = [&](const pc::KeyInfo& info) { pc.Host.TypeKey(info, at += 100'000); };
    key(pc::KeyDown);
    key(pc::KeyEnter);
    const uint64_t viewing = at + 100'000;
    key(pc::KeyEsc);
    key(pc::AltLetter('X'));
    key(pc::KeyEnter);
    key(pc::KeyEsc);
    {
      ViewerApp app(pc.Machine, {});
      app.Run({});
    }
    for (const host::Frame& frame : pc.Host.Frames()) {
      if (frame.AtMicros < 100'000) list = frame;
      if (frame.AtMicros < viewing) view = frame;
    }
  }
};

TEST_F(LargeFolder, TwentyThousandPiecesWithSauceListAndOpen) {
  MakePieces(20'000);
  TestPc pc;
  host::Frame list, view;
  ListAndOpen(pc, list, view);
  EXPECT_EQ(list.RowText(15).substr(4, 12), "P00001   ANS");
  EXPECT_EQ(list.RowText(15).substr(24, 7), "Piece 1");
  EXPECT_EQ(view.RowText(0).substr(0, 7), "Piece 1");
  EXPECT_EQ(view.Attr(0, 0), 0x0E);
}

// A heap that cannot hold the whole list (the host refused memory) lists the
// pieces that fit, and a piece still opens.
TEST_F(LargeFolder, AListTheHeapCannotHoldShowsWhatFits) {
  MakePieces(3'000);
  TestPc pc;
  pc.Machine.heap().SetLimit(pc.Machine.heap().Used() + 600 * 1024);
  host::Frame list, view;
  ListAndOpen(pc, list, view);
  EXPECT_EQ(list.RowText(15).substr(4, 12), "P00001   ANS");
  EXPECT_EQ(view.RowText(0).substr(0, 7), "Piece 1");
}

}  // namespace
