/*
 * Keeps short text in a fixed array beside a one-byte length, so a value needs no heap storage of
 * its own. Construction from text, assignment, appending, inserting and erasing all end in Assign,
 * the one place where the limit is applied. Appending and the edits in the middle work on a
 * temporary std::string first. View points into the object itself, so it holds only while the
 * object lives and stays unchanged.
 */
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A string with a declared maximum length that cuts on assignment, holding
// CP437 bytes. Indexing is 0-based.
template <std::size_t N>
class PString {
  // The upper bound comes from length_, a single byte.
  static_assert(N >= 1 && N <= 255, "a short string holds 1 to 255 characters");

 public:
  static constexpr std::size_t Capacity = N;

  PString() = default;
  PString(std::string_view s) { Assign(s); }
  PString(const char* s) { Assign(std::string_view(s)); }
  PString(const std::string& s) { Assign(s); }
  template <std::size_t M>
  PString(const PString<M>& other) {
    Assign(other.View());
  }

  PString& operator=(std::string_view s) {
    Assign(s);
    return *this;
  }
  PString& operator=(const char* s) {
    Assign(std::string_view(s));
    return *this;
  }
  PString& operator=(const std::string& s) {
    Assign(s);
    return *this;
  }
  template <std::size_t M>
  PString& operator=(const PString<M>& other) {
    Assign(other.View());
    return *this;
  }

  std::size_t size() const { return length_; }
  bool empty() const { return length_ == 0; }
  char operator[](std::size_t i) const { return data_[i]; }
  char& operator[](std::size_t i) { return data_[i]; }
  // The string must not be empty: a length of 0 would index before the array.
  char back() const { return data_[length_ - 1]; }
  std::string_view View() const { return std::string_view(data_.data(), length_); }
  std::string Str() const { return std::string(View()); }
  operator std::string_view() const { return View(); }

  // Appends what fits; the rest is cut, as on assignment.
  PString& operator+=(std::string_view s) { return *this = Str().append(s); }
  PString& operator+=(char c) { return *this += std::string_view(&c, 1); }
  void Insert(std::size_t pos, char c) {
    std::string s = Str();
    // A position equal to the size appends. In a full string the last character drops off:
    // inserting 'x' at 0 in a PString<3> holding "abc" gives "xab".
    s.insert(s.begin() + pos, c);
    Assign(s);
  }
  void Erase(std::size_t pos, std::size_t count = 1) {
    std::string s = Str();
    s.erase(pos, count);
    Assign(s);
  }
  void Truncate(std::size_t length) {
    // This only shortens; a length beyond the current one changes nothing.
    length_ = static_cast<uint8_t>(std::min(length, std::size_t{length_}));
  }

  friend bool operator==(const PString& a, std::string_view b) { return a.View() == b; }

 private:
  void Assign(std::string_view s) {
    length_ = static_cast<uint8_t>(std::min(s.size(), N));
    // No terminating zero is written and bytes past length_ keep their old values, so readers must
    // go by the length.
    std::copy_n(s.data(), length_, data_.data());
  }

  uint8_t length_ = 0;
  std::array<char, N> data_{};
};

template <std::size_t N>
std::string operator+(const PString<N>& a, std::string_view b) {
  return a.Str().append(b);
}
template <std::size_t N>
std::string operator+(std::string_view a, const PString<N>& b) {
  return std::string(a).append(b.View());
}
template <std::size_t N, std::size_t M>
std::string operator+(const PString<N>& a, const PString<M>& b) {
  return a.Str().append(b.View());
}
