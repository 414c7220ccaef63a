#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

// Unpacked archive members, so that a member is unpacked once however often
// it is described, viewed and viewed again. The bytes kept stay within a
// memory budget; the member used least recently goes first. A member still
// open keeps its bytes alive after the cache has let go of them.
namespace pc {

class DosMemberCache {
 public:
  static constexpr uint64_t DefaultBudget = 128u << 20;

  explicit DosMemberCache(uint64_t budget = DefaultBudget) : budget_(budget) {}

  // nullptr when the member is not kept.
  std::shared_ptr<const std::string> Find(const std::string& key);
  // Keeps the bytes unless they alone exceed the budget.
  void Keep(const std::string& key, std::shared_ptr<const std::string> bytes);
  uint64_t BytesKept() const { return kept_; }

 private:
  struct Slot {
    std::string Key;
    std::shared_ptr<const std::string> Bytes;
  };
  std::list<Slot> byUse_;  // most recently used first
  std::unordered_map<std::string, std::list<Slot>::iterator> byKey_;
  uint64_t budget_;
  uint64_t kept_ = 0;
};

}  // namespace pc
