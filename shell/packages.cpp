// The content packages that ship with the app, the class lookup, and the
// registration of the shell's own classes and art.
#include "platform/embedded.hpp"
#include "platform/packages.hpp"
#include "platform/runtime.hpp"
#include "services/clips.hpp"
#include "economy/gift_box.hpp"
#include "shell/clips.hpp"
#include "shell/game_shell.hpp"
#include "shell/ui_host_base.hpp"

// Ties clip class names to C++ classes and brings in the shipped packages one after another.
// registerShell fills the class space that getClass later searches by name. Loading is a chain:
// loadSwf moves EFFNO on and starts a load, and graphicsLoaded takes the result and calls loadSwf
// again until the last entry of arrSwfUrl is done. Both rely on EFFNO still being the index of the
// package in progress, so one load runs at a time. sndgraphicsLoaded stands apart from the chain
// and fetches the UiHost clip and its commonObj.
extern const platform::EmbeddedFile shell_art;

namespace vortalis {

UiHostBase::~UiHostBase() = default;

// The text is the key a lookup by name has to match exactly, so renaming a class here means
// changing its string and those lookups together.
void registerShell(platform::ClassSpace& classes) {
  classes.registerClip<GameShell>("GameShell", GameShell::kPackage);
  classes.registerClip<Symbol10copy_1>("Symbol10copy_1", GameShell::kPackage);
  classes.registerClip<Symbol16_243>("Symbol16_243", GameShell::kPackage);
  classes.registerClip<Symbol1copy14_23>("Symbol1copy14_23", GameShell::kPackage);
  classes.registerClip<Symbol1copy27_283>("Symbol1copy27_283", GameShell::kPackage);
  classes.registerClip<vasdfascopy2_215>("vasdfascopy2_215", GameShell::kPackage);
  classes.registerClip<vdsfgdscopy2_217>("vdsfgdscopy2_217", GameShell::kPackage);
  classes.registerClip<Symbol11copy12_69>("Symbol11copy12_69", GameShell::kPackage);
  classes.registerClip<Symbol11copy7_85>("Symbol11copy7_85", GameShell::kPackage);
  classes.registerClip<Symbol13_265>("Symbol13_265", GameShell::kPackage);
  classes.registerClip<Symbol1copy22_157>("Symbol1copy22_157", GameShell::kPackage);
  classes.registerClip<Symbol5_244>("Symbol5_244", GameShell::kPackage);
  classes.registerClip<Symbol5copy5_92>("Symbol5copy5_92", GameShell::kPackage);
  classes.registerClip<Symbol5copy12_186>("Symbol5copy12_186", GameShell::kPackage);
  classes.registerClip<Symbol8copy68_123>("Symbol8copy68_123", GameShell::kPackage);
  classes.registerClip<Symbol20copy4_42>("Symbol20copy4_42", GameShell::kPackage);
  classes.registerClip<Symbol8copy16_56>("Symbol8copy16_56", GameShell::kPackage);
  classes.registerClip<Tween1_136>("Tween1_136", GameShell::kPackage);
  classes.registerClip<Symbol1copy_75>("Symbol1copy_75", GameShell::kPackage);
  classes.registerClip<Symbol1copy29_29>("Symbol1copy29_29", GameShell::kPackage);
  classes.registerClip<Symbol22_126>("Symbol22_126", GameShell::kPackage);
  classes.registerClip<mcSeverNotConnectcopy9_141>("mcSeverNotConnectcopy9_141", GameShell::kPackage);
  classes.registerClip<Symbol6copy5_152>("Symbol6copy5_152", GameShell::kPackage);
  classes.registerClip<Symbol18copy8_34>("Symbol18copy8_34", GameShell::kPackage);
  classes.registerClip<Symbol6copy3_185>("Symbol6copy3_185", GameShell::kPackage);
  classes.registerClip<Symbol14copy4_122>("Symbol14copy4_122", GameShell::kPackage);
  classes.registerClip<Symbol14copy2_133>("Symbol14copy2_133", GameShell::kPackage);
  registerServices(classes);
  registerEconomy(classes, GameShell::kPackage);
  classes.registerArt(shell_art, GameShell::kPackage);
}

std::shared_ptr<platform::Tracked> GameShell::getClass(const std::string& name) {
  // Every package loads into the one class space, which sndAD stands for; a
  // name no package defines raises the class space's lookup error.
  return platform::getClass(name);
}

// On failure sndRoot and commonObj keep their earlier values, so users of commonObj have to test
// it first.
void GameShell::sndgraphicsLoaded(bool ok) {
  if (!ok) {
    platform::warn("the interface package Tessor_UI did not load");
    return;
  }
  // The lookup waits for a successful load because a name that no package defines raises an error.
  sndRoot = getClassAs<platform::Clip>("UiHost");
  if (auto* host = dynamic_cast<UiHostBase*>(sndRoot.get())) commonObj = host->commonObj;
}

void GameShell::loadSwf() {
  // EFFNO moves even when the next line returns without starting a load; in that case
  // graphicsLoaded is not called.
  ++EFFNO;
  if (!ctx_.packages || EFFNO >= static_cast<int32_t>(arrSwfUrl.size())) return;
  ctx_.packages->loadShipped(arrSwfUrl[EFFNO], [this](const platform::PackageResult& r) { graphicsLoaded(r.ok); });
}

// A failed package is reported but does not break the chain. With three entries, results for
// indexes 0 and 1 start the next load and the result for index 2 ends it.
void GameShell::graphicsLoaded(bool ok) {
  if (!ok) platform::warn("the design-panel package " + arrSwfUrl[EFFNO] + " did not load");
  if (EFFNO < static_cast<int32_t>(arrSwfUrl.size()) - 1) {
    loadSwf();
    return;
  }
  // Here ok is the result of the last package; if that one failed, the shell stays on its current
  // frame.
  if (ok) gotoAndStop("Maintitle");
}

}  // namespace vortalis
