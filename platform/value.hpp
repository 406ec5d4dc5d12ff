// Dynamic values for the game's key/value objects.
//
// A Value is undefined, null, a boolean, a 32-bit int, a 32-bit uint, a number
// (double, NaN allowed), a text (UTF-8), an Array, an Object or a function.
// Arrays, Objects and functions are shared by reference: copying a Value copies
// the reference. Objects keep their keys in insertion order.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class Value;

struct ArrayData {
  std::vector<Value> items;
};

class ObjectData {
 public:
  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  Value& slot(const std::string& key);  // inserts undefined when missing
  bool erase(std::string_view key);
  std::size_t size() const;
  const std::vector<std::pair<std::string, Value>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, Value>> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

using Function = std::function<Value(const std::vector<Value>&)>;

struct Undefined {
  bool operator==(const Undefined&) const = default;
};
struct Null {
  bool operator==(const Null&) const = default;
};

class Value {
 public:
  enum class Kind { Undefined, Null, Boolean, Int, UInt, Number, Text, Array, Object, Function };

  Value() = default;
  Value(Null) : v_(Null{}) {}
  Value(bool b) : v_(b) {}
  template <typename I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
  Value(I i) {
    if constexpr (std::is_signed_v<I>) {
      if (i >= INT32_MIN && i <= INT32_MAX)
        v_ = static_cast<int32_t>(i);
      else
        v_ = static_cast<double>(i);
    } else {
      if (i <= static_cast<std::make_unsigned_t<I>>(INT32_MAX))
        v_ = static_cast<int32_t>(i);
      else
        v_ = static_cast<double>(i);
    }
  }
  Value(double d) : v_(d) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(Function f) : v_(std::make_shared<Function>(std::move(f))) {}

  static Value null() { return Value(Null{}); }
  static Value uint(uint32_t u) {
    Value v;
    v.v_ = UIntBox{u};
    return v;
  }
  static Value array(std::initializer_list<Value> items = {});
  static Value arrayOf(std::vector<Value> items);
  static Value object();
  static Value object(std::initializer_list<std::pair<std::string, Value>> entries);

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool isUndefined() const { return kind() == Kind::Undefined; }
  bool isNull() const { return kind() == Kind::Null; }
  // Neither undefined nor null.
  bool present() const { return !isUndefined() && !isNull(); }
  bool isBoolean() const { return kind() == Kind::Boolean; }
  bool isNumeric() const { return kind() == Kind::Int || kind() == Kind::UInt || kind() == Kind::Number; }
  bool isText() const { return kind() == Kind::Text; }
  bool isArray() const { return kind() == Kind::Array; }
  bool isObject() const { return kind() == Kind::Object; }
  bool isFunction() const { return kind() == Kind::Function; }

  // The game's conversions.
  bool toBoolean() const;
  double toNumber() const;
  int32_t toInt() const;    // truncates toward zero, wraps modulo 2^32; NaN gives 0
  uint32_t toUint() const;
  std::string toText() const;

  // Arrays. Reads out of range give undefined; writes past the end grow the array.
  std::size_t length() const;
  Value at(std::size_t i) const;
  void setAt(std::size_t i, Value v);
  void push(Value v);
  std::vector<Value>& items();  // throws unless an Array
  const std::vector<Value>& items() const;
  int indexOf(const Value& v) const;  // strict equality, -1 when absent
  Value copyArray() const;            // a new array with the same elements

  // Objects. Reads of a missing key give undefined.
  Value get(std::string_view key) const;
  void set(const std::string& key, Value v);
  bool has(std::string_view key) const;  // the key exists (whatever its value)
  bool erase(std::string_view key);
  std::vector<std::string> keys() const;
  ObjectData& fields();  // throws unless an Object
  const ObjectData& fields() const;

  Value call(const std::vector<Value>& args = {}) const;

  // Identity for shared kinds, value for the others (numbers compare by value
  // across int, uint and number; NaN is unequal to itself).
  bool strictEquals(const Value& o) const;
  bool operator==(const Value& o) const { return strictEquals(o); }
  // The same shared object (both arrays, objects or functions).
  bool sameRef(const Value& o) const;

  // A readable form for messages: JSON-like, texts quoted.
  std::string describe() const;

  const char* kindName() const;

  // Raw access to scalars (exact kinds only).
  bool asBool() const { return std::get<bool>(v_); }
  int32_t asInt() const { return std::get<int32_t>(v_); }
  uint32_t asUint() const { return std::get<UIntBox>(v_).u; }
  double asNumber() const { return std::get<double>(v_); }
  const std::string& asText() const { return std::get<std::string>(v_); }

 private:
  struct UIntBox {
    uint32_t u;
    bool operator==(const UIntBox&) const = default;
  };
  std::variant<Undefined, Null, bool, int32_t, UIntBox, double, std::string, std::shared_ptr<ArrayData>,
               std::shared_ptr<ObjectData>, std::shared_ptr<Function>>
      v_;
};

inline std::size_t ObjectData::size() const { return entries_.size(); }

// Readable values in test failure messages.
inline void PrintTo(const Value& v, std::ostream* os) { *os << v.kindName() << " " << v.describe(); }

// Number to text the way the game prints numbers: integers without a fraction,
// shortest round-trip digits, exponent form outside 1e-7 .. 1e21.
std::string numberToText(double d);
// Text to number: surrounding blanks ignored, "" is 0, unsigned "0x" hex, Infinity,
// anything else that is not a whole decimal literal is NaN.
double textToNumber(std::string_view s);
// Truncation toward zero with 32-bit wrap-around; NaN and infinities give 0.
int32_t numberToInt(double d);

}  // namespace platform
