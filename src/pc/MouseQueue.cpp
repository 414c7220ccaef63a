#include "pc/MouseQueue.h"

namespace pc {

void MouseQueue::Receive(const InputEvent& event) {
  if (event.Type == InputEvent::Kind::MouseMove && !waiting_.empty() &&
      waiting_.back().Type == InputEvent::Kind::MouseMove) {
    waiting_.back() = event;
    return;
  }
  // Only a flood of clicks reaches the bound; the newest are the ones lost.
  if (waiting_.size() < MaxWaiting) waiting_.push_back(event);
}

bool MouseQueue::FeedDriver(Mouse& mouse, int rows, int columns) {
  bool fed = false;
  // A move goes on at once; after a change of the buttons the program must
  // read the mouse before anything else changes it.
  while (!waiting_.empty() && read_) {
    const InputEvent next = waiting_.front();
    waiting_.pop_front();
    if (next.Type == InputEvent::Kind::MouseMove) {
      mouse.MoveToCell(next.Column, next.Row, rows, columns);
    } else {
      mouse.SetButtons(next.Buttons);
      read_ = false;
    }
    fed = true;
  }
  return fed;
}

void MouseQueue::Drain(Mouse& mouse, int rows, int columns) {
  while (!waiting_.empty()) {
    read_ = true;
    FeedDriver(mouse, rows, columns);
  }
  read_ = true;
}

}  // namespace pc
