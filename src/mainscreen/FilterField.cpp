#include "mainscreen/MainScreen.h"

// The field is the filter's note on the list panel's top row: the text
// follows "Find: " from column 10, and the cursor stands after it.
namespace {
constexpr uint8_t FieldRow = 14;
constexpr uint8_t TextColumn = 10;
constexpr std::size_t MaxLength = 34;
constexpr char Backspace = 8, Enter = 13, Escape = 27;
}  // namespace

void MainScreen::EditFilter() {
  std::string text = filter_;
  editingFilter_ = true;
  browser_.SetFilter(text);
  screen_.RestoreCursor();

  for (;;) {
    console_.GotoXY(static_cast<uint8_t>(TextColumn + text.size()), FieldRow);
    const char key = console_.ReadKey();
    if (key == 0) {
      console_.ReadKey();  // an extended key means nothing here
      continue;
    }
    if (key == Enter) break;
    if (key == Escape) {
      text.clear();
      break;
    }
    if (key == Backspace) {
      if (text.empty()) continue;
      text.pop_back();
    } else if (static_cast<unsigned char>(key) >= ' ' && text.size() < MaxLength) {
      text += key;
    } else {
      continue;
    }
    browser_.SetFilter(text);
  }

  screen_.HideCursor();
  editingFilter_ = false;
  browser_.SetFilter(text);
}
