// A file compiled into the binary that owns it (art manifests).
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

struct EmbeddedFile {
  const char* name;  // source path, for error messages
  const char* data;
  std::size_t size;
  std::string_view text() const { return {data, size}; }
};

}  // namespace platform
