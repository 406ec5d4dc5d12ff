// The game's storage folder: key/value objects in CBOR files and raw byte
// files, each written with an atomic durable replace, so that a crash at any
// moment leaves either the old file or the new one, whole.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.hpp"

namespace platform {

// The file system calls an atomic replace and a removal are made of, one a
// member, so that a test can watch their order or make one of them fail. The
// base class makes the real calls.
class FileOps {
 public:
  virtual ~FileOps() = default;
  // Creates and opens a new file from a template ending in "XXXXXX", which it
  // fills in (mkostemp); the descriptor, or -1.
  virtual int createTemporary(std::string& pathTemplate);
  // Writes all of bytes.
  virtual bool write(int fd, std::span<const uint8_t> bytes);
  // Flushes the file to disk (fsync).
  virtual bool sync(int fd);
  virtual bool close(int fd);
  virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // False when the file could not be removed; a missing file sets errno to ENOENT.
  virtual bool unlink(const std::filesystem::path& path);
  // Flushes the folder's entries to disk (true where the file system cannot).
  virtual bool syncFolder(const std::filesystem::path& folder);

  // The real calls.
  static FileOps& system();
};

// Replaces `path` with `bytes`: writes a temporary file beside it, flushes it to
// disk, renames it over `path` and flushes the folder. The folder must exist.
// Returns false on failure (the old file, if any, is then left as it was).
// A crash can leave the temporary file behind, named "." + the target's name +
// ".vtmp." + six random letters or digits; it never replaces the target.
// With durable false the file and folder are not flushed: the replacement is
// as atomic, but a crash may lose it (for files that can be made again).
bool writeFileAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes, bool durable = true,
                     FileOps& ops = FileOps::system());

// A file name of writeFileAtomic's temporaries.
bool isAtomicTemporary(std::string_view fileName);
// Removes the temporaries that crashed writes left directly in `folder`:
// regular files of that naming last written at least `minAge` ago (younger
// ones may belong to a write under way). Nothing else is touched. Returns how
// many were removed.
int removeStaleTemporaries(const std::filesystem::path& folder,
                           std::chrono::seconds minAge = std::chrono::seconds(60));

// Files are addressed by plain names inside the folder; an empty name, ".",
// "..", or a name holding '/' or NUL fails. No member throws.
class Storage {
 public:
  // Files are written and removed through ops.
  explicit Storage(std::filesystem::path folder, FileOps& ops = FileOps::system());

  // dataDirOption (--data-dir) if given, else $XDG_DATA_HOME/vortalis, else
  // $HOME/.local/share/vortalis.
  static std::filesystem::path defaultFolder(const std::optional<std::string>& dataDirOption);

  const std::filesystem::path& folder() const { return folder_; }

  // An Object, typed as described in json.hpp; nullopt when the file is
  // missing, empty, truncated, corrupt or holds something other than an object.
  std::optional<Value> readObject(const std::string& name) const;
  // Fails unless `object` is an Object. Creates the folder when needed.
  bool writeObject(const std::string& name, const Value& object) const;

  std::optional<std::vector<uint8_t>> readBytes(const std::string& name) const;
  bool writeBytes(const std::string& name, std::span<const uint8_t> bytes) const;

  // True when the file is gone afterwards, whether or not it existed.
  bool remove(const std::string& name) const;
  // A regular file of that name exists.
  bool exists(const std::string& name) const;

 private:
  std::optional<std::filesystem::path> pathOf(const std::string& name) const;

  std::filesystem::path folder_;
  FileOps* ops_;
};

}  // namespace platform
