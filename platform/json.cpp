/*
 * Converts game Values to and from JSON trees, JSON text and CBOR bytes. Parsing feeds nlohmann's
 * event parser into a builder that assembles the Value as it goes, with no tree in between, and
 * every parse failure comes back as an empty optional. Text output goes through a JSON tree, while
 * CBOR output walks the Value directly. The tree conversions and the CBOR writer throw once
 * nesting passes the depth limit, where the builder makes the parse fail instead. Both readers
 * pass integers through the same narrowing helpers, so a number gets the same kind from either.
 */
#include "platform/json.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/errors.hpp"

namespace platform {

namespace {

// Picks the narrowest kind that holds i: 5 becomes an Int, 3000000000 a UInt, and -3000000000 a
// double because it fits neither. Beyond 2^53 in magnitude the double may round.
Value fromSigned(int64_t i) {
  if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
    return Value(static_cast<int32_t>(i));
  if (i >= 0 && i <= std::numeric_limits<uint32_t>::max()) return Value::uint(static_cast<uint32_t>(i));
  return Value(static_cast<double>(i));
}

// The unsigned twin of fromSigned, with the same boundaries: 2147483647 is still an Int,
// 2147483648 is a UInt, 4294967296 a double.
Value fromUnsigned(uint64_t u) {
  if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return Value(static_cast<int32_t>(u));
  if (u <= std::numeric_limits<uint32_t>::max()) return Value::uint(static_cast<uint32_t>(u));
  return Value(static_cast<double>(u));
}

// A value that contains itself has no bottom, so the depth limit is also what ends the recursion
// over a cycle.
[[noreturn]] void tooDeep() { throw RuntimeError("value nested too deeply (or contains itself)"); }

// Present in JSON: everything but undefined and functions.
bool storable(const Value& v) { return !v.isUndefined() && !v.isFunction(); }

// depth: the number of containers around v.
Json toJsonAt(const Value& v, std::size_t depth) {
  // Only containers are checked, so a scalar may sit inside the deepest permitted one. Were the
  // limit 2, [[1]] would pass and [[[1]]] would throw.
  if ((v.isArray() || v.isObject()) && depth >= kMaxJsonDepth) tooDeep();
  switch (v.kind()) {
    case Value::Kind::Boolean:
      return v.asBool();
    case Value::Kind::Int:
      return v.asInt();
    case Value::Kind::UInt:
      return v.asUint();
    case Value::Kind::Number:
      return v.asNumber();
    case Value::Kind::Text:
      return v.asText();
    case Value::Kind::Array: {
      Json out = Json::array();
      // An unstorable item becomes null rather than being dropped, so later items keep their
      // indexes. Object members below are left out instead.
      for (const Value& item : v.items()) out.push_back(storable(item) ? toJsonAt(item, depth + 1) : Json());
      return out;
    }
    case Value::Kind::Object: {
      Json out = Json::object();
      for (const auto& [key, item] : v.fields().entries())
        if (storable(item)) out[key] = toJsonAt(item, depth + 1);
      return out;
    }
    default:  // undefined, null, function
      return nullptr;
  }
}

Value fromJsonAt(const Json& j, std::size_t depth) {
  if (j.is_structured() && depth >= kMaxJsonDepth) tooDeep();
  switch (j.type()) {
    case Json::value_t::boolean:
      return j.get<bool>();
    case Json::value_t::number_integer:
      return fromSigned(j.get<int64_t>());
    case Json::value_t::number_unsigned:
      return fromUnsigned(j.get<uint64_t>());
    case Json::value_t::number_float:
      return j.get<double>();
    case Json::value_t::string:
      return j.get_ref<const std::string&>();
    case Json::value_t::array: {
      Value out = Value::array();
      for (const Json& item : j) out.push(fromJsonAt(item, depth + 1));
      return out;
    }
    case Json::value_t::object: {
      Value out = Value::object();
      for (const auto& [key, item] : j.items()) out.set(key, fromJsonAt(item, depth + 1));
      return out;
    }
    case Json::value_t::null:
      return Value::null();
    default:  // binary, discarded
      throw RuntimeError("JSON value has no game equivalent");
  }
}

// Builds a Value straight from parser events, so that neither a deep input nor
// a malformed one can do more than fail the parse.
class ValueBuilder final : public nlohmann::json_sax<Json> {
 public:
  // The value, once the parser has reported success.
  const Value& result() const { return root_; }

  // Returning false from any handler stops the parser and makes sax_parse report failure. That is
  // how byte strings, excess depth and syntax errors all end up as a failed parse.
  bool null() override { return add(Value::null()); }
  bool boolean(bool b) override { return add(b); }
  bool number_integer(number_integer_t i) override { return add(fromSigned(i)); }
  bool number_unsigned(number_unsigned_t u) override { return add(fromUnsigned(u)); }
  bool number_float(number_float_t d, const string_t&) override { return add(d); }
  bool string(string_t& s) override { return add(std::move(s)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(Value::object()); }
  bool key(string_t& k) override {
    key_ = std::move(k);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Value::array()); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // Puts a finished scalar or a newly opened container where it belongs: into the innermost open
  // container, or at the root when none is open.
  bool add(Value v) {
    if (open_.empty())
      root_ = std::move(v);
    else if (open_.back().isArray())
      open_.back().push(std::move(v));
    else
      open_.back().set(key_, std::move(v));
    return true;
  }
  // The container joins its parent when it opens, not when it closes. So one key_ is enough: in
  // {"a":{"b":1}} the inner object is stored under "a" before "b" overwrites the key.
  bool open(Value container) {
    if (open_.size() >= kMaxJsonDepth) return false;
    // This must come before the push, or the container would be added to itself. Filling the copy
    // in open_ later also fills the one in the parent, which relies on copies of a container Value
    // sharing their contents.
    add(container);
    open_.push_back(std::move(container));
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  std::vector<Value> open_;  // containers being filled, innermost last
  std::string key_;          // the key of the next object member
  Value root_;
};

// Input left over after the first complete value also fails the parse, as sax_parse is strict by
// default. Exceptions thrown while building are turned into an empty result too.
template <typename Input>
std::optional<Value> parse(Input&& input, nlohmann::json::input_format_t format) {
  try {
    ValueBuilder builder;
    if (!Json::sax_parse(std::forward<Input>(input), &builder, format)) return std::nullopt;
    return builder.result();
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

Json toJson(const Value& value) { return toJsonAt(value, 0); }

Value fromJson(const Json& json) { return fromJsonAt(json, 0); }

std::optional<Value> parseJsonText(std::string_view text) {
  return parse(text, nlohmann::json::input_format_t::json);
}

std::string toJsonText(const Value& value) {
  // Compact output with non-ASCII characters left as they are. The replace handler substitutes
  // U+FFFD for invalid UTF-8, where the default handler would throw.
  return toJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Value> parseCbor(std::span<const uint8_t> bytes) {
  return parse(bytes, nlohmann::json::input_format_t::cbor);
}

namespace {

// CBOR straight from Values, byte for byte what nlohmann::json writes for the
// JSON tree toJson would build (so files written before read the same and
// files written now are the same bytes): the shortest head for every length
// and integer, non-negative integers as unsigned, a float as single precision
// when that keeps it exactly, NaN and infinities as half precision.
class CborWriter {
 public:
  // Writing starts at the front of out, over anything it held. While the writer lives, the
  // vector's size is room reserved, not bytes written, so out must not be read until the
  // destructor has trimmed it.
  explicit CborWriter(std::vector<uint8_t>& out) : out_(out) {
    out_.resize(4096);
    at_ = out_.data();
    end_ = at_ + out_.size();
  }
  ~CborWriter() { out_.resize(static_cast<std::size_t>(at_ - out_.data())); }

  void value(const Value& v, std::size_t depth) {
    if ((v.isArray() || v.isObject()) && depth >= kMaxJsonDepth) tooDeep();
    switch (v.kind()) {
      case Value::Kind::Boolean:
        put(v.asBool() ? 0xF5 : 0xF4);
        break;
      case Value::Kind::Int: {
        int32_t i = v.asInt();
        if (i >= 0) head(0x00, static_cast<uint64_t>(i));
        else head(0x20, static_cast<uint64_t>(-1 - static_cast<int64_t>(i)));
        break;
      }
      case Value::Kind::UInt:
        head(0x00, v.asUint());
        break;
      case Value::Kind::Number:
        number(v.asNumber());
        break;
      case Value::Kind::Text: {
        const std::string& s = v.asText();
        text(s);
        break;
      }
      case Value::Kind::Array: {
        const auto& items = v.items();
        head(0x80, items.size());
        for (const Value& item : items) {
          if (storable(item)) value(item, depth + 1);
          else put(0xF6);
        }
        break;
      }
      case Value::Kind::Object: {
        const auto& entries = v.fields().entries();
        // The map head states the member count up front, so members are counted first. The count
        // and the loop below must apply the same test, or a reader would lose its place.
        std::size_t n = 0;
        for (const auto& [key, item] : entries) n += storable(item) ? 1 : 0;
        head(0xA0, n);
        for (const auto& [key, item] : entries) {
          if (!storable(item)) continue;
          text(key);
          value(item, depth + 1);
        }
        break;
      }
      default:  // undefined, null, function
        put(0xF6);
    }
  }

 private:
  // Room for n more bytes; returns where they go. The write position is kept
  // in the writer, not read back through the vector, so that the common case
  // is one comparison.
  uint8_t* room(std::size_t n) {
    if (static_cast<std::size_t>(end_ - at_) < n) grow(n);
    uint8_t* at = at_;
    at_ += n;
    return at;
  }
  void grow(std::size_t n) {
    std::size_t used = static_cast<std::size_t>(at_ - out_.data());
    // Doubling keeps repeated growth cheap, and used + n covers a single large string: with 4000
    // bytes used of 4096, a request for 10000 resizes to 14000. Both pointers are then rebuilt,
    // since resize may reallocate.
    out_.resize(std::max(2 * out_.size(), used + n));
    at_ = out_.data() + used;
    end_ = out_.data() + out_.size();
  }
  void put(uint8_t b) { *room(1) = b; }
  void put3(uint8_t a, uint8_t b, uint8_t c) {
    uint8_t* p = room(3);
    p[0] = a;
    p[1] = b;
    p[2] = c;
  }
  void text(const std::string& s) {
    head(0x60, s.size());
    if (!s.empty()) std::memcpy(room(s.size()), s.data(), s.size());
  }
  void bigEndian(uint64_t n, int bytes) {
    uint8_t* p = room(static_cast<std::size_t>(bytes));
    for (int k = bytes - 1; k >= 0; --k) *p++ = static_cast<uint8_t>(n >> (8 * k));
  }

  // The initial byte of a major type and its argument, in the fewest bytes.
  void head(uint8_t major, uint64_t n) {
    // The argument 23 still fits in the initial byte, while 24 takes a second one. For major 0x00,
    // 500 is written 19 01 F4.
    if (n <= 0x17) {
      put(static_cast<uint8_t>(major + n));
    } else if (n <= 0xFF) {
      put(static_cast<uint8_t>(major + 0x18));
      bigEndian(n, 1);
    } else if (n <= 0xFFFF) {
      put(static_cast<uint8_t>(major + 0x19));
      bigEndian(n, 2);
    } else if (n <= 0xFFFFFFFF) {
      put(static_cast<uint8_t>(major + 0x1A));
      bigEndian(n, 4);
    } else {
      put(static_cast<uint8_t>(major + 0x1B));
      bigEndian(n, 8);
    }
  }

  void number(double d) {
    if (std::isnan(d)) {
      put3(0xF9, 0x7E, 0x00);
    } else if (std::isinf(d)) {
      put3(0xF9, d > 0 ? 0x7C : 0xFC, 0x00);
    } else if (d >= static_cast<double>(std::numeric_limits<float>::lowest()) &&
               d <= static_cast<double>(std::numeric_limits<float>::max()) &&
               static_cast<double>(static_cast<float>(d)) == d) {
      put(0xFA);
      bigEndian(std::bit_cast<uint32_t>(static_cast<float>(d)), 4);
    } else {
      put(0xFB);
      bigEndian(std::bit_cast<uint64_t>(d), 8);
    }
  }

  std::vector<uint8_t>& out_;
  uint8_t* at_ = nullptr;
  uint8_t* end_ = nullptr;
};

}  // namespace

std::vector<uint8_t> toCbor(const Value& value) {
  std::vector<uint8_t> out;
  // The temporary writer is destroyed at the end of this statement, which trims out to the bytes
  // written before it is returned.
  CborWriter(out).value(value, 0);
  return out;
}

}  // namespace platform
