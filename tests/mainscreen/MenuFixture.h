#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "mainscreen/InputCodes.h"
#include "mainscreen/MainScreenParts.h"
#include "mainscreen/MenuSpots.h"
#include "mainscreen/PullDowns.h"
#include "pc/Keys.h"
#include "support/TestPc.h"

// The main screen on a scripted PC. Input is scheduled 100 ms apart, so the
// program polls each mouse state at least once before the next arrives.
class MenuFixture : public ::testing::Test {
 protected:
  MenuFixture() { app.PrepareScreen(); }

  void Key(const pc::KeyInfo& key) { pc.Host.TypeKey(key, Next()); }
  void Alt(char letter) { Key(pc::AltLetter(letter)); }
  void Type(std::string_view text) {
    for (char c : text) Key(*pc::KeyForCharacter(c));
  }
  // Columns and rows are 1-based, as the program counts them.
  void MouseTo(int column, int row) { pc.Host.MoveMouseTo(column - 1, row - 1, Next()); }
  void Buttons(uint16_t buttons) { pc.Host.SetButtons(buttons, Next()); }
  void Click(int column, int row, uint16_t button = 1) {
    MouseTo(column, row);
    Buttons(button);
    Buttons(0);
  }

  InputCode RunMenu(InputCode menu) { return app.Main.MenuLoop(menu); }

  std::vector<uint8_t> Screen() {
    const uint8_t* video = pc.Services.Bios().RealPtr(0xB800, 0);
    return {video, video + 4000};
  }
  uint8_t AttrAt(int column, int row) {
    return pc.Services.Bios().MemB(0xB800, Offset(column, row) + 1);
  }
  std::string TextAt(int column, int row, int length) {
    std::string text;
    for (int i = 0; i < length; ++i)
      text += static_cast<char>(pc.Services.Bios().MemB(0xB800, Offset(column + i, row)));
    return text;
  }

  // The frames presented from index `from` on in which menu's title is lit.
  std::vector<host::Frame> FramesWithTitleLit(InputCode menu, std::size_t from = 0) const {
    std::vector<host::Frame> lit;
    const auto& frames = pc.Host.Frames();
    const MenuSpot& spot = MenuSpots[MenuNumber(menu)];
    for (std::size_t i = from; i < frames.size(); ++i)
      if (frames[i].Attr(spot.Column - 1, 0) == 0xD1) lit.push_back(frames[i]);
    return lit;
  }

  TestPc pc;
  MainScreenParts app{pc};

 private:
  static uint16_t Offset(int column, int row) {
    return static_cast<uint16_t>(((row - 1) * 80 + column - 1) * 2);
  }
  uint64_t Next() { return at_ += 100'000; }
  uint64_t at_ = 0;
};
