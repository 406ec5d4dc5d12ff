/*
 * Turns plain names into files in one folder and replaces their contents through a temporary file
 * and a rename. Storage checks each name in pathOf(), encodes objects to CBOR and hands the bytes
 * to writeFileAtomic(), which goes through a FileOps in a fixed order: create, write, flush,
 * close, rename, flush the folder. Reads open the file directly instead. File system errors come
 * back as false or nullopt. Temporaries left by an interrupted write stay until
 * removeStaleTemporaries() is called, which knows them by name and age.
 */
#include "platform/storage.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/json.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Between the target's name and mkostemp's six characters.
constexpr const char* kTemporaryInfix = ".vtmp.";
// Must equal the length of kTemporaryInfix, since isAtomicTemporary() cuts names by these counts.
constexpr std::size_t kTemporaryInfixSize = 6;
constexpr std::size_t kTemporarySuffix = 6;

// Closes a file descriptor on scope exit unless released.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  int release() { return std::exchange(fd, -1); }
};

}  // namespace

// ---- the file system calls -------------------------------------------------------

int FileOps::createTemporary(std::string& pathTemplate) { return ::mkostemp(pathTemplate.data(), O_CLOEXEC); }

bool FileOps::write(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    // A call may take only part of the bytes, so the loop drops what was taken and goes on; one
    // interrupted by a signal is repeated. A result of 0 counts as failure, or the loop might
    // never end.
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

bool FileOps::sync(int fd) { return ::fsync(fd) == 0; }

bool FileOps::close(int fd) { return ::close(fd) == 0; }

bool FileOps::rename(const fs::path& from, const fs::path& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

bool FileOps::unlink(const fs::path& path) { return ::unlink(path.c_str()) == 0; }

bool FileOps::syncFolder(const fs::path& folder) {
  Fd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd < 0) return false;
  // Some file systems cannot sync a folder; the rename is then as durable as they allow.
  return ::fsync(dir.fd) == 0 || errno == EINVAL || errno == ENOTSUP;
}

FileOps& FileOps::system() {
  static FileOps real;
  return real;
}

// ---- the atomic replace ------------------------------------------------------------

bool writeFileAtomic(const fs::path& path, std::span<const uint8_t> bytes, bool durable, FileOps& ops) {
  // A bare "save" has no parent path, and an empty path could not be opened for the folder flush.
  // The temporary sits in the target's own folder because rename() cannot cross file systems:
  // "save" gives "./.save.vtmp.XXXXXX".
  fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::string temp = (folder / ("." + path.filename().string() + kTemporaryInfix + "XXXXXX")).string();
  int fd = ops.createTemporary(temp);
  if (fd < 0) return false;
  // The data is flushed before the rename; the other way round, a crash could leave the target's
  // name on a file whose bytes never reached the disk.
  bool written = ops.write(fd, bytes) && (!durable || ops.sync(fd));
  // The descriptor is closed whatever the writes did.
  written = ops.close(fd) && written;
  if (!written || !ops.rename(temp, path)) {
    ops.unlink(temp);
    return false;
  }
  // The temporary name is free again once renamed: never unlink it from here on.
  return !durable || ops.syncFolder(folder);
}

bool isAtomicTemporary(std::string_view name) {
  // "." + at least one character of the target's name + ".vtmp." + XXXXXX
  if (name.size() < 2 + kTemporaryInfixSize + kTemporarySuffix || name.front() != '.') return false;
  std::string_view suffix = name.substr(name.size() - kTemporarySuffix);
  bool random = std::all_of(suffix.begin(), suffix.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
  return random && name.substr(name.size() - kTemporarySuffix - kTemporaryInfixSize, kTemporaryInfixSize) ==
                       kTemporaryInfix;
}

int removeStaleTemporaries(const fs::path& folder, std::chrono::seconds minAge) {
  int removed = 0;
  std::error_code ec;
  auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    std::error_code e;
    // is_regular_file() follows links, so a link to a regular file has to be ruled out separately.
    if (!isAtomicTemporary(entry.path().filename().string()) || !entry.is_regular_file(e) || entry.is_symlink(e))
      continue;
    auto written = entry.last_write_time(e);
    // A file whose time cannot be read is kept.
    if (e || now - written < minAge) continue;
    if (::unlink(entry.path().c_str()) == 0) ++removed;
  }
  return removed;
}

Storage::Storage(fs::path folder, FileOps& ops) : folder_(std::move(folder)), ops_(&ops) {}

fs::path Storage::defaultFolder(const std::optional<std::string>& dataDirOption) {
  // A given folder is used as it stands, with no "vortalis" added; an empty option counts as not
  // given.
  if (dataDirOption && !dataDirOption->empty()) return *dataDirOption;
  // XDG: an unset, empty or relative XDG_DATA_HOME is ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "vortalis";
  const char* home = std::getenv("HOME");
  // Without HOME the password database names the home folder; failing that too, the path starts at
  // the current folder.
  if (!home || !*home) {
    const passwd* pw = ::getpwuid(::getuid());
    home = pw && pw->pw_dir ? pw->pw_dir : ".";
  }
  return fs::path(home) / ".local/share/vortalis";
}

std::optional<fs::path> Storage::pathOf(const std::string& name) const {
  // The length 2 is spelled out because a plain literal would end at its NUL, and the search would
  // then look for '/' alone.
  if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
    return std::nullopt;
  return folder_ / name;
}

std::optional<Value> Storage::readObject(const std::string& name) const {
  auto bytes = readBytes(name);
  if (!bytes) return std::nullopt;
  auto value = parseCbor(*bytes);
  if (!value || !value->isObject()) return std::nullopt;
  return value;
}

bool Storage::writeObject(const std::string& name, const Value& object) const {
  if (!object.isObject()) return false;
  try {
    return writeBytes(name, toCbor(object));
  } catch (...) {
    return false;
  }
}

std::optional<std::vector<uint8_t>> Storage::readBytes(const std::string& name) const {
  auto path = pathOf(name);
  if (!path) return std::nullopt;
  Fd file{::open(path->c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) return std::nullopt;
  try {
    std::vector<uint8_t> out;
    uint8_t buf[65536];
    for (;;) {
      ssize_t n = ::read(file.fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return std::nullopt;
      // End of file. An empty file therefore gives an empty vector, while nullopt means it could
      // not be read; bytes read before an error are dropped.
      if (n == 0) return out;
      out.insert(out.end(), buf, buf + n);
    }
  } catch (...) {
    return std::nullopt;
  }
}

bool Storage::writeBytes(const std::string& name, std::span<const uint8_t> bytes) const {
  auto path = pathOf(name);
  if (!path) return false;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  return !ec && writeFileAtomic(*path, bytes, true, *ops_);
}

bool Storage::remove(const std::string& name) const {
  auto path = pathOf(name);
  if (!path) return false;
  // errno is read straight after the call, before anything else can change it. A file that was
  // already missing needs no folder flush.
  if (!ops_->unlink(*path)) return errno == ENOENT;
  return ops_->syncFolder(folder_);
}

bool Storage::exists(const std::string& name) const {
  auto path = pathOf(name);
  std::error_code ec;
  return path && fs::is_regular_file(*path, ec);
}

}  // namespace platform
