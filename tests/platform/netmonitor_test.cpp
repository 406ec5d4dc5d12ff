/*
 * Runs a NetworkMonitor on the fixture's loop and checks which availability reports it gives and
 * at what loop time. The tests pass record() as the monitor's callback, so a report lands in
 * reports as a pair of time and state. Advancing the loop is what lets checks and waits run. The
 * probe behind the monitor differs by test: a settable fake, one answered by hand, or real HTTPS
 * requests to a local server.
 */
#include "platform/netmonitor.hpp"

#include <gtest/gtest.h>

#include "tests/platform/fixture.hpp"
#include "tests/support/https_server.hpp"

using namespace platform;

namespace {

using Reports = std::vector<std::pair<int, bool>>;  // loop time in ms, available

class NetMonitorTest : public testing_support::RuntimeTest {
 protected:
  // The callback captures the fixture, so a monitor using it must not outlive the test; here the
  // monitors are locals of the test bodies.
  std::function<void(bool)> record() {
    return [this](bool up) { reports.emplace_back(getTimer(), up); };
  }
  Reports reports;
};

TEST_F(NetMonitorTest, ReportsFirstSoonThenOnlyChanges) {
  auto probe = std::make_shared<FakeProbe>();
  NetworkMonitor monitor(*rt, probe, record());
  EXPECT_FALSE(monitor.available());
  monitor.start();
  EXPECT_TRUE(reports.empty()) << "the first report comes from the loop";
  rt->loop().advance(1000);
  EXPECT_EQ(reports, (Reports{{0, true}}));
  rt->loop().advance(20000);
  EXPECT_EQ(reports.size(), 1u) << "no report without a change";
  EXPECT_GE(probe->probes(), 5) << "but it keeps checking";

  probe->setUp(false);
  rt->loop().advance(5000);
  probe->setUp(true);
  rt->loop().advance(5000);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_FALSE(reports[1].second);
  EXPECT_TRUE(reports[2].second);
  // The loop stood at 1000 + 20000 = 21000 when the probe went down, so the change can only be
  // noticed by a later check.
  EXPECT_GT(reports[1].first, 21000);
  EXPECT_GT(reports[2].first, reports[1].first);
  EXPECT_EQ(monitor.available(), true);

  monitor.stop();
  probe->setUp(false);
  rt->loop().advance(20000);
  EXPECT_EQ(reports.size(), 3u) << "a stopped monitor is silent";
}

// A probe whose answers the test gives.
class ManualProbe : public NetworkProbe {
 public:
  void probe(std::function<void(bool)> done) override { done_ = std::move(done); }
  void cancel() override { done_ = nullptr; }
  void answer(bool up) {
    auto done = std::move(done_);
    // The member is emptied before the call, so a callback that starts another check can store its
    // own done_ without losing it afterwards.
    done_ = nullptr;
    if (done) done(up);
  }
  bool asked() const { return static_cast<bool>(done_); }

 private:
  std::function<void(bool)> done_;
};

TEST_F(NetMonitorTest, AFirstCheckWithoutAnAnswerReportsUnavailableAfterASecond) {
  auto probe = std::make_shared<ManualProbe>();
  NetworkMonitor monitor(*rt, probe, record());
  monitor.start();
  rt->loop().advance(2000);
  EXPECT_EQ(reports, (Reports{{1000, false}}));
  ASSERT_TRUE(probe->asked());
  probe->answer(true);
  // No loop turn lies between the answer and this check: a late answer is reported at once, at the
  // 2000 ms the loop has reached.
  EXPECT_EQ(reports, (Reports{{1000, false}, {2000, true}}));
  monitor.stop();
  EXPECT_FALSE(probe->asked()) << "stopping cancels the check in flight";
}

TEST_F(NetMonitorTest, TheHttpProbeSeesAServerAndAClosedPort) {
  testing_support::HttpsServer server;
  server.serve("/", std::string("ok"));
  {
    Http http(*rt, server.caFile());
    NetworkMonitor up(*rt, std::make_shared<HttpProbe>(http, server.url("/")), record());
    up.start();
    rt->loop().advance(1000);
    EXPECT_EQ(reports, (Reports{{0, true}}));
    EXPECT_EQ(server.hits("/"), 1);

    reports.clear();
    std::string closed = "https://127.0.0.1:" + std::to_string(testing_support::closedPort()) + "/";
    NetworkMonitor down(*rt, std::make_shared<HttpProbe>(http, closed), record());
    down.start();
    rt->loop().advance(1000);
    // The loop already stands at 1000 when down starts, so this stamp means the refused connection
    // was reported at once, not after the one second wait for a silent probe.
    EXPECT_EQ(reports, (Reports{{1000, false}}));

    // The server goes away: the next check notices.
    reports.clear();
    // With down stopped, the single report expected below must come from up, which is still
    // running and last saw the server.
    down.stop();
    server.stop();
    rt->loop().advance(5000);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].second);
  }
}

}  // namespace
