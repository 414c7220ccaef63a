#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "browser/ScriptedBrowser.h"

// Every entry of the list from Head on, in order, as "NAME.EXT".
inline std::vector<std::string> ListedNames(const ScriptedBrowser& browser) {
  std::vector<std::string> names;
  for (const DirEntry* entry = browser.Head; entry != nullptr; entry = entry->Next)
    names.push_back(entry->Name + entry->Ext);
  return names;
}

// The browser's list checked link by link, both ways, and against its count.
inline void ExpectWellLinked(const ScriptedBrowser& browser) {
  ASSERT_NE(browser.Head, nullptr);
  EXPECT_EQ(browser.Head->Prev, nullptr);
  uint16_t count = 0;
  for (const DirEntry* entry = browser.Head; entry != nullptr; entry = entry->Next) {
    ++count;
    if (entry->Next != nullptr) {
      EXPECT_EQ(entry->Next->Prev, entry);
    }
  }
  EXPECT_EQ(count, browser.EntryCount);
}
