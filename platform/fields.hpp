// Named state fields: a level declares its state fields once, with their type,
// and routines read and write them by name. Stores convert to the declared type
// (a fraction stored into an int field truncates toward zero).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/value.hpp"

namespace platform {

class FieldSet {
 public:
  enum class Type { Int, Boolean };
  struct Field {
    std::string name;
    Type type;
    Value value;
  };

  // Declaring a name again keeps its first place and changes its type and value.
  void declareInt(const std::string& name, int32_t initial = 0);
  void declareBoolean(const std::string& name, bool initial = false);

  bool declared(std::string_view name) const;
  Type typeOf(std::string_view name) const;

  // Unknown names raise a RuntimeError.
  Value get(std::string_view name) const;
  int32_t getInt(std::string_view name) const;
  bool getBoolean(std::string_view name) const;
  void set(std::string_view name, const Value& v);

  // The value converted to the field's type.
  static Value convert(Type type, const Value& v);

  // Every declared field from the key of the same name, in declaration order;
  // an absent key gives 0 or false.
  void restore(const Value& record);
  // Every declared field set to 0 or false.
  void reset();

  const std::vector<Field>& all() const { return fields_; }

 private:
  Field& find(std::string_view name);
  const Field& find(std::string_view name) const;
  void declare(const std::string& name, Type type, Value initial);

  std::vector<Field> fields_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace platform
