// The cloud saved game's text: any text either fails to read or reads as a
// value whose text reads back as the same value; the reads the game makes of
// it never fail.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto value = platform::parseJsonText(text);
  if (!value) return 0;
  if (value->isObject()) {
    for (const char* key : {"LearderValue", "TotalHintCount", "tcoin"}) (void)value->get(key).toNumber();
  }
  std::string written = platform::toJsonText(*value);
  auto again = platform::parseJsonText(written);
  if (!again || platform::toJsonText(*again) != written) std::abort();
  return 0;
}
