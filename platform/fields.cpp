/*
 * Keeps fields in a vector in declaration order, with a map from each name to its vector position.
 * Reads and writes by name go through find, and every path that stores a value goes through
 * convert, so a stored value matches its field's type.
 */
#include "platform/fields.hpp"

#include "platform/errors.hpp"

namespace platform {

void FieldSet::declare(const std::string& name, Type type, Value initial) {
  auto it = index_.find(name);
  if (it != index_.end()) {
    fields_[it->second].type = type;
    fields_[it->second].value = convert(type, initial);
    return;
  }
  // The size before the push is the new field's position: the third name gets 2. Nothing erases or
  // reorders fields_, so positions stay valid.
  index_.emplace(name, fields_.size());
  fields_.push_back(Field{name, type, convert(type, initial)});
}

void FieldSet::declareInt(const std::string& name, int32_t initial) { declare(name, Type::Int, Value(initial)); }

void FieldSet::declareBoolean(const std::string& name, bool initial) { declare(name, Type::Boolean, Value(initial)); }

bool FieldSet::declared(std::string_view name) const { return index_.count(std::string(name)) != 0; }

FieldSet::Field& FieldSet::find(std::string_view name) {
  auto it = index_.find(std::string(name));
  if (it == index_.end()) throw RuntimeError("no state field named " + std::string(name));
  return fields_[it->second];
}

const FieldSet::Field& FieldSet::find(std::string_view name) const {
  // The cast lets both overloads share one lookup; the non-const find itself modifies nothing.
  return const_cast<FieldSet*>(this)->find(name);
}

FieldSet::Type FieldSet::typeOf(std::string_view name) const { return find(name).type; }

Value FieldSet::get(std::string_view name) const { return find(name).value; }

int32_t FieldSet::getInt(std::string_view name) const { return find(name).value.toInt(); }

bool FieldSet::getBoolean(std::string_view name) const { return find(name).value.toBoolean(); }

void FieldSet::set(std::string_view name, const Value& v) {
  // An unknown name throws here, before anything is stored.
  Field& f = find(name);
  f.value = convert(f.type, v);
}

Value FieldSet::convert(Type type, const Value& v) {
  return type == Type::Int ? Value(v.toInt()) : Value(v.toBoolean());
}

void FieldSet::restore(const Value& record) {
  for (auto& f : fields_) f.value = convert(f.type, record.get(f.name));
}

void FieldSet::reset() {
  // The declared types stay, so later stores convert as before.
  for (auto& f : fields_) f.value = convert(f.type, Value());
}

}  // namespace platform
