#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "platform/ScreenServices.h"
#include "recognize/Recognizer.h"

// A framed window over whatever the screen shows, with what is known of one
// file or folder, scrolled with the arrow and page keys until Esc, when the
// screen underneath comes back as it was. It reads the keys through the
// BIOS, so it works over the main screen and over the view alike; a read may
// let SignalReceived through.
class InfoWindow {
 public:
  InfoWindow(Platform& platform, ScreenServices& screen)
      : console_(platform.Console()), dos_(platform.Dos()), screen_(screen), recognizer_(dos_) {}
  InfoWindow(const InfoWindow&) = delete;
  InfoWindow& operator=(const InfoWindow&) = delete;

  void Show(std::string_view path, bool isFolder);
  // Whether it names the binary formats of art: see Recognizer.
  void RecognizeBinaryArt(bool on) { recognizer_.RecognizeBinaryArt(on); }

  static constexpr uint8_t TextRows = 19;
  static constexpr uint8_t TextWidth = 68;

 private:
  void Draw(const std::vector<std::string>& lines, std::size_t first);
  void PutText(uint8_t column, uint8_t row, std::string_view text, uint8_t attr);

  crt::Console& console_;
  dos::Runtime& dos_;
  ScreenServices& screen_;
  Recognizer recognizer_;
};
