// vortalis-sign: Ed25519 keys and detached signatures for fetched packages.
//
//   vortalis-sign keygen SECRET_FILE PUBLIC_FILE   a new key pair; prints the public key in hex
//   vortalis-sign sign SECRET_FILE FILE            writes FILE.sig
//   vortalis-sign verify PUBLIC_FILE FILE          checks FILE.sig (exit 0 when it verifies)
//   vortalis-sign pubkey PUBLIC_FILE               prints the public key in hex (for --set)
//
// The secret file holds the 64-byte libsodium secret key, is created readable
// by its owner only and is never overwritten; keep it out of the repository.
// The public file holds the 32-byte key (a file of its hex digits is read too).
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/signing.hpp"
#include "platform/storage.hpp"

namespace {

using Bytes = std::vector<uint8_t>;

int usage() {
  std::cerr << "usage: vortalis-sign keygen SECRET_FILE PUBLIC_FILE\n"
               "       vortalis-sign sign SECRET_FILE FILE\n"
               "       vortalis-sign verify PUBLIC_FILE FILE\n"
               "       vortalis-sign pubkey PUBLIC_FILE\n";
  return 2;
}

std::optional<Bytes> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Clears a secret when it goes out of scope.
struct Secret {
  Bytes bytes;
  ~Secret() {
    if (!bytes.empty()) sodium_memzero(bytes.data(), bytes.size());
  }
};

std::optional<platform::PublicKey> readPublicKey(const std::string& path) {
  auto bytes = readFile(path);
  if (!bytes) return std::nullopt;
  if (bytes->size() == platform::kPublicKeyBytes) {
    platform::PublicKey key;
    std::copy(bytes->begin(), bytes->end(), key.begin());
    return key;
  }
  return platform::parsePublicKeyHex(std::string(bytes->begin(), bytes->end()));
}

bool readSecretKey(const std::string& path, Secret& secret) {
  auto bytes = readFile(path);
  if (!bytes || bytes->size() != crypto_sign_SECRETKEYBYTES) {
    if (bytes) sodium_memzero(bytes->data(), bytes->size());
    return false;
  }
  secret.bytes = std::move(*bytes);
  return true;
}

// Creates a file that must not exist yet, readable and writable by its owner only.
bool writeNewPrivateFile(const std::string& path, const Bytes& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  bool ok = done == bytes.size() && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (!ok) ::unlink(path.c_str());
  return ok;
}

int keygen(const std::string& secretPath, const std::string& publicPath) {
  std::error_code ec;
  if (std::filesystem::exists(publicPath, ec)) {
    std::cerr << "vortalis-sign: " << publicPath << " exists; not overwriting a key\n";
    return 1;
  }
  Secret secret;
  secret.bytes.resize(crypto_sign_SECRETKEYBYTES);
  Bytes pub(crypto_sign_PUBLICKEYBYTES);
  crypto_sign_keypair(pub.data(), secret.bytes.data());
  if (!writeNewPrivateFile(secretPath, secret.bytes)) {
    std::cerr << "vortalis-sign: cannot create " << secretPath << ": "
              << (errno == EEXIST ? "it exists; not overwriting a key" : std::strerror(errno)) << "\n";
    return 1;
  }
  if (!platform::writeFileAtomic(publicPath, pub)) {
    std::cerr << "vortalis-sign: cannot write " << publicPath << "\n";
    ::unlink(secretPath.c_str());
    return 1;
  }
  std::cout << platform::toHex(pub) << "\n";
  return 0;
}

int sign(const std::string& secretPath, const std::string& file) {
  Secret secret;
  if (!readSecretKey(secretPath, secret)) {
    std::cerr << "vortalis-sign: " << secretPath << " is not a secret key\n";
    return 1;
  }
  auto bytes = readFile(file);
  if (!bytes) {
    std::cerr << "vortalis-sign: cannot read " << file << "\n";
    return 1;
  }
  Bytes sig(crypto_sign_BYTES);
  crypto_sign_detached(sig.data(), nullptr, bytes->data(), bytes->size(), secret.bytes.data());
  if (!platform::writeFileAtomic(file + ".sig", sig)) {
    std::cerr << "vortalis-sign: cannot write " << file << ".sig\n";
    return 1;
  }
  return 0;
}

int verify(const std::string& publicPath, const std::string& file) {
  auto key = readPublicKey(publicPath);
  if (!key) {
    std::cerr << "vortalis-sign: " << publicPath << " is not a public key\n";
    return 2;
  }
  auto bytes = readFile(file);
  auto sig = readFile(file + ".sig");
  if (!bytes || !sig) {
    std::cerr << "vortalis-sign: cannot read " << (bytes ? file + ".sig" : file) << "\n";
    return 1;
  }
  if (!platform::verifySignature(*bytes, *sig, *key)) {
    std::cout << "bad signature\n";
    return 1;
  }
  std::cout << "ok\n";
  return 0;
}

int pubkey(const std::string& publicPath) {
  auto key = readPublicKey(publicPath);
  if (!key) {
    std::cerr << "vortalis-sign: " << publicPath << " is not a public key\n";
    return 1;
  }
  std::cout << platform::toHex(*key) << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (sodium_init() < 0) {
    std::cerr << "vortalis-sign: libsodium failed to start\n";
    return 1;
  }
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "keygen") return keygen(args[1], args[2]);
  if (args.size() == 3 && args[0] == "sign") return sign(args[1], args[2]);
  if (args.size() == 3 && args[0] == "verify") return verify(args[1], args[2]);
  if (args.size() == 2 && args[0] == "pubkey") return pubkey(args[1]);
  return usage();
}
