#include "platform/signing.hpp"

#include <sodium.h>

static_assert(crypto_sign_PUBLICKEYBYTES == platform::kPublicKeyBytes);
static_assert(crypto_sign_BYTES == platform::kSignatureBytes);

namespace platform {

bool verifySignature(std::span<const uint8_t> bytes, std::span<const uint8_t> signature, const PublicKey& key) {
  // sodium_init is idempotent and thread-safe; it fails only without a randomness source.
  if (sodium_init() < 0) return false;
  if (signature.size() != crypto_sign_BYTES) return false;
  return crypto_sign_verify_detached(signature.data(), bytes.data(), bytes.size(), key.data()) == 0;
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
