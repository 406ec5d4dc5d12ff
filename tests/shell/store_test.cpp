// The progress store and the level group files: restore by the key table,
// writing, and the group records.
#include "tests/shell/fixture.hpp"

#include "platform/json.hpp"
#include "shell/shell_fields.hpp"

#include <chrono>
#include <fstream>
#include <set>

namespace shell_test {
namespace {

using platform::Value;

Value json(const std::string& text) {
  auto v = platform::parseJsonText(text);
  if (!v) throw std::runtime_error("bad JSON in the test: " + text);
  return *v;
}

// A valid store (it has tcoin) with the given keys added.
Value storeWith(const std::string& keysJson) {
  Value store = json(keysJson);
  if (!store.has("tcoin")) store.set("tcoin", 0);
  return store;
}

struct RestoreCase {
  const char* name;
  const char* store;  // keys besides tcoin
  const char* field;
  const char* expected;  // the field after the restore on frame 2, as JSON
};

class RestoreTest : public ShellTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreTest, FrameTwoRestoresTheFieldAsTheKeyTableSays) {
  const RestoreCase& c = GetParam();
  writeStore(storeWith(c.store));
  play("waitfor label @shell declaration 5000\nexpect shell " + std::string(c.field) + " " + c.expected + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    KeyTable, RestoreTest,
    ::testing::Values(
        // present: copied when present, else the default stays; null counts as absent.
        RestoreCase{"present", R"({"TotalHintCount": 42.5})", "TotalHintCount", "42.5"},
        RestoreCase{"absent", R"({})", "TotalHintCount", "100"},
        RestoreCase{"null", R"({"ssst": null})", "ssst", "0"},
        RestoreCase{"list", R"({"arrWaitingRemove": [1, 16, 2]})", "arrWaitingRemove", "[1, 16, 2]"},
        RestoreCase{"completion", R"({"completed": {"Game1": true}})", "sharedobj", R"({"data": {"Game1": true}})"},
        // present, frame 2 or 10+: on frame 2 language and sound come back.
        RestoreCase{"language", R"({"Language": "chineseT", "str3": 12})", "Language", R"("chineseT")"},
        RestoreCase{"sound", R"({"bgsoundon": false})", "bgsoundon", "false"},
        // always: tcoin into totalCoins.
        RestoreCase{"tcoin", R"({"tcoin": 7})", "totalCoins", "7"},
        RestoreCase{"alwaysPresent", R"({"dontshow_skipvar": true})", "dontshow_skipvar", "true"},
        // never.
        RestoreCase{"neverCaseLevel", R"({"caseLevel": 3})", "caseLevel", "1"},
        RestoreCase{"neverServer", R"({"serverno": 2, "srcUrl": "https://elsewhere.example/"})", "serverno", "1"},
        // Conversion to the field's type.
        RestoreCase{"textToInt", R"({"LearderValue": "7"})", "LearderValue", "7"},
        RestoreCase{"numberToText", R"({"Langstr": 12})", "Langstr", R"("12")"},
        RestoreCase{"fractionToInt", R"({"lastEntryNo": 3.9})", "lastEntryNo", "3"},
        RestoreCase{"intToNumber", R"({"LastEntryLevel": 4})", "LastEntryLevel", "4"},
        RestoreCase{"textToBoolean", R"({"pressFin": "yes"})", "pressFin", "true"},
        // A value that cannot be a list leaves the list field alone.
        RestoreCase{"notAList", R"({"StarArray": 5, "pressFin": true})", "pressFin", "true"}),

    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

TEST_F(ShellTest, AlwaysKeysAreClearedWhenAbsentAndEarlyOrLateKeysWaitOnStartUpFrames) {
  writeStore(storeWith(R"({"Language": "french", "bgsoundon": false})"));
  play("waitfor label @shell ganalytics 10000\n");
  vortalis::GameShell& s = shell();
  EXPECT_EQ(s.Language, "french");
  // A restore on frames 3 to 9 (as after a cloud copy) keeps language and
  // sound, takes the other keys, and clears the absent "always" keys.
  s.dontshow_hintvar = true;
  s.totalCoins = 9;
  s.sharedobj3 = storeWith(R"({"Language": "german", "bgsoundon": true, "effctsound": false, "pressFin": true})");
  s.retriveDatas1();
  EXPECT_EQ(s.Language, "french");
  EXPECT_FALSE(s.bgsoundon);
  EXPECT_TRUE(s.effctsound);
  EXPECT_TRUE(s.pressFin);
  EXPECT_FALSE(s.dontshow_hintvar);
  EXPECT_EQ(s.totalCoins, 0);
}

// A crash during a save can leave the temporary file of its atomic replace;
// the next start removes those left for a while, and nothing else.
TEST_F(ShellTest, TheStartRemovesStaleTemporariesOfSavesAndNothingElse) {
  auto make = [&](const std::string& name, bool old) {
    fs::path file = dataDir / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
    if (old) fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
    return file;
  };
  struct Case {
    std::string name;
    bool old, removed;
  };
  const Case cases[] = {
      {".gameData.conf.vtmp.Ab12Cd", true, true},
      {".File1to10.conf.vtmp.000000", true, true},
      {"packages/.Tessor_12.so.vtmp.xYz789", true, true},
      {"promo/.NewlyReleased-Land.so.vtmp.QQQQQQ", true, true},
      {".gameData.conf.vtmp.Ab12Cd.keep", true, false},
      {".gameData.conf.vtmp.Ab12C", true, false},
      {".gameData.conf.vtmp.Ab-2Cd", true, false},
      {".settings.json.backup", true, false},
      {"notes.vtmp.Ab12Cd", true, false},
      {".games.vtmp.Ab12Cd/inside", true, false},
      {"other/.gameData.conf.vtmp.Ab12Cd", true, false},
      {".gameData.conf.vtmp.Ef34Gh", false, false},  // a save under way now
  };
  for (const Case& c : cases) make(c.name, c.old);
  play("wait 100\n");
  for (const Case& c : cases) EXPECT_EQ(fs::exists(dataDir / c.name), !c.removed) << c.name;
}

TEST_F(ShellTest, AFirstStartWritesTheStoreWithTcoinAndCreatesTheGroupFilesEmpty) {
  play("waitfor label @shell declaration 5000\n");
  Value store = stored();
  ASSERT_TRUE(store.isObject());
  EXPECT_TRUE(store.get("tcoin").strictEquals(Value(0)));
  EXPECT_TRUE(store.get("GameEnterOnce").toBoolean());
  EXPECT_EQ(store.get("data").describe(), "{}");
  for (const char* file : {"File1to10.conf", "File11to20.conf", "File21to30.conf"}) {
    auto group = storage->readObject(file);
    ASSERT_TRUE(group) << file;
    EXPECT_EQ(group->keys().size(), 0u) << file;
  }
}

TEST_F(ShellTest, AStoreWithoutTcoinIsWrittenBackWithItAndAppliedOnlyNextTime) {
  writeStore(json(R"({"TotalHintCount": 5, "LangPanelSaw": true, "mystery": [1, "two"]})"));
  play("waitfor label @shell declaration 5000\n");
  EXPECT_EQ(shell().TotalHintCount, 100);
  EXPECT_FALSE(shell().LangPanelSaw);
  Value store = stored();
  EXPECT_TRUE(store.get("tcoin").present());
  EXPECT_EQ(store.get("TotalHintCount").toNumber(), 5);
  // Keys the shell does not know stay and are written back.
  EXPECT_EQ(store.get("mystery").describe(), R"([1,"two"])");
  play("restart\nwaitfor label @shell declaration 5000\n");
  EXPECT_EQ(shell().TotalHintCount, 5);
  EXPECT_TRUE(shell().LangPanelSaw);
  EXPECT_EQ(stored().get("mystery").describe(), R"([1,"two"])");
}

TEST_F(ShellTest, AnUnreadableStoreLeavesTheDefaults) {
  ASSERT_TRUE(storage->writeBytes(vortalis::GameShell::kStoreFile, std::vector<uint8_t>{0xA5, 0x01}));
  play("waitfor label @shell declaration 5000\n");
  EXPECT_EQ(shell().TotalHintCount, 100);
  EXPECT_TRUE(stored().get("tcoin").present());
}

TEST_F(ShellTest, RestoredListsAreSharedWithTheStore) {
  writeStore(storeWith(R"({"arrWaitingRemove": [1, 16]})"));
  play("waitfor label @shell declaration 5000\n");
  vortalis::GameShell& s = shell();
  s.openall();
  s.openall();
  EXPECT_EQ(s.offlinecount, 0);
  // The store key is the list itself, so the appended numbers reach the file.
  EXPECT_TRUE(s.sharedobj3.get("arrWaitingRemove").sameRef(s.arrWaitingRemove));
  EXPECT_EQ(s.arrWaitingRemove.length(), 52u);
  EXPECT_EQ(s.arrWaitingRemove.indexOf(16), 1);
  s.MainStorage();
  EXPECT_EQ(stored().get("arrWaitingRemove").length(), 52u);
}

TEST_F(ShellTest, TheSpendCountersAreFreshOnEveryStart) {
  writeStore(storeWith(R"({"SpentCount": ["", 9, 4]})"));
  play("waitfor label @shell declaration 5000\n");
  const Value& spent = shell().SpentCount;
  ASSERT_EQ(spent.length(), 102u);
  EXPECT_EQ(spent.at(0).toText(), "");
  EXPECT_EQ(spent.at(1).toInt(), 0);
  EXPECT_EQ(spent.at(2).toInt(), 0);
}

TEST_F(ShellTest, GroupsComeFromTheirFilesNotFromTheStoreCopies) {
  ASSERT_TRUE(storage->writeObject("File1to10.conf", json(R"({"Game1": {"saved": "saved"}, "Game3": {"procount": 4}})")));
  writeStore(storeWith(R"({"Object1to10": {"Game2": {"saved": "saved"}}})"));
  // A group file that cannot be read leaves its group empty.
  ASSERT_TRUE(storage->writeBytes("File11to20.conf", std::vector<uint8_t>{}));
  play("waitfor label @shell declaration 5000\n");
  vortalis::GameShell& s = shell();
  EXPECT_EQ(s.Object1to10.keys(), (std::vector<std::string>{"Game1", "Game3"}));
  EXPECT_EQ(s.Object11to20.keys().size(), 0u);
  EXPECT_EQ(s.Object21to30.keys().size(), 0u);
}

TEST_F(ShellTest, StoreData1WritesTheGroupOfTheLevelAndSharesTheRecord) {
  ASSERT_TRUE(storage->writeObject("File1to10.conf", json(R"({"Game3": {"procount": 4}})")));
  writeStore(storeWith(R"({"LangPanelSaw": true, "completed": {"Game16": true}})"));
  toFirstScreen("Title");
  vortalis::GameShell& s = shell();

  struct Case {
    int level;
    const char* file;
    const char* storeKey;  // the store's copy set by WriteGameData, or nullptr
  };
  // Level 1 and 16 are unlocked; 16 is completed; 25 is locked; 31 has no group.
  const Case cases[] = {{1, "File1to10.conf", "Object1to10"},
                        {16, "File11to20.conf", nullptr},
                        {25, "File21to30.conf", nullptr},
                        {31, nullptr, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    s.sharedobj3.erase("Object1to10");
    s.sharedobj3.erase("Object11to20");
    s.sharedobj3.erase("Object21to30");
    s.ssst = c.level;
    Value record = Value::object({{"saved", "saved"}, {"timeCount", c.level}});
    s.storeData1(record);
    // Above 30 a record belongs to no group and is not kept.
    EXPECT_EQ(s.gameRecord(c.level).sameRef(record), c.file != nullptr);
    if (c.file) {
      auto group = storage->readObject(c.file);
      ASSERT_TRUE(group);
      EXPECT_EQ(group->get("Game" + std::to_string(c.level)).get("timeCount").toInt(), c.level);
    }
    for (const char* key : {"Object1to10", "Object11to20", "Object21to30"})
      EXPECT_EQ(s.sharedobj3.has(key), c.storeKey && std::string(key) == c.storeKey) << key;
  }
  // The group file holds every record of its group that is in memory.
  auto first = storage->readObject("File1to10.conf");
  EXPECT_EQ(first->keys(), (std::vector<std::string>{"Game3", "Game1"}));
  // The store's copy is the group object itself.
  s.ssst = 1;
  s.storeData1(s.gameRecord(1));
  EXPECT_TRUE(s.sharedobj3.get("Object1to10").sameRef(s.Object1to10));

  // Without a record nothing is written or changed.
  ASSERT_TRUE(storage->remove("File1to10.conf"));
  s.storeData1();
  EXPECT_FALSE(storage->exists("File1to10.conf"));
}

TEST_F(ShellTest, WriteGameDataWaitsForTheTitleFrames) {
  play("waitfor label @shell ganalytics 10000\n");
  vortalis::GameShell& s = shell();
  s.ssst = 1;
  s.storeData1(Value::object({{"saved", "saved"}}));
  EXPECT_TRUE(storage->readObject("File1to10.conf")->has("Game1"));
  EXPECT_FALSE(s.sharedobj3.has("Object1to10"));
}

TEST_F(ShellTest, CreateStoreFunTakesTheGroupsRecordOrAFreshOne) {
  ASSERT_TRUE(storage->writeObject("File1to10.conf", json(R"({"Game7": {"labelname": "zoom3"}})")));
  play("waitfor label @shell declaration 5000\n");
  vortalis::GameShell& s = shell();
  s.ssst = 7;
  s.CreateStoreFun();
  EXPECT_TRUE(s.gameRecord(7).sameRef(s.Object1to10.get("Game7")));
  play("expect shell Game7 {\"labelname\": \"zoom3\"}\n");
  // A level without a record gets an empty one, not yet in its group.
  s.ssst = 12;
  s.CreateStoreFun();
  EXPECT_EQ(s.gameRecord(12).describe(), "{}");
  EXPECT_FALSE(s.Object11to20.has("Game12"));
  EXPECT_EQ(storage->readObject("File11to20.conf")->keys().size(), 0u);
  // Writes into the record are writes into the group's object.
  s.ssst = 7;
  s.gameRecord(7).set("procount", 3);
  EXPECT_EQ(s.Object1to10.get("Game7").get("procount").toInt(), 3);
}

TEST_F(ShellTest, TheKeyTableNamesEachKeyOnce) {
  std::set<std::string> seen;
  for (const auto& k : vortalis::storeKeys()) EXPECT_TRUE(seen.insert(k.key).second) << k.key;
}

}  // namespace
}  // namespace shell_test
