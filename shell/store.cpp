// The progress store "Vortalis.conf" and the three level group files.
#include <string>

#include "platform/runtime.hpp"
#include "shell/game_shell.hpp"
#include "shell/shell_fields.hpp"

namespace vortalis {

using platform::Value;

// ---- fields as Values --------------------------------------------------------

Value readField(const GameShell& shell, FieldRef ref) {
  // The visitor receives the member pointer held in the reference, so the field's own type picks
  // the branch at compile time. Unsigned fields go through Value::uint; the other types use
  // Value's constructors.
  return std::visit(
      [&](auto member) -> Value {
        using T = std::remove_cvref_t<decltype(shell.*member)>;
        if constexpr (std::is_same_v<T, uint32_t>)
          return Value::uint(shell.*member);
        else
          return Value(shell.*member);
      },
      ref);
}

// The field's type, not the value's, decides the conversion. Number, bool and text fields are
// therefore written even when v is absent, with whatever the conversion yields.
bool writeField(GameShell& shell, FieldRef ref, const Value& v) {
  return std::visit(
      [&](auto member) -> bool {
        using T = std::remove_cvref_t<decltype(shell.*member)>;
        if constexpr (std::is_same_v<T, int32_t>)
          shell.*member = v.toInt();
        else if constexpr (std::is_same_v<T, uint32_t>)
          shell.*member = v.toUint();
        else if constexpr (std::is_same_v<T, double>)
          shell.*member = v.toNumber();
        else if constexpr (std::is_same_v<T, bool>)
          shell.*member = v.toBoolean();
        else if constexpr (std::is_same_v<T, std::string>)
          shell.*member = v.toText();
        else {
          // Fields that are themselves a Value take only an array or an object. With a number or
          // an absent value the field keeps its content and the caller gets false, which
          // retriveDatas1 ignores.
          if (!v.isArray() && !v.isObject()) return false;
          shell.*member = v;
        }
        return true;
      },
      ref);
}

// ---- the key table -------------------------------------------------------------

const std::vector<StoreKey>& storeKeys() {
  using G = GameShell;
  using R = Restore;
  // Built on the first call; its order is the order in which retriveDatas1 restores. `tcoin` and
  // `totalCoins` name the same field, but only `tcoin` is read back, so a differing `totalCoins`
  // in the file cannot override it.
  static const std::vector<StoreKey> table = {
      // Validity and coins.
      {"tcoin", &G::totalCoins, R::Always},
      {"totalCoins", &G::totalCoins, R::Never},
      {"TotalHintCount", &G::TotalHintCount, R::Present},
      {"SarrShownHint", &G::SarrShownHint, R::Present},
      {"ZSarrShownHint", &G::ZSarrShownHint, R::Present},
      {"SSKarrShownHint", &G::SSKarrShownHint, R::Present},
      {"SPVarrShownHint", &G::SPVarrShownHint, R::Present},
      {"dontshow_hintvar", &G::dontshow_hintvar, R::Always},
      {"dontshow_videovar", &G::dontshow_videovar, R::Always},
      {"dontshow_skipvar", &G::dontshow_skipvar, R::Always},
      {"ULwalk_var2", &G::ULwalk_var2, R::Always},
      {"levelSkipCount", &G::levelSkipCount, R::Present},
      {"levelComplete", &G::levelComplete, R::Present},
      {"SpentCount", &G::SpentCount, R::Present},
      {"RewardStance", &G::RewardStance, R::Present},
      {"GofferTimeFinish", &G::GofferTimeFinish, R::Present},
      {"GsaveTime", &G::GsaveTime, R::Present},
      {"GtaotalRtime", &G::GtaotalRtime, R::Present},
      {"isGiftBoxAvaiable", &G::isGiftBoxAvaiable, R::Present},
      // Level progress.
      {"ssst", &G::ssst, R::Present},
      {"arrWaitingRemove", &G::arrWaitingRemove, R::Present},
      {"completed", &G::sharedobj, R::Present, Target::CompletionMap},
      {"StarArray", &G::StarArray, R::Present},
      {"PROGRESS_COUNT", &G::PROGRESS_COUNT, R::Present},
      {"LearderValue", &G::LearderValue, R::Present},
      {"lastEntryNo", &G::lastEntryNo, R::Present},
      {"LastEntryLevel", &G::LastEntryLevel, R::Present},
      {"caseLevel", &G::caseLevel, R::Never},
      {"Object1to10", &G::Object1to10, R::Present},
      {"Object11to20", &G::Object11to20, R::Present},
      {"Object21to30", &G::Object21to30, R::Present},
      // Settings, language and start.
      {"Language", &G::Language, R::PresentEarlyOrLate},
      {"Langstr", &G::Langstr, R::PresentEarlyOrLate},
      {"str3", &G::str3, R::PresentEarlyOrLate},
      {"LangPanelSaw", &G::LangPanelSaw, R::Present},
      {"bgsoundon", &G::bgsoundon, R::PresentEarlyOrLate},
      {"effctsound", &G::effctsound, R::PresentEarlyOrLate},
      {"pressFin", &G::pressFin, R::Present},
      {"SessionNumber", &G::SessionNumber, R::Present},
      {"IsUpdateClicked", &G::IsUpdateClicked, R::Present},
      {"ULrateusstar", &G::ULrateusstar, R::Present},
      {"GameEnterOnce", &G::GameEnterOnce, R::Never},
      {"serverno", &G::serverno, R::Never},
      {"srcUrl", &G::srcUrl, R::Never},
      // Services.
      {"CloudCheck1", &G::CloudCheck1, R::Present},
      {"LastShownPromo", &G::LastShownPromo, R::Present},
      {"CurChange", &G::CurChange, R::Present},
      {"CurChangeFull", &G::CurChangeFull, R::Present},
      {"LastClickPromFull", &G::LastClickPromFull, R::Present},
  };
  return table;
}

// Returns a pointer into the static table, so callers may keep it and must not free it.
const StoreKey* findStoreKey(const std::string& key) {
  for (const StoreKey& k : storeKeys())
    if (key == k.key) return &k;
  return nullptr;
}

// ---- the store -------------------------------------------------------------------

void GameShell::putKey(const std::string& key) {
  // putKey changes the store in memory only; the value reaches the file when MainStorage writes
  // the store.
  if (!sharedobj3.isObject()) return;  // before frame script 2 there is no store object
  const StoreKey* k = findStoreKey(key);
  if (!k) throw platform::RuntimeError("putKey: " + key + " is not a key of the progress store");
  // For `completed` only the inner `data` map is stored, not the object around it. retriveDatas1
  // does the reverse and puts the stored map back under `data`.
  if (k->target == Target::CompletionMap)
    sharedobj3.set(key, sharedobj.get("data"));
  else
    sharedobj3.set(key, readField(*this, k->field));
}

// Refreshes `tcoin` from totalCoins at each write, so a file written here passes the `tcoin` test
// in readFilesAtStart. The other keys go out as they last stood in sharedobj3, so a changed field
// needs putKey first.
void GameShell::MainStorage() {
  if (!sharedobj3.isObject() || !old_f) return;
  sharedobj3.set("tcoin", totalCoins);
  // A failed write changes nothing: the store in memory stays as it is.
  old_f->writeObject(kStoreFile, sharedobj3);
}

void GameShell::retriveDatas1() {
  if (!sharedobj3.isObject()) return;
  int f = currentFrame();
  // The language and sound keys are restored only on frame 2 or from frame 10 on. On frame 5, for
  // example, Language keeps its running value while ssst is still restored.
  bool earlyOrLate = f == 2 || f >= 10;
  for (const StoreKey& k : storeKeys()) {
    Value v = sharedobj3.get(k.key);
    switch (k.restore) {
      case Restore::Never:
        continue;
      case Restore::PresentEarlyOrLate:
        if (!earlyOrLate) continue;
        [[fallthrough]];
      case Restore::Present:
        // A key missing from the store leaves the field at its current value.
        if (!v.present()) continue;
        break;
      // Here a missing key is not skipped: writeField converts the absent value, which overwrites
      // a number, bool or text field.
      case Restore::Always:
        break;
    }
    if (k.target == Target::CompletionMap) {
      // Anything but an object is ignored, so sharedobj keeps the completion map it already has.
      if (v.isObject()) sharedobj.set("data", v);
      continue;
    }
    writeField(*this, k.field, v);
  }
  // On frame 2 the screens that the refresh writes to do not exist yet.
  try {
    updateCoins();
  } catch (const std::exception&) {
  }
}

// Only upper bounds are tested: 10 gives the first group, 11 the second, 31 none. Zero and
// negative numbers fall into the first group, so a caller that must refuse them checks beforehand,
// as seedGame does.
Value* GameShell::groupOf(int n) {
  if (n <= 10) return &Object1to10;
  if (n <= 20) return &Object11to20;
  if (n <= 30) return &Object21to30;
  return nullptr;
}

namespace {

// The ranges must stay in step with groupOf and groupKey, or a group would be written to another
// group's file. Numbers above 30 get the last name, so callers settle the range first.
const char* groupFile(int n) {
  if (n <= 10) return "File1to10.conf";
  if (n <= 20) return "File11to20.conf";
  return "File21to30.conf";
}

const char* groupKey(int n) {
  if (n <= 10) return "Object1to10";
  if (n <= 20) return "Object11to20";
  return "Object21to30";
}

// Level 7 gives `Game7`. The group entries and the completion map are both looked up by this key,
// so changing its form would orphan stored records.
std::string gameKey(int n) { return "Game" + std::to_string(n); }

}  // namespace

// Uses find rather than the index operator, so asking for a level without a record adds no entry
// to games.
Value GameShell::gameRecord(int n) const {
  auto it = games.find(n);
  return it == games.end() ? Value() : it->second;
}

// The current level ssst selects the group: 14 goes to Object11to20 and its file. Above 30 no
// group writer runs, and WriteGameData returns as well because groupOf gives null.
void GameShell::storeData1(const Value& record) {
  if (record.isUndefined()) return;
  if (ssst <= 10)
    Object1to10_storeData1(record);
  else if (ssst <= 20)
    Object11to20_storeData11(record);
  else if (ssst <= 30)
    Object21to30_storeData21(record);
  // Comes after the group writer, so that the group put into the store already holds the new
  // record.
  WriteGameData();
}

namespace {

// The group writers are alike: the record becomes the member and the group
// entry, and the group file is written whole. A failed write is not reported.
void writeGroup(GameShell& shell, Value& group, int n, const Value& record) {
  shell.games[n] = record;
  // A group that is not an object is replaced by an empty one, since the entry below needs an
  // object to go into.
  if (!group.isObject()) group = Value::object();
  group.set(gameKey(n), record);
  if (shell.old_f) shell.old_f->writeObject(groupFile(n), group);
}

}  // namespace

void GameShell::Object1to10_storeData1(const Value& record) { writeGroup(*this, Object1to10, ssst, record); }
void GameShell::Object11to20_storeData11(const Value& record) { writeGroup(*this, Object11to20, ssst, record); }
void GameShell::Object21to30_storeData21(const Value& record) { writeGroup(*this, Object21to30, ssst, record); }

bool GameShell::seedGame(int n, const Value& record) {
  // Takes the level from n instead of ssst and leaves the progress store alone. For 0 or 31 it
  // returns false before anything is changed.
  Value* group = n >= 1 ? groupOf(n) : nullptr;
  if (!group) return false;
  writeGroup(*this, *group, n, record);
  return true;
}

void GameShell::WriteGameData() {
  // The store's copy of the group is renewed only from frame 10 on, for a chosen level that is
  // unlocked.
  if (currentFrame() < 10 || ssst == 0 || !isUnlocked(ssst)) return;
  // Once the completion map has an entry for the level, saving its record no longer renews the
  // store's copy; the group file has been written by then.
  if (sharedobj.get("data").has(gameKey(ssst))) return;
  Value* group = groupOf(ssst);
  if (!group || !sharedobj3.isObject()) return;
  sharedobj3.set(groupKey(ssst), *group);
}

// Loads the current level's record from its group into games. A level without an entry, or outside
// the groups, gets an empty object; nothing is written to a file.
void GameShell::CreateStoreFun() {
  Value* group = groupOf(ssst);
  Value entry = group ? group->get(gameKey(ssst)) : Value();
  games[ssst] = entry.present() ? entry : Value::object();
}

// Requires old_f to be set. The defaults must come first, because retriveDatas1 returns without a
// store object and puts the completion map into sharedobj.
void GameShell::readFilesAtStart() {
  // Defaults: an empty completion map and a store holding an empty `data`.
  sharedobj = Value::object({{"data", Value::object()}});
  sharedobj3 = Value::object({{"data", Value::object()}});
  // The store counts only with `tcoin`; without it, it is written back at
  // once and applied from the next start on.
  if (auto stored = old_f->readObject(kStoreFile)) {
    sharedobj3 = *stored;
    if (sharedobj3.get("tcoin").present())
      retriveDatas1();
    else
      MainStorage();
  }
  // The groups always come from their files, never from the store's copies.
  for (int first : {1, 11, 21}) {
    // Emptying the member drops what retriveDatas1 may have just restored from the store, so a
    // group file that cannot be read leaves the group empty.
    Value* group = groupOf(first);
    *group = Value::object();
    if (old_f->exists(groupFile(first))) {
      if (auto read = old_f->readObject(groupFile(first))) *group = *read;
    } else {
      // Only a missing file is created here; one that exists but cannot be read stays untouched
      // until the next group write.
      old_f->writeObject(groupFile(first), *group);
    }
  }
  // The spend counters are per run.
  SpentCount = Value::array({""});
  // The array already has one element, so the counters occupy indices 1 to 101. This also replaces
  // any SpentCount that was just restored.
  for (int i = 1; i <= 101; ++i) SpentCount.push(0);
  GameEnterOnce = true;
  // putKey copies the field's current value, so the field is set before it and the file is written
  // after it.
  putKey("GameEnterOnce");
  MainStorage();
}

}  // namespace vortalis
