// libFuzzer entry point: any byte string must give members or a refusal, never a crash, a leak, an
// undefined operation or an allocation out of proportion to what it declares. A checksum guards the
// bundle, so the decompressor is also fed the bytes directly, with a declared size from the first two.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bundle/bundle.h"
#include "platform/bundle/deflate.h"

namespace {

// Keeps what was read observable, so the optimiser cannot drop the work under test.
volatile std::size_t sink;

const std::vector<std::string> kNames{"A.zeq", "B.zeq"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto members = ys::bundle::unpack(bytes, kNames);
  sink = members ? members.value().size() : members.error().message.size();
  if (size >= 2) {
    const std::size_t declared = std::size_t{data[0]} << 8 | data[1];
    const auto inflated = ys::bundle::inflateRaw(bytes.subspan(2), declared);
    sink = inflated ? inflated->size() : 0;
  }
  return 0;
}
