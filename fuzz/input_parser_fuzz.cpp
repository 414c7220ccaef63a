// Terminal input as it may come: arbitrary bytes in chunks of any size,
// read at any moment. No byte may wait longer than the escape timeout: once
// the oldest waiting byte's time is up it is settled, whatever follows, so a
// stream of cut-short sequences never holds a key back. The tail of the
// input says how it is cut up and when each chunk comes, so that the bytes
// themselves stay one piece for the dictionary.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "host/InputParser.h"

namespace {

constexpr uint64_t Timeout = host::InputParser::EscapeTimeoutMicros;
// Gaps come in steps of a millisecond, up to a few timeouts.
constexpr uint64_t GapStepMicros = 1000;

void Require(bool holds) {
  if (!holds) std::abort();
}

// The parser and when each byte fed to it arrived.
struct Reader {
  host::InputParser parser;
  std::vector<uint64_t> arrivals;
  std::vector<pc::InputEvent> events;

  // The waiting bytes are the last ones fed; the oldest of them sets the
  // deadline.
  void CheckWaiting(uint64_t nowMicros) const {
    const size_t waiting = parser.PendingBytes();
    Require(waiting <= arrivals.size());
    if (waiting == 0) {
      Require(parser.DeadlineMicros() == UINT64_MAX);
      return;
    }
    const uint64_t oldest = arrivals[arrivals.size() - waiting];
    Require(parser.DeadlineMicros() > nowMicros);
    Require(parser.DeadlineMicros() <= oldest + Timeout);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  Reader reader;
  reader.parser.SetReleasesReported(input.ConsumeBool());
  uint64_t now = 0;
  while (input.remaining_bytes() > 0) {
    const uint64_t next = now + GapStepMicros * input.ConsumeIntegralInRange<uint64_t>(0, 127);
    // The host wakes at the deadline when nothing comes before it.
    if (next >= reader.parser.DeadlineMicros() && input.ConsumeBool()) {
      const uint64_t deadline = reader.parser.DeadlineMicros();
      reader.parser.Expire(deadline, reader.events);
      reader.CheckWaiting(deadline);
    }
    now = next;
    const auto length = input.ConsumeIntegralInRange<size_t>(1, 64);
    const std::vector<uint8_t> chunk = input.ConsumeBytes<uint8_t>(length);
    reader.arrivals.insert(reader.arrivals.end(), chunk.size(), now);
    reader.events.clear();
    reader.parser.Feed(std::string_view(reinterpret_cast<const char*>(chunk.data()), chunk.size()),
                       now, reader.events);
    reader.CheckWaiting(now);
  }
  // Nothing is left once the time is up.
  const uint64_t deadline = reader.parser.DeadlineMicros();
  if (deadline != UINT64_MAX) reader.parser.Expire(deadline, reader.events);
  Require(reader.parser.PendingBytes() == 0);
  return 0;
}
