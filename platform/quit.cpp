/*
 * Turns SIGTERM and SIGINT into a flag to poll, and quits by way of the background step.
 */
#include "platform/quit.hpp"

#include <signal.h>

#include <csignal>

#include "platform/runtime.hpp"

namespace platform {

namespace {

// Zero means none, since signal numbers are positive; a later signal overwrites an earlier one.
volatile std::sig_atomic_t noted = 0;

void noteQuitSignal(int sig) { noted = sig; }

}  // namespace

void catchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = noteQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

int quitSignal() { return noted; }

int takeQuitSignal() {
  int sig = noted;
  noted = 0;
  return sig;
}

void quitThroughBackground(Runtime& rt) {
  rt.invoke("background before quitting", [&rt] { rt.stage().deactivate(); });
  rt.settle();
  rt.exitApp();
}

}  // namespace platform
