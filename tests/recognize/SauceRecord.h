#pragma once
#include <string>
#include <string_view>

// The 128-byte metadata record art files end with, with the given title
// (35 bytes) and author (20 bytes) and the other fields zero.
inline std::string SauceRecord(std::string_view title, std::string_view author) {
  std::string record = "SAUCE00";
  record += std::string(title).append(35, ' ').substr(0, 35);
  record += std::string(author).append(20, ' ').substr(0, 20);
  record.resize(128, '\0');
  return record;
}
