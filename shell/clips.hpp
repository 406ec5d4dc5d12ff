// The small clip classes of the shell's own art.
#pragma once

#include "platform/classes.hpp"
#include "platform/display.hpp"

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

// The shell's classes and its art, under the package name "shell".
void registerShell(platform::ClassSpace& classes);

}  // namespace vortalis
