/*
 * Implements a dynamically typed value and its conversions between booleans, numbers and text.
 * Arrays, objects and functions are held through shared pointers, so copies of a Value refer to
 * the same contents and a change through one shows in the others. The reading methods answer a
 * value of the wrong kind with an empty result, while the changing ones mostly go through items()
 * or fields(), which throw a RuntimeError. The conversions build on each other: toInt() uses
 * toNumber(), which for arrays uses toText() and textToNumber().
 */
#include "platform/value.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "platform/errors.hpp"

namespace platform {

// ---- ObjectData -----------------------------------------------------------

const Value* ObjectData::find(std::string_view key) const {
  // entries_ keeps the pairs in the order they were added, and index_ gives a key's position
  // there. The pointer returned is good only until an entry is added or removed.
  auto it = index_.find(std::string(key));
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

Value* ObjectData::find(std::string_view key) {
  auto it = index_.find(std::string(key));
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

Value& ObjectData::slot(const std::string& key) {
  auto it = index_.find(key);
  if (it != index_.end()) return entries_[it->second].second;
  // The size before the append is the new entry's position, so the index is filled first. A new
  // key starts with a default Value, and the reference returned does not outlive the next
  // insertion.
  index_.emplace(key, entries_.size());
  entries_.emplace_back(key, Value());
  return entries_.back().second;
}

bool ObjectData::erase(std::string_view key) {
  auto it = index_.find(std::string(key));
  if (it == index_.end()) return false;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
  // Each entry behind the erased one moves down a place, so the positions are rebuilt: erasing b
  // from a, b, c moves c from 2 to 1. The cost grows with the size of the object.
  index_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
  return true;
}

// ---- construction -----------------------------------------------------------

Value Value::array(std::initializer_list<Value> items) {
  return arrayOf(std::vector<Value>(items));
}

Value Value::arrayOf(std::vector<Value> items) {
  Value v;
  auto data = std::make_shared<ArrayData>();
  data->items = std::move(items);
  v.v_ = std::move(data);
  return v;
}

Value Value::object() {
  Value v;
  v.v_ = std::make_shared<ObjectData>();
  return v;
}

Value Value::object(std::initializer_list<std::pair<std::string, Value>> entries) {
  Value v = object();
  // A key given twice keeps its first position and its last value.
  for (const auto& [k, val] : entries) v.set(k, val);
  return v;
}

// ---- conversions ------------------------------------------------------------

std::string numberToText(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  // Catches negative zero as well, which prints without a sign.
  if (d == 0) return "0";
  std::string sign = d < 0 ? "-" : "";
  double a = std::fabs(d);
  // Shortest round-trip digits in scientific form: "d.ddde[+-]x".
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
  // 1500 gives "1.5e+03", hence the digits "15", k = 2 and n = 4. The branches below differ only
  // in where the point goes among these digits.
  std::string sci(buf, res.ptr);
  auto epos = sci.find('e');
  std::string mant = sci.substr(0, epos);
  int exp10 = std::atoi(sci.c_str() + epos + 1);
  std::string digits;
  for (char c : mant)
    if (c != '.') digits += c;
  int k = static_cast<int>(digits.size());
  int n = exp10 + 1;  // value = 0.digits * 10^n
  std::string out;
  // Whole numbers, filled up with zeros: "15" with n = 4 becomes "1500".
  if (k <= n && n <= 21) {
    out = digits + std::string(static_cast<std::size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    // The point falls inside the digits: 12.5 has "125" and n = 2.
    out = digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
  } else if (-6 < n && n <= 0) {
    // Small fractions get leading zeros: 0.00125 has "125" and n = -2, so two zeros follow the
    // point.
    out = "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
  } else {
    // Everything else takes an exponent, one less than n because a digit stands before the point:
    // 1e21 has n = 22 and gives "1e+21", 1.5e-7 has n = -6 and gives "1.5e-7".
    int e = n - 1;
    out = digits.substr(0, 1);
    if (k > 1) out += "." + digits.substr(1);
    out += e < 0 ? "e-" : "e+";
    out += std::to_string(std::abs(e));
  }
  return sign + out;
}

double textToNumber(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  // Empty or blank text counts as zero, not as NaN.
  if (s.empty()) return 0;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  bool neg = false;
  std::string_view body = s;
  if (body.front() == '+' || body.front() == '-') {
    neg = body.front() == '-';
    body.remove_prefix(1);
  }
  if (body == "Infinity") return neg ? -INFINITY : INFINITY;
  // A lone "0x" is too short for this branch; the decimal scan below stops at its x and gives NaN.
  if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
    if (body.data() != s.data()) return nan;  // hex takes no sign
    double v = 0;
    for (char c : body.substr(2)) {
      int digit;
      if (c >= '0' && c <= '9')
        digit = c - '0';
      else if (c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
      else
        return nan;
      // "0x1F" goes 0, 1, then 1 * 16 + 15 = 31.
      v = v * 16 + digit;
    }
    return neg ? -v : v;
  }
  // A decimal literal: digits, an optional fraction, an optional exponent.
  std::size_t i = 0, intDigits = 0, fracDigits = 0;
  while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) ++i, ++intDigits;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) ++i, ++fracDigits;
  }
  // "5." and ".5" pass, while "." alone has no digit on either side.
  if (intDigits + fracDigits == 0) return nan;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) ++i, ++expDigits;
    if (expDigits == 0) return nan;
  }
  // The whole text must have been used up. The scan is needed because strtod() would also take
  // forms such as "nan", or stop quietly at the first odd character.
  if (i != body.size()) return nan;
  // Copied because a string_view need not end in NUL, which strtod() relies on. A literal too
  // large for a double, such as "1e999", becomes infinity.
  double v = std::strtod(std::string(body).c_str(), nullptr);
  return neg ? -v : v;
}

// Drops the fraction and wraps modulo 2^32 where a plain cast would be undefined: 3000000000
// becomes -1294967296, and -1.5 becomes -1. NaN and the infinities give 0.
int32_t numberToInt(double d) {
  if (!std::isfinite(d)) return 0;
  double t = std::trunc(d);
  double m = std::fmod(t, 4294967296.0);
  // fmod() keeps the sign of its first argument; the shift brings the remainder into the range of
  // uint32_t before the cast.
  if (m < 0) m += 4294967296.0;
  auto u = static_cast<uint32_t>(m);
  return static_cast<int32_t>(u);
}

bool Value::toBoolean() const {
  switch (kind()) {
    case Kind::Undefined:
    case Kind::Null:
      return false;
    case Kind::Boolean:
      return asBool();
    case Kind::Int:
      return asInt() != 0;
    case Kind::UInt:
      return asUint() != 0;
    case Kind::Number:
      return !(asNumber() == 0 || std::isnan(asNumber()));
    case Kind::Text:
      // Goes by length alone, so the texts "0" and "false" are true.
      return !asText().empty();
    default:
      // Arrays, objects and functions are true even when empty.
      return true;
  }
}

double Value::toNumber() const {
  switch (kind()) {
    case Kind::Undefined:
      return std::numeric_limits<double>::quiet_NaN();
    case Kind::Null:
      return 0;
    case Kind::Boolean:
      return asBool() ? 1 : 0;
    case Kind::Int:
      return asInt();
    case Kind::UInt:
      return asUint();
    case Kind::Number:
      return asNumber();
    case Kind::Text:
      return textToNumber(asText());
    case Kind::Array:
      // An array converts through its text form, as in the game's scripts.
      return textToNumber(toText());
    default:
      return std::numeric_limits<double>::quiet_NaN();
  }
}

int32_t Value::toInt() const {
  if (kind() == Kind::Int) return asInt();
  return numberToInt(toNumber());
}

// Keeps the 32 bits and reads them as unsigned: -1 becomes 4294967295.
uint32_t Value::toUint() const { return static_cast<uint32_t>(toInt()); }

std::string Value::toText() const {
  switch (kind()) {
    case Kind::Undefined:
      return "undefined";
    case Kind::Null:
      return "null";
    case Kind::Boolean:
      return asBool() ? "true" : "false";
    case Kind::Int:
      return std::to_string(asInt());
    case Kind::UInt:
      return std::to_string(asUint());
    case Kind::Number:
      return numberToText(asNumber());
    case Kind::Text:
      return asText();
    case Kind::Array: {
      std::string out;
      const auto& xs = items();
      for (std::size_t i = 0; i < xs.size(); ++i) {
        if (i) out += ",";
        // An element that is not present() leaves its place empty, as in "1,,3". Nested arrays run
        // together, so [1,[2,3]] gives "1,2,3".
        if (xs[i].present()) out += xs[i].toText();
      }
      return out;
    }
    case Kind::Object:
      return "[object Object]";
    case Kind::Function:
      return "function Function() {}";
  }
  return "";
}

// ---- arrays ---------------------------------------------------------------

std::vector<Value>& Value::items() {
  if (!isArray()) throw RuntimeError(std::string("not an Array: ") + describe());
  return std::get<std::shared_ptr<ArrayData>>(v_)->items;
}

const std::vector<Value>& Value::items() const {
  if (!isArray()) throw RuntimeError(std::string("not an Array: ") + describe());
  return std::get<std::shared_ptr<ArrayData>>(v_)->items;
}

std::size_t Value::length() const { return isArray() ? items().size() : 0; }

Value Value::at(std::size_t i) const {
  if (!isArray()) return Value();
  const auto& xs = items();
  // Past the end gives a default Value, the same as for a value that is no array.
  return i < xs.size() ? xs[i] : Value();
}

void Value::setAt(std::size_t i, Value v) {
  auto& xs = items();
  // Writing past the end fills the gap with default values: setAt(5, v) on an array of 2 makes it
  // 6 long. The argument is held by value, so it survives the resize even if it came from this
  // array.
  if (i >= xs.size()) xs.resize(i + 1);
  xs[i] = std::move(v);
}

void Value::push(Value v) { items().push_back(std::move(v)); }

int Value::indexOf(const Value& v) const {
  if (!isArray()) return -1;
  const auto& xs = items();
  // Compares as strictEquals() does, so a search for NaN finds nothing, and arrays and objects
  // match by identity.
  for (std::size_t i = 0; i < xs.size(); ++i)
    if (xs[i].strictEquals(v)) return static_cast<int>(i);
  return -1;
}

// Copies one level: the new array has its own list, but nested arrays and objects are shared with
// the old one.
Value Value::copyArray() const { return arrayOf(items()); }

// ---- objects --------------------------------------------------------------

ObjectData& Value::fields() {
  if (!isObject()) throw RuntimeError(std::string("not an Object: ") + describe());
  return *std::get<std::shared_ptr<ObjectData>>(v_);
}

const ObjectData& Value::fields() const {
  if (!isObject()) throw RuntimeError(std::string("not an Object: ") + describe());
  return *std::get<std::shared_ptr<ObjectData>>(v_);
}

Value Value::get(std::string_view key) const {
  if (!isObject()) return Value();
  const Value* v = fields().find(key);
  // A missing key and a key holding an undefined value look the same here; has() tells them apart.
  return v ? *v : Value();
}

// Adds the key if needed. Throws when this value is not an Object, unlike erase(), which returns
// false.
void Value::set(const std::string& key, Value v) { fields().slot(key) = std::move(v); }

bool Value::has(std::string_view key) const { return isObject() && fields().find(key) != nullptr; }

bool Value::erase(std::string_view key) { return isObject() && fields().erase(key); }

std::vector<std::string> Value::keys() const {
  std::vector<std::string> out;
  if (!isObject()) return out;
  for (const auto& e : fields().entries()) out.push_back(e.first);
  return out;
}

Value Value::call(const std::vector<Value>& args) const {
  if (!isFunction()) throw RuntimeError(std::string("not a function: ") + describe());
  // The callee gets the argument list as it stands; its result is passed on, and so is anything it
  // throws.
  return (*std::get<std::shared_ptr<Function>>(v_))(args);
}

// ---- comparison and description -----------------------------------------------

bool Value::sameRef(const Value& o) const {
  if (kind() != o.kind()) return false;
  switch (kind()) {
    case Kind::Array:
      return std::get<std::shared_ptr<ArrayData>>(v_) == std::get<std::shared_ptr<ArrayData>>(o.v_);
    case Kind::Object:
      return std::get<std::shared_ptr<ObjectData>>(v_) == std::get<std::shared_ptr<ObjectData>>(o.v_);
    case Kind::Function:
      return std::get<std::shared_ptr<Function>>(v_) == std::get<std::shared_ptr<Function>>(o.v_);
    default:
      return false;
  }
}

bool Value::strictEquals(const Value& o) const {
  // The numeric kinds compare by value across kinds, so an int 1 equals a number 1.0. NaN equals
  // nothing, itself included.
  if (isNumeric() && o.isNumeric()) return toNumber() == o.toNumber();
  // No conversion beyond that: the text "1" differs from the number 1, and undefined from null.
  if (kind() != o.kind()) return false;
  switch (kind()) {
    case Kind::Undefined:
    case Kind::Null:
      return true;
    case Kind::Boolean:
      return asBool() == o.asBool();
    case Kind::Text:
      return asText() == o.asText();
    default:
      return sameRef(o);
  }
}

const char* Value::kindName() const {
  // The order must follow the alternatives of v_, whose index picks the name.
  static const char* names[] = {"undefined", "null", "boolean", "int", "uint", "number", "text", "Array", "Object", "function"};
  return names[v_.index()];
}

static void quote(std::string& out, const std::string& s) {
  out += '"';
  for (char c : s) {
    // Quotes and backslashes are escaped so that the end of the text stays clear, and newlines so
    // that it stays on one line; other characters go out unchanged.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  out += '"';
}

// Unlike toText(), this keeps the structure visible: texts are quoted, arrays have brackets, and a
// null element is written out. The array [1,"a",null] reads [1,"a",null] here. Errors thrown by
// items(), fields() and call() include this form.
std::string Value::describe() const {
  std::string out;
  switch (kind()) {
    case Kind::Text:
      quote(out, asText());
      return out;
    case Kind::Array: {
      out = "[";
      const auto& xs = items();
      for (std::size_t i = 0; i < xs.size(); ++i) {
        if (i) out += ",";
        out += xs[i].describe();
      }
      return out + "]";
    }
    case Kind::Object: {
      out = "{";
      bool first = true;
      // Entries come in the order they were added, so objects with equal contents can read
      // differently.
      for (const auto& [k, v] : fields().entries()) {
        if (!first) out += ",";
        first = false;
        quote(out, k);
        out += ":" + v.describe();
      }
      return out + "}";
    }
    case Kind::Function:
      return "function";
    default:
      return toText();
  }
}

}  // namespace platform
