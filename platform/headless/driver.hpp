// The headless front end: runs an app from launch on the virtual clock and
// plays a script of input and checks against it.
//
// One command a line; `#` starts a comment; blank lines are skipped. The first
// failing line prints "FAIL line N: <line>: <why>" to the output stream and
// ends the run (exit code 1); a run that completes prints "ok" (exit code 0).
// Runtime warnings go to the error stream as "warning: ..." as they happen.
// A comment line "# set: KEY=VALUE" gives the launch that setting, unless the
// launch options have one of that key already (the command line wins).
//
// The app is told to reach no address that its settings do not name
// (LaunchOptions::namedAddressesOnly): a scripted run never waits on a server
// that the one running it did not choose.
#pragma once

#include <iosfwd>
#include <memory>
#include <string_view>

#include "platform/app.hpp"
#include "platform/headless/services.hpp"
#include "platform/runtime.hpp"

namespace platform {

class Driver {
 public:
  // options.headlessServices is set to the driver's own HeadlessServices,
  // options.services to the fakes it attaches to each launch, and
  // options.namedAddressesOnly to true.
  Driver(AppFactory makeApp, LaunchOptions options, std::ostream& out, std::ostream& err);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Makes the runtime and launches the app, unless it is running already.
  void launch();
  // Runs a script (launching first when needed, with the script's "# set:"
  // lines; such a line fails once the app runs). Returns the exit code: 0 when
  // every line passed, 1 at the first failing line, 128 + the signal when
  // SIGTERM or SIGINT ended the app (through its background step). Calling it again goes on
  // from where the last run left the app, with line numbers from 1.
  int run(std::string_view script);

  Runtime& runtime();
  App& app();
  HeadlessServices& services();
  // The app has quit (the back key's default, or the app's own exit).
  bool exited() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
