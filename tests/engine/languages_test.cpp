// The game in each of its languages: along the shell's screens and into level
// 1, along the shell's panels, level 1's road and the main lines of levels 2
// to 11, every screen holds its layout in that language and every text the
// player can see is in that language. A text left in English (a missing
// translation, a text clip nobody sent to its language) is the English of a
// row of the text tables that the language writes otherwise; in a language of
// another script it also shows up as a Latin word. The tables themselves hold
// no cell left in English.
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "fixture.hpp"
#include "latin_words.hpp"
#include "text_tables.hpp"

namespace engine_test {
namespace {

struct Language {
  const char* code;
  int index;   // str3
  bool latin;  // written in the Latin script
};

class LanguagesTest : public EngineTest, public ::testing::WithParamInterface<Language> {
 protected:
  // The texts on show below the stage that hold a Latin word, each with its path.
  std::vector<std::string> englishOnShow() {
    std::vector<std::string> found;
    TextTables::get().englishOnShow(rt().stage(), "@stage", GetParam().index, found);
    if (!GetParam().latin) latinTextsOnShow(rt().stage(), "@stage", found);
    // The language screen's buttons name each language in its own words; the
    // contact popup's credit names the pictures' makers and licence as they
    // write them.
    std::erase_if(found, [](const std::string& f) {
      return f.rfind("@stage.shell.Lmc.LangPanel.l", 0) == 0 || f.rfind("@stage.shell.mailpop.credit:", 0) == 0;
    });
    return found;
  }
  void expectAllTranslated(const std::string& screen) {
    std::vector<std::string> english = englishOnShow();
    std::string list;
    for (const auto& e : english) list += "\n  " + e;
    EXPECT_TRUE(english.empty()) << GetParam().code << ", " << screen << ":" << list;
  }
  void alongMainLine(const char* script);
};

TEST_P(LanguagesTest, EveryTextOnTheWayIntoLevelOneIsInThePlayersLanguage) {
  writeStore(Value::object({{"tcoin", 0},
                            {"LangPanelSaw", true},
                            {"Language", GetParam().code},
                            {"str3", GetParam().index}}));
  toFirstScreen("Title");
  play("waitfor visible @shell.start_mc 5000\nwait 1000\n");
  expectAllTranslated("the title");
  play("tap @shell.setting_mc1\nwait 1000\n");
  expectAllTranslated("the settings panel");
  play("tap @shell.settingPanels.close_btn\nwait 1000\ntap @shell.mcearn\nwait 1000\n");
  expectAllTranslated("the earn panel");
  play("tap @shell.Emc1.mcEarnCoins.mcEarnCoins.btnClose\nwait 1000\ntap @shell.start_mc\n"
       "waitfor label @shell selectionLevel 5000\nwait 1000\n");
  expectAllTranslated("the selection");
  play("tap @shell.mMc2.levePanel.levels.a2\nwait 500\n");
  expectAllTranslated("the locked notice");
  play("tap @shell.cantUse_Panel.closeBtn\nwait 500\ntap @shell.mMc2.levePanel.levels.a1\nwaitfor exists @shell.MC1.* 10000\nwaitfor label @level start 2000\n"
       "waitfor visible @level.playbt.* 10000\n");
  expectAllTranslated("the level's title page");
  play("tap @level.playbt.*\nwaitfor visible @level.cuts.cuts.skip 10000\nwait 2000\n");
  expectAllTranslated("the intro");
  play("tap @level.cuts.cuts.skip\nwaitfor visible @level.cutscene1.cutsceneskip 10000\n"
       "tap @level.cutscene1.cutsceneskip\nwaitfor visible @level.tutorial.yesbtn 10000\n");
  expectAllTranslated("the tutorial's offer");
  play("tap @level.tutorial.yesbtn\nwait 1100\n");
  expectAllTranslated("the room");
  play("tap @level.zoom8\ntap @level.mc8\nwaitfor label @level main1 2000\nwaitfor label @level.Man a2 5000\n");
  expectAllTranslated("the man");
  play("tap @level.Man.cbtn\nwaitfor visible @level.taskcompl 2000\nwait 500\n");
  expectAllTranslated("the task panel");
  play("tap @level.taskcompl.btclose\nwait 500\ntap @level.gamebtn.*.Menu\nwait 500\n");
  expectAllTranslated("the level's menu");
  play("tap @level.S_mc.*.gskip_btn\nwait 500\n");
  expectAllTranslated("the level skip's question");
  play("tap @shell.Lskip.*.mcSkiplevel.btnConfirm\nwaitfor label @level cong 5000\nwait 1000\n");
  expectAllTranslated("the completion screen");
}

// A playthrough script in the player's language: at every screen the script
// checks the layout of, the layout holds in this language too (a text that
// fits in English may not fit in Greek) and the texts on show are in the
// player's language. A screen whose layout fails is reported and the walk goes
// on, so one run names every screen of the line that a language breaks.
void LanguagesTest::alongMainLine(const char* script) {
  settings["language"] = GetParam().code;
  std::ifstream file(std::string(VORTALIS_SOURCE_DIR "/tests/scripts/") + script);
  ASSERT_TRUE(file) << "the playthrough script";
  std::string line, part;
  int n = 0, screens = 0;
  while (std::getline(file, line)) {
    ++n;
    // The shell's walk ends its tour of the language screen on English; here
    // it ends on the player's language, so the screens after it stay in it.
    const std::string index = std::to_string(GetParam().index);
    if (line == "tap @shell.Lmc.LangPanel.l1") line = "tap @shell.Lmc.LangPanel.l" + index;
    if (line == "expect shell Language \"english\"") line = "expect shell Language \"" + std::string(GetParam().code) + "\"";
    if (line == "expect shell Langstr \"1\"") line = "expect shell Langstr \"" + index + "\"";
    if (line.rfind("expect layout ", 0) != 0) {
      part += line + "\n";
      continue;
    }
    play(part);
    if (HasFatalFailure()) return;
    part.clear();
    ++screens;
    out.str("");
    EXPECT_EQ(game().run(line + "\n"), 0) << GetParam().code << ", " << script << " line " << n << ":\n" << out.str();
    if (line.rfind("expect layout @stage", 0) == 0) expectAllTranslated(std::string(script) + " line " + std::to_string(n));
  }
  play(part);
  EXPECT_GT(screens, 0);
}

TEST_P(LanguagesTest, TheShellsPanelsHoldTheirLayout) { alongMainLine("title_settings_panels.script"); }
TEST_P(LanguagesTest, LevelOnesRoadHoldsItsLayout) { alongMainLine("level01_road.script"); }
TEST_P(LanguagesTest, EveryTextAlongLevelTwoIsInThePlayersLanguage) { alongMainLine("level02_road.script"); }
TEST_P(LanguagesTest, EveryTextAlongLevelThreeIsInThePlayersLanguage) { alongMainLine("level03_main.script"); }
TEST_P(LanguagesTest, EveryTextAlongLevelFourIsInThePlayersLanguage) { alongMainLine("level04_main.script"); }
TEST_P(LanguagesTest, EveryTextAlongLevelFiveIsInThePlayersLanguage) { alongMainLine("level05_main.script"); }
TEST_P(LanguagesTest, EveryTextAlongLevelSixIsInThePlayersLanguage) { alongMainLine("level06_main.script"); }
TEST_P(LanguagesTest, EveryTextAlongLevelSevenIsInThePlayersLanguage) { alongMainLine("level07_main.script"); }
TEST_P(LanguagesTest, EveryTextAlongLevelEightIsInThePlayersLanguage) { alongMainLine("level08_main.script"); }
TEST_P(LanguagesTest, EveryTextAlongLevelNineIsInThePlayersLanguage) { alongMainLine("level09_main.script"); }
TEST_P(LanguagesTest, EveryTextAlongLevelTenIsInThePlayersLanguage) { alongMainLine("level10_main.script"); }
TEST_P(LanguagesTest, EveryTextAlongLevelElevenIsInThePlayersLanguage) { alongMainLine("level11_main.script"); }

TEST(TextTablesTest, TheTablesAreRead) { EXPECT_GT(TextTables::get().rows(), 100); }

// The words that some languages write as English does, with the languages
// and why (tests/engine/same_words.tsv: word, languages or "all", reason).
std::map<std::string, std::set<int>> sameWords() {
  std::map<std::string, std::set<int>> words;
  std::ifstream in(VORTALIS_SOURCE_DIR "/tests/engine/same_words.tsv");
  EXPECT_TRUE(in) << "the list of words the same as in English";
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    ++n;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cells(line);
    std::string word, languages, reason;
    std::getline(cells, word, '\t');
    std::getline(cells, languages, '\t');
    std::getline(cells, reason);
    EXPECT_FALSE(word.empty() || languages.empty() || reason.empty())
        << "same_words.tsv line " << n << ": a word, its languages and a reason";
    std::istringstream codes(languages);
    for (std::string code; codes >> code;) {
      bool known = false;
      for (int k = 2; k <= 25; ++k)
        if (code == "all" || code == vortalis::kLanguageCodes[k]) {
          words[word].insert(k);
          known = true;
        }
      EXPECT_TRUE(known) << "same_words.tsv line " << n << ": no language " << code;
    }
  }
  return words;
}

// No text or item name stays in English in another language's column: a
// cell that writes what its English writes is a translation left out, unless
// each of its words is one that language shares with English (a name, "OK",
// a loanword the language uses as it stands). A cell of numbers and signs
// alone is the same in every language.
TEST(TextTablesTest, NoCellIsLeftInEnglish) {
  const std::map<std::string, std::set<int>> shared = sameWords();
  std::string faults;
  for (const auto& cell : TextTables::get().sameAsEnglish()) {
    std::string word;
    bool english = false;
    auto endWord = [&] {
      if (word.empty()) return;
      auto it = shared.find(word);
      if (it == shared.end() || !it->second.count(cell.language)) english = true;
      word.clear();
    };
    for (char c : cell.text) {
      if (std::isalpha(static_cast<unsigned char>(c)))
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      else
        endWord();
    }
    endWord();
    if (english)
      faults += "\n  " + cell.table + " " + cell.key + " " + vortalis::kLanguageCodes[cell.language] + ": \"" +
                cell.text + "\"";
  }
  EXPECT_TRUE(faults.empty()) << "cells left in English (translate them, or list a word that really is the same "
                                 "in tests/engine/same_words.tsv):"
                              << faults;
}

// Every language but English, which the tables translate from.
INSTANTIATE_TEST_SUITE_P(
    AllLanguages, LanguagesTest,
    ::testing::Values(Language{"arabic", 2, false}, Language{"french", 3, true}, Language{"german", 4, true},
                      Language{"greek", 5, false}, Language{"italian", 6, true}, Language{"polish", 7, true},
                      Language{"portuguese", 8, true}, Language{"russian", 9, false}, Language{"turkish", 10, true},
                      Language{"chineses", 11, false}, Language{"chineseT", 12, false}, Language{"danish", 13, true},
                      Language{"japanese", 14, false}, Language{"korean", 15, false}, Language{"malay", 16, true},
                      Language{"spanish", 17, true}, Language{"swedish", 18, true}, Language{"vietnamese", 19, true},
                      Language{"dutch", 20, true}, Language{"czech", 21, true}, Language{"hindi", 22, false},
                      Language{"thailand", 23, false}, Language{"hungarian", 24, true},
                      Language{"indonesia", 25, true}),
    [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace engine_test
