#include "browser/FileBrowser.h"

#include <string>

#include "platform/Dos.h"

namespace {

constexpr std::size_t AboutLineWidth = 31;
constexpr std::string_view AboutLines[] = {
    "Tessera File Browser v1.0", "by", "the Tessera developers", "December 2026",
    "Freely distributable",
};
static_assert(std::size(AboutLines) * (AboutLineWidth + 2) + 1 == 166);

consteval std::array<char, 166> CentreAboutLines() {
  std::array<char, 166> text{};
  std::size_t at = 0;
  for (std::string_view line : AboutLines) {
    if (line.size() > AboutLineWidth) throw "an about line is wider than 31 characters";
    const std::size_t left = (AboutLineWidth - line.size()) / 2;
    for (std::size_t i = 0; i < AboutLineWidth; ++i) {
      const bool inWord = i >= left && i < left + line.size();
      text[at++] = inWord ? line[i - left] : ' ';
    }
    text[at++] = '\n';
    text[at++] = '\r';
  }
  text[at] = '\0';
  return text;
}

// The volume-label search of a drive counts as an answer when it found a label
// (0) or reported A1h; 18 (a drive without a label) and every other code leave
// the drive out.
bool DriveAnswers(uint16_t error) { return error == 0 || error == 161; }

}  // namespace

const std::array<char, 166> FileBrowser::AboutText = CentreAboutLines();

FileBrowser::FileBrowser(uint16_t options, std::string_view mask, uint16_t pageRows)
    : PageRows(pageRows), Options(options), Mask(mask.empty() ? std::string_view("*.*") : mask) {
  DriveMask = 1;
  uint32_t bit = 4;
  for (char letter = 'C'; letter <= 'Z'; ++letter, bit <<= 1) {
    dos::SearchRec found;
    dos::FindFirst(std::string{letter, ':', '*'}, dos::VolumeID, found);
    if (DriveAnswers(dos::DosError())) DriveMask |= bit;
  }
}

// The derived type's destructor has already handed the descriptions back;
// whatever is left here (after an unwinding run) is released without them.
FileBrowser::~FileBrowser() {
  ReleaseEntries(false);
  FreePicked();
}

void FileBrowser::ShowAbout(std::string_view) {}

bool FileBrowser::NextVisible(PString<8>& name, PString<4>& ext, uint16_t& attr, bool& isCurrent,
                              void*& description) {
  DirEntry* entry = VisibleCursor;
  if (entry == nullptr) {
    name = "";
    ext = "";
    attr = 0;
    isCurrent = false;
    description = nullptr;
    VisibleCursor = TopEntry;
    return false;
  }
  name = entry->Name;
  ext = entry->Ext;
  attr = entry->Attr;
  isCurrent = entry == CurrentEntry;
  description = entry->Description;
  VisibleCursor = entry == BottomEntry ? nullptr : entry->Next;
  return true;
}

void FileBrowser::GetPosition(uint16_t& count, uint16_t& index) const {
  count = EntryCount;
  index = CurrentIndex;
}

void FileBrowser::NextPicked(PString<79>& fullPath, uint16_t& attr) {
  PickedFile* picked = PickedList;
  if (picked == nullptr) {
    fullPath = "";
    attr = 0;
    return;
  }
  fullPath = picked->FullPath;
  attr = picked->Attr;
  PickedList = picked->Next;
  picked->~PickedFile();
  dos::FreeMem(picked, sizeof(PickedFile));
}
