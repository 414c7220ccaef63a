/*
 * Pairs a list in order of use with a map of iterators into it, which splicing a hit to the front
 * leaves valid.
 */
#include "pc/DosMemberCache.h"

namespace pc {

std::shared_ptr<const std::string> DosMemberCache::Find(const std::string& key) {
  const auto found = byKey_.find(key);
  if (found == byKey_.end()) return nullptr;
  byUse_.splice(byUse_.begin(), byUse_, found->second);
  return found->second->Bytes;
}

void DosMemberCache::Keep(const std::string& key, std::shared_ptr<const std::string> bytes) {
  if (bytes == nullptr || bytes->size() > budget_ || byKey_.count(key)) return;
  while (!byUse_.empty() && kept_ + bytes->size() > budget_) {
    kept_ -= byUse_.back().Bytes->size();
    // The key is read from the slot, so the map entry must go before it.
    byKey_.erase(byUse_.back().Key);
    byUse_.pop_back();
  }
  kept_ += bytes->size();
  byUse_.push_front(Slot{key, std::move(bytes)});
  byKey_.emplace(key, byUse_.begin());
}

}  // namespace pc
