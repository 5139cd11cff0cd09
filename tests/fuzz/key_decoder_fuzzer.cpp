// Fuzz target: the key decoder on any bytes, fed in pieces at any times.
// Every event uses at least one byte, and once the escape delay has passed
// after the last piece nothing is left waiting.
#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "platform/key_decoder.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  platform::KeyDecoder decoder;
  platform::KeyDecoder::TimePoint now{};
  std::size_t bytes = 0, events = 0;
  while (input.remaining_bytes() > 0) {
    const auto piece_size = input.ConsumeIntegralInRange<std::size_t>(1, 16);
    now += std::chrono::milliseconds(input.ConsumeIntegralInRange(0, 60));
    const std::string piece = input.ConsumeBytesAsString(piece_size);
    decoder.feed(piece, now);
    bytes += piece.size();
    if (input.ConsumeBool()) decoder.expire(now + std::chrono::milliseconds(20));
    while (decoder.has_event()) {
      const platform::InputEvent e = decoder.take_event();
      Require(e.kind == platform::InputEvent::Kind::kKey ||
              e.kind == platform::InputEvent::Kind::kMouse);
      ++events;
    }
  }
  decoder.expire(now + platform::KeyDecoder::kEscapeDelay);
  while (decoder.has_event()) {
    decoder.take_event();
    ++events;
  }
  Require(!decoder.pending());
  Require(events <= bytes);
  return 0;
}
