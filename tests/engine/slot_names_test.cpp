// Every item of every shipped level, named in each of the 25 languages on an
// inventory slot and on the big view, reads whole: its name, broken into lines
// and sized as the engine labels it, fits the label's box by the layout
// check's own measure.
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/layout.hpp"
#include "platform/render.hpp"
#include "latin_words.hpp"
#include "shipped_level.hpp"

namespace engine_test {
namespace {

using platform::Clip;
using platform::TextField;

class SlotNamesTest : public ShippedLevelTest {};
class ShippedSlotNamesTest : public SlotNamesTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedSlotNamesTest, EveryItemNameFitsItsSlotAndTheBigViewInEveryLanguage) {
  // The play clip on its first room, where the strip and the big view stand
  // (under an intro or a task panel that does not matter here).
  play(toLevelTitle(GetParam()));
  play("tap @level.playbt.*\nexpect label @level main1\n");
  platform::TextRenderer text;
  platform::LayoutChecker checker(text);
  std::vector<std::string> misfits;
  int named = 0;
  call([&] {
    vortalis::LevelEngine& lv = room();
    Clip& slot = clip("mcContent.mcContainer.i1");
    Clip& big = clip("Invbox");
    slot.visible = big.visible = true;
    int language = shell().str3;
    for (int lang = 1; lang <= 25; ++lang) {
      shell().str3 = lang;
      for (int item = 1; item < vortalis::LevelEngine::LastFNo; ++item) {
        slot.gotoAndStop(item);
        big.gotoAndStop(item);
        lv.nameItems();
        for (Clip* c : {&slot, &big}) {
          auto* nm = dynamic_cast<TextField*>(c->getChildByName("nm"));
          ASSERT_NE(nm, nullptr);
          if (nm->text.empty()) continue;
          ++named;
          platform::Matrix m = nm->concatenatedMatrix();
          if (!checker.textFits(*nm, std::hypot(m.c, m.d)))
            misfits.push_back(std::string(vortalis::kLanguageCodes[lang]) + " item " + std::to_string(item) +
                              (c == &big ? " (big view)" : "") + ": " + nm->text);
        }
      }
    }
    shell().str3 = language;
  });
  EXPECT_GT(named, 0);
  std::string list;
  for (const auto& m : misfits) list += "\n  " + m;
  EXPECT_TRUE(misfits.empty()) << "level " << GetParam() << ":" << list;
}

// How a name is laid on a slot's lines: a short name or one whose halves fit
// stays as it was; a word too wide for a line breaks at its own hyphen, else at
// the start of a syllable with a hyphen added; Thai takes no hyphen and never
// opens a line with a mark.
TEST_F(SlotNamesTest, ANameTooWideForALineBreaksInsideAWord) {
  play(toLevelTitle(4));
  play("tap @level.playbt.*\nexpect label @level main1\n");
  const std::pair<const char*, const char*> cases[] = {
      {"Laptop", "Laptop"},
      {"Digital scroll", "Digital\nscroll"},
      {"предохранитель", "предох-\nранитель"},
      {"ouvre-goupille", "ouvre-\ngoupille"},
      {"Schließfachschlüssel", "Schließfach-\nschlüssel"},
      {"xray beskyttelsesbrille", "xray\nbeskyttel-\nsesbrille"},
      {"Hologrammprojektor", "Hologramm-\nprojektor"},
      {"เสื้อห้องปฏิบัติการ", "เสื้อห้อง\nปฏิบัติการ"},
  };
  call([&] {
    vortalis::LevelEngine& lv = room();
    Clip& slot = clip("mcContent.mcContainer.i1");
    shell().str3 = 1;
    for (auto [name, shown] : cases) {
      lv.strInventoryObject[1] = platform::Value::array({"", name});
      slot.gotoAndStop(1);
      lv.nameItems();
      EXPECT_EQ(slot.txt("nm").text, shown) << name;
    }
  });
}

// Every item with a name has one of its own in each of the 25 languages: no
// language shows the English names in their place (a few names, such as
// "Laptop", are the same in some languages; most are not), and in a language
// of another script no name holds a Latin word.
TEST_P(ShippedSlotNamesTest, EveryItemIsNamedInEachLanguageNotInEnglish) {
  play(toLevelTitle(GetParam()));
  play("tap @level.playbt.*\nexpect label @level main1\n");
  const std::set<int> otherScripts = {2, 5, 9, 11, 12, 14, 15, 22, 23};
  std::vector<std::string> faults;
  int named = 0;
  call([&] {
    vortalis::LevelEngine& lv = room();
    int language = shell().str3;
    auto namesIn = [&](int lang) {
      shell().str3 = lang;
      std::vector<std::string> names;
      for (int item = 0; item < vortalis::LevelEngine::LastFNo; ++item) names.push_back(lv.itemName(item));
      return names;
    };
    auto plain = [](std::string name) {
      while (!name.empty() && name.back() == ' ') name.pop_back();
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return name;
    };
    const std::vector<std::string> english = namesIn(1);
    for (int lang = 2; lang <= 25; ++lang) {
      const std::vector<std::string> names = namesIn(lang);
      std::set<std::string> distinct, kept;
      for (int item = 1; item < vortalis::LevelEngine::LastFNo; ++item) {
        if (english[item].empty()) continue;
        std::string where = std::string(vortalis::kLanguageCodes[lang]) + " item " + std::to_string(item) + ": ";
        ++named;
        distinct.insert(plain(english[item]));
        if (plain(names[item]) == plain(english[item])) kept.insert(plain(english[item]));
        if (otherScripts.count(lang) && !latinWords(names[item]).empty())
          faults.push_back(where + "\"" + names[item] + "\" holds a Latin word");
      }
      if (distinct.size() >= 2 && kept.size() * 2 > distinct.size())
        faults.push_back(std::string(vortalis::kLanguageCodes[lang]) + ": " + std::to_string(kept.size()) + " of " +
                         std::to_string(distinct.size()) + " item names are the English ones");
    }
    shell().str3 = language;
  });
  EXPECT_GT(named, 0);
  std::string list;
  for (const auto& f : faults) list += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << "level " << GetParam() << ":" << list;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ShippedSlotNamesTest, ::testing::Range(1, 12),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace engine_test
