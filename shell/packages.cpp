// The content packages that ship with the app, the class lookup, and the
// registration of the shell's own classes and art.
#include "platform/embedded.hpp"
#include "platform/packages.hpp"
#include "platform/runtime.hpp"
#include "shell/clips.hpp"
#include "shell/game_shell.hpp"
#include "shell/ui_host_base.hpp"

extern const platform::EmbeddedFile shell_art;

namespace vortalis {

UiHostBase::~UiHostBase() = default;

void registerShell(platform::ClassSpace& classes) {
  classes.registerClip<GameShell>("GameShell", GameShell::kPackage);
  classes.registerClip<Symbol10copy_1>("Symbol10copy_1", GameShell::kPackage);
  classes.registerClip<Symbol16_243>("Symbol16_243", GameShell::kPackage);
  classes.registerClip<Symbol1copy14_23>("Symbol1copy14_23", GameShell::kPackage);
  classes.registerClip<Symbol1copy27_283>("Symbol1copy27_283", GameShell::kPackage);
  classes.registerClip<vasdfascopy2_215>("vasdfascopy2_215", GameShell::kPackage);
  classes.registerClip<vdsfgdscopy2_217>("vdsfgdscopy2_217", GameShell::kPackage);
  classes.registerArt(shell_art, GameShell::kPackage);
}

std::shared_ptr<platform::Tracked> GameShell::getClass(const std::string& name) {
  // Every package loads into the one class space, which sndAD stands for.
  return platform::getClass(name);
}

void GameShell::sndgraphicsLoaded(bool ok) {
  if (!ok) {
    platform::warn("the interface package Tessor_UI did not load");
    return;
  }
  sndRoot = getClassAs<platform::Clip>("UiHost");
  if (auto* host = dynamic_cast<UiHostBase*>(sndRoot.get())) commonObj = host->commonObj;
}

void GameShell::loadSwf() {
  ++EFFNO;
  if (!ctx_.packages || EFFNO >= static_cast<int32_t>(arrSwfUrl.size())) return;
  ctx_.packages->loadShipped(arrSwfUrl[EFFNO], [this](const platform::PackageResult& r) { graphicsLoaded(r.ok); });
}

void GameShell::graphicsLoaded(bool ok) {
  if (!ok) platform::warn("the design-panel package " + arrSwfUrl[EFFNO] + " did not load");
  if (EFFNO < static_cast<int32_t>(arrSwfUrl.size()) - 1) {
    loadSwf();
    return;
  }
  if (ok) gotoAndStop("Maintitle");
}

}  // namespace vortalis
