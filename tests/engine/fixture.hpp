// The fixture level on the real shell: the game launched headless to its
// title, the fixture's package (built as Tessor_1 into a shipped folder of its
// own) opened and handed over directly as level 3, as the shell's level road
// does once a package has loaded. The level's number is the shell's, never
// the package's.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/level_engine.hpp"
#include "engine/level_host.hpp"
#include "platform/headless/driver.hpp"
#include "platform/packages.hpp"
#include "platform/runtime.hpp"
#include "shell/game_shell.hpp"
#include "shell/shell_app.hpp"
#include "shell/ui_host_base.hpp"
#include "tests/shell/fixture.hpp"

namespace engine_test {

using platform::Value;

class EngineTest : public shell_test::ShellTest {
 protected:
  static constexpr int kLevel = 3;

  void TearDown() override {
    host.reset();
    if (driver && loader) {
      if (auto* s = shellPtr(); s && s->MainRefMc) {
        if (platform::Clip* parent = s->MainRefMc->parent()) parent->removeChild(s->MainRefMc.get());
      }
      loader.reset();
    }
    ShellTest::TearDown();
  }

  // Script lines from the first launch to a store where levels 1 to n - 1
  // are finished, launched again.
  static std::string finishedBeforeLines(int n) {
    std::string done = "{", unlocked = "[1,16";
    for (int k = 1; k < n; ++k) {
      done += (k > 1 ? ",\"Game" : "\"Game") + std::to_string(k) + "\":true";
      if (k > 1) unlocked += "," + std::to_string(k);
    }
    return "waitfor label @shell LangBg 30000\ntap @shell.Lmc.LangPanel.Titlecontinue\n"
           "seed store arrWaitingRemove " + unlocked + "," + std::to_string(n) + "]\n"
           "seed store completed " + done + "}\n"
           "seed store LearderValue " + std::to_string(n - 1) + "\nrestart\n";
  }
  // Script lines from the level selection to level n's title page through its
  // card (levels above 10 on the selection's second page).
  static std::string cardLines(int n) {
    std::string page = n > 10 ? "tap @shell.mMc2.levePanel.levels.btn2\nwait 300\n" : "";
    return page + "tap @shell.mMc2.levePanel.levels.a" + std::to_string(n) + "\n"
           "waitfor exists @shell.MC1.* 10000\nwaitfor label @level start 2000\n";
  }
  // Script lines from the title to level n's title page through its card.
  static std::string openCardLines(int n) {
    return "waitfor label @shell Title 30000\nwaitfor visible @shell.start_mc 5000\ntap @shell.start_mc\n"
           "waitfor label @shell selectionLevel 5000\n" + cardLines(n);
  }
  // Script lines that leave level n for the selection through the menu's home
  // button, open its card again and continue the saved game.
  static std::string homeAndContinueLines(int n) {
    return "tap @level.gamebtn.*.Menu\nwait 500\ntap @level.gamebtn.*.menuPanel.gHome_btn\n"
           "waitfor label @shell selectionLevel 10000\n" + cardLines(n) +
           "waitfor visible @level.btnCon.* 10000\ntap @level.btnCon.*\n";
  }
  // Script lines from launch to level n's title page, from a store where the
  // levels before it are finished.
  static std::string toLevelTitle(int n) {
    return finishedBeforeLines(n) + openCardLines(n) + "waitfor visible @level.playbt.* 10000\n";
  }

  // Runs script lines; a failing line ends the test.
  void play(const std::string& script) {
    out.str("");
    int rc = game().run(script);
    ASSERT_EQ(rc, 0) << out.str();
  }

  // From launch to the title, then the fixture opened and handed over with
  // the record as the shell prepared it.
  void enterLevel(const Value& record = Value::object()) {
    play("waitfor label @shell LangBg 30000\n");
    if (!loader) {
      loader = std::make_unique<platform::PackageLoader>(rt());
      loader->setShippedFolder(VORTALIS_FIXTURE_SHIPPED_DIR);
      bool done = false, ok = false;
      loader->loadShipped("Tessor_1", [&](const platform::PackageResult& r) {
        done = true;
        ok = r.ok;
      });
      for (int i = 0; i < 100 && !done; ++i) play("wait 10\n");
      ASSERT_TRUE(ok);
    }
    vortalis::GameShell& s = shell();
    s.ssst = s.walkNO = s.WalkThrough_url_no = kLevel;
    s.games[kLevel] = record;
    rt().invoke("hand-over", [&] {
      host = rt().classes().create<vortalis::LevelHost>("LevelHost");
      s.mc("MC1").addChild(host);
      s.MainRefMc = host.get();
      // The interface package reaches the shell as the real hand-over sets it.
      if (s.commonObj) s.commonObj->rootAccess = &s;
      host->WalkThrough_url_no = kLevel;
      host->getAccess(&s, Value::object({{"ycon", true}}), s.Language, kLevel);
    });
  }
  vortalis::LevelEngine& level() { return present(present(host.get(), "the level host").engine(), "the level engine"); }
  platform::Clip& gameMc() { return present(level().gameMc.get(), "the level's play clip"); }
  // Runs code as a callback of the runtime (scripts it attaches then run).
  template <typename F>
  void call(F fn) {
    rt().invoke("test", fn);
  }
  // The shipped level n from the game's own road: a storage folder where
  // levels 1 to n - 1 are finished (seeded on the first launch, then launched
  // again), and the selection's card n opening the level's title page.
  void finishedBefore(int n) { play(finishedBeforeLines(n)); }
  void openCard(int n) { play(openCardLines(n)); }
  // To the title page's end, then Play (or Continue).
  void toPlay(bool useContinue = false) {
    play("waitfor visible @level.playbt.* 10000\n");
    play(useContinue ? "tap @level.btnCon.*\n" : "tap @level.playbt.*\n");
  }
  // A new game of level n in its first room, the task list read and closed.
  void newGameIn(int n) {
    play(toLevelTitle(n));
    play("tap @level.playbt.*\nexpect label @level main1\ntap @level.taskcompl.btclose\nwait 400\n");
  }

  std::unique_ptr<platform::PackageLoader> loader;
  std::shared_ptr<vortalis::LevelHost> host;
};

}  // namespace engine_test
