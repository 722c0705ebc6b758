// libFuzzer entry point: any byte string must give a stream or an error, never a crash, a leak, an
// undefined operation or an allocation out of proportion to the input.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/nrbf/reader.h"

namespace {

// Keeps what was read observable, so the optimiser cannot drop the work under test.
volatile std::size_t sink;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = ys::nrbf::read(std::span<const std::uint8_t>(data, size));
  if (result) {
    const auto& stream = result.value();
    sink = stream.length + stream.objects.size() + stream.root().values.size() +
           stream.root().className().size();
  } else {
    sink = result.error().message.size();
  }
  return 0;
}
