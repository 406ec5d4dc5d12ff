// The outside services of a headless run: fakes that the script drives with
// `service ...` lines and whose logs its checks read. One object lives for the
// whole run, across restarts of the app, as the outside world would.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/value.hpp"

namespace platform {

class Runtime;

class HeadlessServices {
 public:
  struct AnalyticsEvent {
    std::string name;
    Value params;  // an Object
  };

  // ---- the state the script sets ----
  bool networkUp() const { return networkUp_; }
  // How far `service clock` has moved the wall clock in all, in milliseconds.
  double clockShiftMs() const { return clockShiftMs_; }

  // ---- what the app asked of the outside world ----
  void openLink(const std::string& address) { opened_.push_back(address); }
  void logEvent(const std::string& name, Value params);
  void uploadCloud(const Value& copy) { cloudUploads_.push_back(copy); }

  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<AnalyticsEvent>& events() const { return events_; }
  const std::vector<Value>& cloudUploads() const { return cloudUploads_; }

  // Runs the words after `service` against the app's runtime. Returns "" when
  // done, else why not (an unknown verb, a bad argument, a verb not yet built).
  std::string command(std::string_view text, Runtime& rt);

 private:
  // A verb gets the rest of its line as written; nullptr marks a verb that is
  // known but not built yet.
  using VerbFn = std::string (HeadlessServices::*)(std::string_view rest, Runtime& rt);
  struct Verb {
    std::string_view name;  // one or two words
    VerbFn run;
  };
  static const std::vector<Verb>& verbs();

  std::string network(std::string_view rest, Runtime& rt);
  std::string clock(std::string_view rest, Runtime& rt);

  bool networkUp_ = true;
  double clockShiftMs_ = 0;
  std::vector<std::string> opened_;
  std::vector<AnalyticsEvent> events_;
  std::vector<Value> cloudUploads_;
};

}  // namespace platform
