// The shell's fields as data: a reference to a typed member, read and written
// as Values with the game's conversions, and the key table of the progress
// store that drives its restore.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/value.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using FieldRef = std::variant<int32_t GameShell::*, uint32_t GameShell::*, double GameShell::*, bool GameShell::*,
                              std::string GameShell::*, platform::Value GameShell::*>;

// The field's value as a Value (lists and objects by reference).
platform::Value readField(const GameShell& shell, FieldRef ref);
// Stores v into the field, converted to the field's type: a text into a number
// field gives its number, a number into a text field its decimal text, a
// fraction into an int field truncates. A list or object field takes only a
// list or an object (the same one, shared); false when v did not fit.
bool writeField(GameShell& shell, FieldRef ref, const platform::Value& v);

// When a stored key is copied back into its field.
enum class Restore {
  Present,          // when present (neither absent nor null)
  PresentEarlyOrLate,  // the same, but only on frame 2 or on frame 10 and later
  Always,           // whether present or not; absent gives false or 0
  Never,
};

// Where a key restores to, besides a plain field.
enum class Target { Field, CompletionMap };

struct StoreKey {
  const char* key;
  FieldRef field;  // the field of the same name (tcoin: totalCoins); unused for the completion map
  Restore restore;
  Target target = Target::Field;
};

// Every key of the progress store that the shell knows, with its restore rule.
const std::vector<StoreKey>& storeKeys();
const StoreKey* findStoreKey(const std::string& key);

}  // namespace vortalis
