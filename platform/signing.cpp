#include "platform/signing.hpp"

#include <dlfcn.h>
#include <sodium.h>

#include <mutex>

static_assert(crypto_sign_PUBLICKEYBYTES == platform::kPublicKeyBytes);
static_assert(crypto_sign_BYTES == platform::kSignatureBytes);

namespace platform {

namespace {

// libsodium is opened the first time a signature is checked rather than
// linked: only a fetched package or promotion needs it, and most runs fetch
// none. Only the calls used here are looked up.
struct Sodium {
  decltype(&sodium_init) init = nullptr;
  decltype(&crypto_sign_verify_detached) verify = nullptr;
};

constexpr const char* kSodiumLibrary = "libsodium.so.23";

// Loads and starts libsodium once; null when it cannot (then nothing verifies).
const Sodium* sodium() {
  static std::once_flag once;
  static Sodium api;
  static bool ready = false;
  std::call_once(once, [] {
    void* lib = dlopen(kSodiumLibrary, RTLD_NOW | RTLD_LOCAL);  // kept open for the rest of the run
    if (!lib) return;
    api.init = reinterpret_cast<decltype(api.init)>(dlsym(lib, "sodium_init"));
    api.verify = reinterpret_cast<decltype(api.verify)>(dlsym(lib, "crypto_sign_verify_detached"));
    // sodium_init fails only without a randomness source.
    ready = api.init && api.verify && api.init() >= 0;
  });
  return ready ? &api : nullptr;
}

}  // namespace

bool verifySignature(std::span<const uint8_t> bytes, std::span<const uint8_t> signature, const PublicKey& key) {
  if (signature.size() != crypto_sign_BYTES) return false;
  const Sodium* lib = sodium();
  if (!lib) return false;
  return lib->verify(signature.data(), bytes.data(), bytes.size(), key.data()) == 0;
}

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<PublicKey> parsePublicKeyHex(std::string_view hex) {
  constexpr std::string_view blanks = " \t\r\n";
  auto first = hex.find_first_not_of(blanks);
  if (first == std::string_view::npos) return std::nullopt;
  hex = hex.substr(first, hex.find_last_not_of(blanks) - first + 1);
  if (hex.size() != 2 * kPublicKeyBytes) return std::nullopt;
  PublicKey key{};
  for (std::size_t i = 0; i < key.size(); ++i) {
    int hi = hexDigit(hex[2 * i]), lo = hexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    key[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return key;
}

std::string toHex(std::span<const uint8_t> bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

}  // namespace platform
