// Watching whether the network is there: a monitor asks a probe, over and
// over, whether an address answers, and reports available or unavailable from
// the event loop: a first report soon after it starts, then only on change.
//
// The probe is pluggable: HttpProbe asks a real address through Http; the
// headless outside services drive a FakeProbe from the script.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net.hpp"
#include "platform/time.hpp"

namespace platform {

class Runtime;

class NetworkProbe {
 public:
  virtual ~NetworkProbe() = default;
  // Checks once whether the address answers. Calls done exactly once on the
  // loop thread, during this call or later, unless cancel() comes first.
  virtual void probe(std::function<void(bool available)> done) = 0;
  // Drops the answer of the check in progress, if there is one.
  virtual void cancel() {}
};

// A HEAD request to an address: available when a 2xx or 3xx answer arrives
// (redirects are followed), unavailable on no answer, an error status, a
// certificate that does not check out, or a timeout. It must not outlive its Http.
class HttpProbe : public NetworkProbe {
 public:
  HttpProbe(Http& http, std::string url, long timeoutMs = 5000);
  ~HttpProbe() override;
  void probe(std::function<void(bool available)> done) override;
  void cancel() override;

 private:
  Http& http_;
  std::string url_;
  long timeoutMs_;
  RequestId request_ = 0;
};

// Answers what it is told, at once.
class FakeProbe : public NetworkProbe {
 public:
  explicit FakeProbe(bool up = true) : up_(up) {}
  void setUp(bool up) { up_ = up; }
  bool up() const { return up_; }
  int probes() const { return probes_; }
  void probe(std::function<void(bool available)> done) override {
    ++probes_;
    done(up_);
  }

 private:
  bool up_;
  int probes_ = 0;
};

class NetworkMonitor {
 public:
  struct Options {
    double intervalMs = 5000;     // loop time between the end of one check and the next
    double firstReportMs = 1000;  // a first check still out by then reports unavailable
  };

  // onReport runs in the package context current at start(). The monitor must
  // be destroyed before its runtime.
  NetworkMonitor(Runtime& rt, std::shared_ptr<NetworkProbe> probe, std::function<void(bool available)> onReport);
  NetworkMonitor(Runtime& rt, std::shared_ptr<NetworkProbe> probe, std::function<void(bool available)> onReport,
                 Options options);
  ~NetworkMonitor();
  NetworkMonitor(const NetworkMonitor&) = delete;
  NetworkMonitor& operator=(const NetworkMonitor&) = delete;

  // The first check goes out on the loop's next turn.
  void start();
  void stop();
  bool running() const { return running_; }
  // The last report; nullopt before the first.
  std::optional<bool> available() const { return available_; }

 private:
  void check();
  void answer(bool up);
  void report(bool up);
  void clearTimers();

  Runtime& rt_;
  std::shared_ptr<NetworkProbe> probe_;
  std::function<void(bool)> onReport_;
  Options options_;
  bool running_ = false;
  bool checking_ = false;
  std::optional<bool> available_;
  TimerId next_ = 0;
  TimerId firstDeadline_ = 0;
};

}  // namespace platform
