// Detached Ed25519 signatures of package files (libsodium). Only the public
// half lives here: signing is done by tools/sign, away from the game.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t kPublicKeyBytes = 32;
inline constexpr std::size_t kSignatureBytes = 64;

using PublicKey = std::array<uint8_t, kPublicKeyBytes>;

// True when `signature` is an Ed25519 signature of exactly `bytes` made with
// the secret half of `key`. A signature of the wrong size never verifies.
bool verifySignature(std::span<const uint8_t> bytes, std::span<const uint8_t> signature, const PublicKey& key);

// A public key written as 64 hexadecimal digits (either case, surrounding
// blanks ignored); nullopt for anything else.
std::optional<PublicKey> parsePublicKeyHex(std::string_view hex);
std::string toHex(std::span<const uint8_t> bytes);

}  // namespace platform
