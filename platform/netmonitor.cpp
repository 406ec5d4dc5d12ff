/*
 * Polls one address with HEAD requests and calls back when the network is found to come up or go
 * down. The monitor cycles through timer, probe and answer, setting the next timer only after an
 * answer, so that slow probes don't pile up. Timers and request callbacks hold a bare this, so
 * both destructors cancel whatever is outstanding.
 */
#include "platform/netmonitor.hpp"

#include "platform/runtime.hpp"

namespace platform {

// ---- HttpProbe -------------------------------------------------------------

HttpProbe::HttpProbe(Http& http, std::string url, long timeoutMs)
    : http_(http), url_(std::move(url)), timeoutMs_(timeoutMs) {}

HttpProbe::~HttpProbe() { cancel(); }

void HttpProbe::probe(std::function<void(bool available)> done) {
  cancel();
  HttpRequest req;
  req.url = url_;
  req.timeoutMs = timeoutMs_;
  req.onDone = [this, done = std::move(done)](const HttpResult& r) {
    // Cleared first: done may start a new probe, whose id a later reset would wipe out.
    request_ = 0;
    // Judged by status, not by ok: a 304 counts as available, a 404 or 0 (no answer) does not.
    done(r.status >= 200 && r.status < 400);
  };
  request_ = http_.head(std::move(req));
}

void HttpProbe::cancel() {
  if (request_ == 0) return;
  http_.cancel(request_);
  request_ = 0;
}

// ---- NetworkMonitor ----------------------------------------------------------

NetworkMonitor::NetworkMonitor(Runtime& rt, std::shared_ptr<NetworkProbe> probe,
                               std::function<void(bool available)> onReport)
    : NetworkMonitor(rt, std::move(probe), std::move(onReport), Options{}) {}

NetworkMonitor::NetworkMonitor(Runtime& rt, std::shared_ptr<NetworkProbe> probe,
                               std::function<void(bool available)> onReport, Options options)
    : rt_(rt), probe_(std::move(probe)), onReport_(std::move(onReport)), options_(options) {}

NetworkMonitor::~NetworkMonitor() { stop(); }

void NetworkMonitor::start() {
  if (running_) return;
  running_ = true;
  available_.reset();
  next_ = rt_.loop().setTimeout(0, [this] { check(); });
  firstDeadline_ = rt_.loop().setTimeout(options_.firstReportMs, [this] {
    firstDeadline_ = 0;
    // The probe keeps running: a late true is then reported as a change, a late false stays
    // silent.
    if (!available_) report(false);
  });
}

void NetworkMonitor::stop() {
  if (!running_) return;
  running_ = false;
  clearTimers();
  if (checking_) probe_->cancel();
  checking_ = false;
}

void NetworkMonitor::clearTimers() {
  if (next_) rt_.loop().clear(next_);
  if (firstDeadline_) rt_.loop().clear(firstDeadline_);
  next_ = firstDeadline_ = 0;
}

void NetworkMonitor::check() {
  next_ = 0;
  checking_ = true;
  probe_->probe([this](bool up) { answer(up); });
}

void NetworkMonitor::answer(bool up) {
  checking_ = false;
  if (!running_) return;
  if (firstDeadline_) {
    rt_.loop().clear(firstDeadline_);
    firstDeadline_ = 0;
  }
  // An unset available_ differs from both true and false, so the first answer after start gets
  // through.
  if (available_ != up) report(up);
  // The report may have stopped the monitor.
  if (running_) next_ = rt_.loop().setTimeout(options_.intervalMs, [this] { check(); });
}

void NetworkMonitor::report(bool up) {
  available_ = up;
  if (onReport_) onReport_(up);
}

}  // namespace platform
