// The game's settings: addresses, identifiers and switches whose values are
// chosen here. Each has a default below; a settings.json in the storage folder
// and then `--set KEY=VALUE` on the command line override them. The package
// public key and the CA file are taken only from the build or the command
// line, and the folders of shipped packages and of the promotions' cache only
// from the command line, never from a file in the storage folder.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/storage.hpp"

namespace vortalis {

class Settings {
 public:
  // The defaults alone.
  Settings();
  // Defaults, then settings.json of the storage folder, then the command line.
  static Settings load(const platform::Storage& storage, const std::map<std::string, std::string>& commandLine);

  // Takes the values of a settings file's text, except those that only the
  // build or the command line may give; false (and nothing taken) when the
  // text is not a JSON object.
  bool readFile(std::string_view text);

  // The value of a setting; "" for a name that has none.
  std::string get(const std::string& key) const;
  // A setting read as a switch: "true", "1", "yes" and "on" are true.
  bool flag(const std::string& key) const;
  void set(const std::string& key, std::string value) { values_[key] = std::move(value); }
  const std::map<std::string, std::string>& all() const { return values_; }

  // Settings that only the build or the command line may give.
  static bool commandLineOnly(const std::string& key);

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace vortalis
