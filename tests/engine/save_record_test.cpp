// The check that every saved field the game changed is in the level's save
// record, which the driver makes after each line: a field written without its
// record key comes back wrong when the player leaves and continues.
#include <string>
#include <vector>

#include "tests/engine/fixture.hpp"

namespace engine_test {
namespace {

using Fields = std::vector<std::string>;

TEST_F(EngineTest, AFieldTheRecordWouldNotGiveBackIsNamedUntilItIsSaved) {
  enterLevel();
  call([&] { level().vars.set("fxlever", 1); });
  EXPECT_EQ(level().unsavedFields(), Fields{}) << "the title page: no game in progress yet";
  toPlay();
  // A new game: incval is 7 and was never stored, the rest is 0 and absent.
  EXPECT_EQ(level().var("incval"), 7);
  EXPECT_EQ(level().unsavedFields(), Fields{});

  call([&] { level().vars.set("fxlever", 1); });
  EXPECT_EQ(level().unsavedFields(), Fields{"fxlever (1, record: none)"});
  call([&] { level().setVar("fxlever", 1); });
  EXPECT_EQ(level().unsavedFields(), Fields{});
  // Put back to its start value, but the record still holds the solve.
  call([&] { level().vars.set("fxlever", 0); });
  EXPECT_EQ(level().unsavedFields(), Fields{"fxlever (0, record: 1)"});
  call([&] { level().setVar("fxlever", 0); });
  // The engine's own saved fields count too.
  call([&] { level().timeCount = 75; });
  EXPECT_EQ(level().unsavedFields(), Fields{"timeCount (75, record: none)"});
  call([&] { level().store("timeCount", 75); });
  EXPECT_EQ(level().unsavedFields(), Fields{});
}

TEST_F(EngineTest, AContinuedGameAndANewGameAfterItHaveNothingUnsaved) {
  Value saved = Value::object({{"saved", "saved"}, {"labelname", "main1"}, {"puzzle3", 1}, {"_cutscenealien", true}});
  enterLevel(saved);
  toPlay(true);
  // Restored: incval comes back 0 from a record that lacks it, as the record says.
  EXPECT_EQ(level().var("incval"), 0);
  EXPECT_EQ(level().unsavedFields(), Fields{});
  // Back to the title page and Play over the game: the intro's mark stays in
  // memory over the emptied record.
  call([&] { host->getAccess(&shell(), Value::object(), "english", kLevel); });
  toPlay();
  play("tap @level.sharebtn.*.btnPlay\nexpect label @level main1\n");
  EXPECT_TRUE(level().flag("_cutscenealien"));
  EXPECT_FALSE(level().data().has("_cutscenealien"));
  EXPECT_EQ(level().unsavedFields(), Fields{});
}

TEST_F(EngineTest, TheDriverWarnsOnceOfAFieldTheRecordLacksAfterTheLine) {
  enterLevel();
  toPlay();
  keepWarnings = true;
  call([&] { level().vars.set("fxlever", 1); });
  play("wait 10\nwait 10\n");
  EXPECT_EQ(err.str(), "warning: after line 1 the level's save record does not keep the field fxlever (1, record: none)\n");
  call([&] { level().vars.set("fxlever", 2); });
  play("wait 10\n");
  EXPECT_EQ(err.str(), "warning: after line 1 the level's save record does not keep the field fxlever (1, record: none)\n")
      << "once a field";
}

}  // namespace
}  // namespace engine_test
