#pragma once
#include <string_view>

// What the program learns of a file before it is shown: the title and author
// of its metadata record for the list, and whether it is ANSI art. Every
// file operation here is tested on the spot, so nothing stays pending.
class Recognizer {
 public:
  // A SauceInfo on the heap for an art file (.ANS, .ASC) with a metadata
  // record, else none; FreeDescription releases it.
  void* Describe(std::string_view fullName);
  void FreeDescription(void* description);
  // False when the file cannot be opened. isAnsi tells whether an escape and
  // a bracket follow each other near the file's start; false when not opened.
  bool DetectAnsi(std::string_view path, bool& isAnsi);
};
