/*
 * Queues input events stamped with their reading round and releases them in order while the room
 * for keys lasts.
 */
#include "host/PendingInput.h"

namespace host {

void PendingInput::Add(pc::InputEvent event) {
  event.Burst = round_;
  events_.push_back(event);
}

void PendingInput::HandOut(std::vector<pc::InputEvent>& events, size_t keyRoom) {
  while (!events_.empty()) {
    const pc::InputEvent::Kind kind = events_.front().Type;
    const bool key =
        kind == pc::InputEvent::Kind::KeyPress || kind == pc::InputEvent::Kind::KeyRelease;
    // Events of other kinds behind this key wait too, or they would overtake it.
    if (key && keyRoom == 0) return;
    if (key) --keyRoom;
    events.push_back(events_.front());
    events_.pop_front();
  }
}

}  // namespace host
