// Ending the app from outside: closing the window, SIGTERM and SIGINT. The app
// goes to the background first, as a phone puts an app in the background
// before it ends it, so that what it saves there (the store, the level's
// record) is saved; then it quits.
#pragma once

namespace platform {

class Runtime;

// Installs handlers for SIGTERM and SIGINT that only note the signal; the
// front ends look for it between their steps.
void catchQuitSignals();
// The signal noted and not yet taken, or 0.
int quitSignal();
// Takes the noted signal: returns it (or 0) and forgets it.
int takeQuitSignal();

// The app's background step, then its exit.
void quitThroughBackground(Runtime& rt);

}  // namespace platform
