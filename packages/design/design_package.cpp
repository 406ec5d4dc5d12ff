// The design-panel package DesignPanel: the language panel, the level-skip
// panel and the three tiles that promote other games of the maker.
#include <string>

#include "platform/package_api.hpp"
#include "platform/runtime.hpp"
#include "shell/game_shell.hpp"

namespace {

using platform::Clip;
using platform::Event;
using platform::Value;
using vortalis::GameShell;
namespace ev = platform::ev;

// The language panel: buttons l1 to l25, one per language code.
class languagepanel_mc1 : public Clip {
 public:
  languagepanel_mc1() {
    addFrameScript(1, [this] {
      LanguageArray = Value::array();
      for (const char* code : vortalis::kLanguageCodes) LanguageArray.push(code);
      LanguageSelect();
    });
  }

  void LanguageSelect() {
    for (int k = 1; k <= 25; ++k) {
      Clip& button = mc("l" + std::to_string(k));
      button.gotoAndStop(1);
      button.addEventListener(ev::click, this, &languagepanel_mc1::selectLanguageFun);
    }
    GameShell* shell = GameShell::instance();
    std::string current = shell && !shell->Langstr.empty() ? shell->Langstr : "1";
    if (auto* button = dynamic_cast<Clip*>(getChildByName("l" + current))) button->gotoAndStop(2);
  }

  void selectLanguageFun(Event& e) {
    GameShell* shell = GameShell::instance();
    if (!shell || !e.currentTarget) return;
    std::string k = e.currentTarget->name.substr(1);
    int index = Value(k).toInt();
    shell->Langstr = k;
    shell->Language = LanguageArray.at(static_cast<std::size_t>(index)).toText();
    shell->putKey("Langstr");
    shell->putKey("Language");
    // From here on the stored index is a number.
    shell->str3 = index;
    if (shell->sharedobj3.isObject()) {
      shell->sharedobj3.set("str3", index);
      shell->sharedobj3.set("Langstr", index);
    }
    shell->btnSoundFun();
    resetFrames();
    mc("l" + k).gotoAndStop(2);
    // The panel's own texts in the language just chosen.
    vortalis::showLanguage(mc("lang_btn"));
    vortalis::showLanguage(mc("_atext"));
    vortalis::showLanguage(mc("Titlecontinue").mc("txt1"));
  }

  void resetFrames() {
    for (int k = 1; k <= 25; ++k) mc("l" + std::to_string(k)).gotoAndStop(1);
  }

  Value LanguageArray;
};

// A tile that promotes another game; its link goes through the confirmation.
template <int Tile>
class PromotionTile : public Clip {
 public:
  PromotionTile() {
    addFrameScript(1, [this] {
      vortalis::showLanguage(mc("txt").mc("txt"));
      mc("txt").addEventListener(ev::click, this, &PromotionTile::tirsaClick);
    });
  }
  void tirsaClick(Event&) {
    GameShell* shell = GameShell::instance();
    if (!shell) return;
    shell->btnSoundFun();
    shell->UrlGet = shell->context().settings.get("promoTile" + std::to_string(Tile));
    shell->askFun();
  }
};
using Symbol3copy4_134 = PromotionTile<1>;
using Symbol4_137 = PromotionTile<2>;
using Symbol5copy_138 = PromotionTile<3>;

// The level-skip panel's container: frame 1 stops, frame 2 goes back to
// frame 1, so that a jump to frame 2 rebuilds nothing and shows frame 1.
class levelskip_mc : public Clip {
 public:
  levelskip_mc() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { gotoAndStop(1); });
  }
};

}  // namespace

VORTALIS_PACKAGE(setup) {
  setup.clip<levelskip_mc>("levelskip_mc");
  setup.clip<languagepanel_mc1>("languagepanel_mc1");
  setup.clip<Symbol3copy4_134>("Symbol3copy4_134");
  setup.clip<Symbol4_137>("Symbol4_137");
  setup.clip<Symbol5copy_138>("Symbol5copy_138");
}
