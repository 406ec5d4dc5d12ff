// A folder of a test's own under TMPDIR (/tmp when unset), made with a unique
// name and removed with everything in it when the object goes.
//
//   testing_support::TempFolder tmp("driver");
//   fs::path data = tmp.path() / "data";
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace testing_support {

class TempFolder {
 public:
  explicit TempFolder(std::string_view what) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("vortalis-" + std::string(what) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder under " + pattern);
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
