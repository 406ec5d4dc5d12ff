// Conversion between Values and JSON / CBOR.
//
// Writing: int becomes a JSON integer, uint an unsigned integer, number a float
// (NaN and infinities are kept by CBOR; JSON text writes them as null). Object
// members that are undefined or functions are left out; in arrays they become
// null. Objects keep their key order.
//
// Reading: integers that fit int32 become int, else those that fit uint32 become
// uint, else number; floats stay numbers even when integral (3.0 is a number).
// CBOR has no int/uint distinction, so a uint up to INT32_MAX reads back as int.
//
// Nesting is limited to kMaxJsonDepth levels, which also stops a Value that
// contains itself; readers treat deeper input as malformed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/errors.hpp"
#include "platform/value.hpp"

namespace platform {

using Json = nlohmann::ordered_json;

inline constexpr std::size_t kMaxJsonDepth = 512;

// Throws RuntimeError when nesting exceeds kMaxJsonDepth.
Json toJson(const Value& value);
// Throws RuntimeError on binary data or nesting deeper than kMaxJsonDepth.
Value fromJson(const Json& json);

// JSON text. parseJsonText gives nullopt on malformed text; toJsonText writes
// compact text (invalid UTF-8 replaced by U+FFFD) and throws like toJson.
std::optional<Value> parseJsonText(std::string_view text);
std::string toJsonText(const Value& value);

// CBOR (RFC 8949). parseCbor gives nullopt on malformed, truncated or trailing
// bytes, tags and byte strings; it never throws. toCbor throws like toJson.
std::optional<Value> parseCbor(std::span<const uint8_t> bytes);
std::vector<uint8_t> toCbor(const Value& value);

}  // namespace platform
