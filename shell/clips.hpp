// The small clip classes of the shell's own art.
#pragma once

#include "platform/classes.hpp"
#include "platform/display.hpp"

#include <memory>
#include <string>

namespace vortalis {

// The logo: on its last frame it stops, stops all sound and sends the root to
// "declaration".
class Symbol10copy_1 : public platform::Clip {
 public:
  static constexpr int kLastFrame = 71;
  Symbol10copy_1();
};

// A button that sends the root back to "Maintitle".
class Symbol16_243 : public platform::Clip {
 public:
  Symbol16_243();
  void GotoMain(platform::Event& e);
};

// Loading animations.
class Symbol1copy14_23 : public platform::Clip {
 public:
  Symbol1copy14_23();
};
class Symbol1copy27_283 : public platform::Clip {
 public:
  Symbol1copy27_283();
};

// Title decorations with their sounds.
class vasdfascopy2_215 : public platform::Clip {
 public:
  vasdfascopy2_215();
};
class vdsfgdscopy2_217 : public platform::Clip {
 public:
  vdsfgdscopy2_217();
};

// ---- small clip classes whose code is their first frame ----

// Localized text: stops on the frame of the shell's language. Takes no clicks
// itself (Self) or with its children (All) when asked.
enum class NoClicks { None, Self, All };
class LocalizedText : public platform::Clip {
 public:
  explicit LocalizedText(NoClicks noClicks = NoClicks::None);
};
class Symbol11copy12_69 : public LocalizedText {};
class Symbol11copy7_85 : public LocalizedText {
 public:
  Symbol11copy7_85() : LocalizedText(NoClicks::All) {}
};
class Symbol13_265 : public LocalizedText {
 public:
  Symbol13_265() : LocalizedText(NoClicks::All) {}
};
class Symbol1copy22_157 : public LocalizedText {};  // the exit panel's message text
class Symbol5_244 : public LocalizedText {};
class Symbol5copy5_92 : public LocalizedText {
 public:
  Symbol5copy5_92() : LocalizedText(NoClicks::Self) {}
};
// Decorations: stopped, taking no clicks.
class Decoration : public platform::Clip {
 public:
  explicit Decoration(NoClicks noClicks);
};
class Symbol5copy12_186 : public Decoration {
 public:
  Symbol5copy12_186() : Decoration(NoClicks::Self) {}
};
class Symbol8copy68_123 : public Decoration {
 public:
  Symbol8copy68_123() : Decoration(NoClicks::Self) {}
};
class Symbol20copy4_42 : public Decoration {
 public:
  Symbol20copy4_42() : Decoration(NoClicks::All) {}
};
class Symbol8copy16_56 : public Decoration {
 public:
  Symbol8copy16_56() : Decoration(NoClicks::All) {}
};
class Tween1_136 : public platform::Clip {
 public:
  Tween1_136();
};
class Symbol1copy_75 : public platform::Clip {};
// The cloud-save wait popup.
class Symbol1copy29_29 : public platform::Clip {
 public:
  Symbol1copy29_29();
  void onClose(platform::Event& e);
};
// The locked-level notice.
class Symbol22_126 : public platform::Clip {
 public:
  Symbol22_126();
  void onClose(platform::Event& e);
};
// A notice with a Close button.
class mcSeverNotConnectcopy9_141 : public platform::Clip {
 public:
  mcSeverNotConnectcopy9_141();
  void onClose(platform::Event& e);
};

// The exit panel: hidden when first shown; Leave, Stay and Rate.
class Symbol6copy5_152 : public platform::Clip {
 public:
  Symbol6copy5_152();
  void quitFun(platform::Event& e);
  void Enter_in(platform::Event& e);
  void rateusFun(platform::Event& e);
};

// The link confirmation popup; its No is its own.
class Symbol18copy8_34 : public platform::Clip {
 public:
  Symbol18copy8_34();
  void onclickyes(platform::Event& e);
  void onclickno(platform::Event& e);
};

// The contact popup.
class Symbol6copy3_185 : public platform::Clip {
 public:
  Symbol6copy3_185();
  void closeFun(platform::Event& e);
  void EmailQuenlo(platform::Event& e);
  void FbQuenlo(platform::Event& e);
  void InstaQuenlo(platform::Event& e);
  void TweetQuenlo(platform::Event& e);
  void WappFQuenlo(platform::Event& e);
};

// The update popup: asks the asset server for the newest published version.
class Symbol14copy4_122 : public platform::Clip {
 public:
  Symbol14copy4_122();
  void load_newgamefun();
  // The answer: the update file's text.
  void processXML(const std::string& text);
  void Func(platform::Event& e);
  void closeBtnFun(platform::Event& e);

  std::string version;
  std::shared_ptr<void> xml;  // the parsed file, until released
};

// The update reward panel.
class Symbol14copy2_133 : public platform::Clip {
 public:
  Symbol14copy2_133();
  void ClaimBonus(platform::Event& e);
};

// The shell's classes and its art, under the package name "shell".
void registerShell(platform::ClassSpace& classes);

}  // namespace vortalis
