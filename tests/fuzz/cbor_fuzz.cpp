// The stored files: any bytes either fail to read or read as a value that
// writes back to bytes reading as the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  auto value = platform::parseCbor(std::span<const uint8_t>(data, size));
  if (!value) return 0;
  std::vector<uint8_t> written = platform::toCbor(*value);
  auto again = platform::parseCbor(written);
  if (!again || platform::toCbor(*again) != written) std::abort();
  return 0;
}
