// Art manifests, as JSON text or pre-parsed: any bytes either read or fail with the manifest's own
// error; no other exception leaves the parser.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/art.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    platform::ArtManifest m = platform::readArt(text, "fuzz.json");
    for (const auto& s : m.symbols) (void)s.textOn(0);
  } catch (const platform::ArtError&) {
  }
  return 0;
}
