// settings.json: any text either is refused or sets values; the settings
// taken only from the command line never come from it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shell/settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  vortalis::Settings defaults, s;
  (void)s.readFile(text);
  for (const char* key : {"packagePublicKey", "caFile", "packagesFolder", "promoCachePath"})
    if (s.get(key) != defaults.get(key)) std::abort();
  (void)s.flag("developer");
  return 0;
}
