#include "platform/net.hpp"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "tests/platform/fixture.hpp"
#include "tests/support/https_server.hpp"

using namespace platform;
using testing_support::HttpsServer;
using testing_support::Route;

namespace {

// What one request saw.
struct Outcome {
  bool done = false;
  HttpResult result;
  std::vector<HttpProgress> progress;
  bool progressAfterDone = false;
  int doneAt = -1;  // the loop's millisecond counter when the answer ran
};

HttpRequest watch(std::string url, Outcome& out, bool withProgress = false) {
  HttpRequest req;
  req.url = std::move(url);
  req.onDone = [&out](const HttpResult& r) {
    out.done = true;
    out.result = r;
    out.doneAt = getTimer();
  };
  if (withProgress)
    req.onProgress = [&out](const HttpProgress& p) {
      if (out.done) out.progressAfterDone = true;
      out.progress.push_back(p);
    };
  return req;
}

std::vector<uint8_t> randomBytes(std::size_t n) {
  std::mt19937 gen(7);
  std::vector<uint8_t> out(n);
  for (auto& b : out) b = static_cast<uint8_t>(gen());
  return out;
}

class NetTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    http = std::make_unique<Http>(*rt, server.caFile());
  }
  void TearDown() override {
    http.reset();
    RuntimeTest::TearDown();
  }

  // Waits (in real time) until all but `left` requests have handed their
  // answers to the loop, without running them.
  void awaitAnswers(std::size_t left) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (rt->loop().outstandingWork() > left) {
      ASSERT_LT(std::chrono::steady_clock::now(), until) << "no answer came";
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  HttpsServer server;
  std::unique_ptr<Http> http;
};

TEST_F(NetTest, DownloadsTextAndBytesWithoutTakingVirtualTime) {
  std::vector<uint8_t> blob = randomBytes(300 * 1024);
  blob[0] = 0;
  server.serve("/hello.txt", std::string("hello, world\n"));
  server.serve("/blob.bin", blob);
  Outcome text, bytes;
  http->get(watch(server.url("/hello.txt", "localhost"), text));
  http->get(watch(server.url("/blob.bin"), bytes));
  EXPECT_FALSE(text.done) << "answers never run inside get()";

  rt->loop().advance(1);
  ASSERT_TRUE(text.done && bytes.done);
  EXPECT_TRUE(text.result.ok) << text.result.error;
  EXPECT_EQ(text.result.status, 200);
  EXPECT_EQ(text.result.text(), "hello, world\n");
  EXPECT_TRUE(bytes.result.ok) << bytes.result.error;
  EXPECT_EQ(bytes.result.body, blob);
  EXPECT_EQ(text.doneAt, 0) << "the virtual clock waits for the answers before it moves";
  EXPECT_EQ(bytes.doneAt, 0);
  EXPECT_EQ(http->pending(), 0u);
  EXPECT_EQ(rt->loop().outstandingWork(), 0u);
}

TEST_F(NetTest, ProgressCountsUpToTheTotalOrToTheEndWhenTheSizeIsUnknown) {
  std::vector<uint8_t> body = randomBytes(256 * 1024);
  for (bool chunked : {false, true}) {
    SCOPED_TRACE(chunked ? "chunked, no length" : "with a length");
    Route slow{.body = std::string(body.begin(), body.end()), .chunked = chunked, .pieceBytes = 32 * 1024,
               .pieceDelayMs = 30};
    server.serve("/slow", slow);
    Outcome out;
    http->get(watch(server.url("/slow"), out, true));
    rt->loop().advance(1);
    ASSERT_TRUE(out.done);
    ASSERT_TRUE(out.result.ok) << out.result.error;
    EXPECT_EQ(out.result.body, body);
    ASSERT_GE(out.progress.size(), 2u) << "several reports over a slow body";
    uint64_t last = 0;
    for (const HttpProgress& p : out.progress) {
      EXPECT_GT(p.bytes, last) << "progress only grows";
      last = p.bytes;
      EXPECT_EQ(p.total, chunked ? 0u : body.size());
    }
    EXPECT_EQ(out.progress.back().bytes, body.size()) << "the final figure comes before the answer";
    EXPECT_FALSE(out.progressAfterDone);
  }
}

TEST_F(NetTest, FailuresCarryTheStatusAndAReason) {
  server.serve("/hello", std::string("hello"));
  server.serve("/broken", Route{.body = "oops", .status = 500});
  server.serve("/cut", Route{.body = std::string(1000, 'x'), .truncateAt = 100});
  server.serve("/cut-chunked", Route{.body = std::string(1000, 'x'), .truncateAt = 100, .chunked = true});
  server.serve("/to-plain", Route{.redirectTo = server.plainUrl("/hello")});
  server.serve("/loop", Route{.redirectTo = server.url("/loop")});
  server.serve("/big", std::string(100, 'b'));
  server.serve("/big-chunked", Route{.body = std::string(100000, 'b'), .chunked = true});

  struct Case {
    const char* name;
    std::string url;
    bool httpsOnly;
    uint64_t maxBytes;
    int status;
    const char* reason;     // part of the error text
    const char* untouched;  // a path the server must not have seen ("" for none)
  };
  const uint64_t any = HttpRequest{}.maxBytes;
  const Case cases[] = {
      {"a missing file", server.url("/missing"), false, any, 404, "404", ""},
      {"a server error", server.url("/broken"), false, any, 500, "500", ""},
      {"a body shorter than its length", server.url("/cut"), false, any, 200, "truncated", ""},
      {"a chunked body cut off", server.url("/cut-chunked"), false, any, 200, "truncated", ""},
      {"http: when https only", server.plainUrl("/hello"), true, any, 0, "https", "/hello"},
      {"a redirect to http: when https only", server.url("/to-plain"), true, any, 302, "redirect", "/hello"},
      {"a redirect loop", server.url("/loop"), false, any, 302, "redirect", ""},
      {"a file: address", "file:///etc/hostname", false, any, 0, "scheme", ""},
      {"not an address", "no such thing", false, any, 0, "", ""},
      {"a body over the limit", server.url("/big"), false, 10, 200, "larger", ""},
      {"a chunked body over the limit", server.url("/big-chunked"), false, 1000, 200, "larger", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome out;
    HttpRequest req = watch(c.url, out);
    req.httpsOnly = c.httpsOnly;
    req.maxBytes = c.maxBytes;
    http->get(std::move(req));
    rt->loop().advance(1);
    ASSERT_TRUE(out.done);
    EXPECT_FALSE(out.result.ok);
    EXPECT_EQ(out.result.status, c.status);
    EXPECT_FALSE(out.result.error.empty());
    EXPECT_NE(out.result.error.find(c.reason), std::string::npos) << out.result.error;
    if (*c.untouched) {
      EXPECT_EQ(server.hits(c.untouched), 0) << "refused before any connection";
    }
  }
  EXPECT_EQ(server.hits("/loop"), 6) << "the first request and five redirects";
}

TEST_F(NetTest, RedirectsAndPlainHttpAreFollowedWhenAllowed) {
  server.serve("/target", std::string("arrived"));
  server.serve("/moved", Route{.status = 301, .redirectTo = server.url("/target")});
  server.serve("/to-plain", Route{.redirectTo = server.plainUrl("/target")});
  for (auto [url, httpsOnly] : {std::pair{server.url("/moved"), true}, std::pair{server.url("/to-plain"), false},
                                std::pair{server.plainUrl("/target"), false}}) {
    SCOPED_TRACE(url);
    Outcome out;
    HttpRequest req = watch(url, out);
    req.httpsOnly = httpsOnly;
    http->get(std::move(req));
    rt->loop().advance(1);
    ASSERT_TRUE(out.done);
    EXPECT_TRUE(out.result.ok) << out.result.error;
    EXPECT_EQ(out.result.text(), "arrived");
  }
}

TEST_F(NetTest, AServerOutsideTheTrustedAuthoritiesIsRefused) {
  server.serve("/hello", std::string("hello"));
  Http systemTrust(*rt);  // the system's authorities only
  Outcome out;
  systemTrust.get(watch(server.url("/hello"), out));
  rt->loop().advance(1);
  ASSERT_TRUE(out.done);
  EXPECT_FALSE(out.result.ok);
  EXPECT_EQ(out.result.status, 0);
  EXPECT_NE(out.result.error.find("certificate"), std::string::npos) << out.result.error;
  EXPECT_EQ(server.hits("/hello"), 0) << "no request goes over an unchecked connection";
}

TEST_F(NetTest, ATimeoutFailsTheRequestAndTheClockWaitsForIt) {
  server.serve("/stall", Route{.stall = true});
  Outcome out;
  HttpRequest req = watch(server.url("/stall"), out);
  req.timeoutMs = 300;
  http->get(std::move(req));
  rt->loop().advance(1);
  ASSERT_TRUE(out.done);
  EXPECT_FALSE(out.result.ok);
  EXPECT_NE(out.result.error.find("imeout"), std::string::npos) << out.result.error;
  EXPECT_EQ(out.doneAt, 0);
}

TEST_F(NetTest, ASlowRequestDoesNotHoldUpOthers) {
  server.serve("/stall", Route{.stall = true});
  server.serve("/quick", std::string("quick"));
  Outcome stalled, quick;
  http->get(watch(server.url("/stall"), stalled));
  http->get(watch(server.url("/quick"), quick));
  awaitAnswers(1);
  rt->loop().runDue();
  EXPECT_TRUE(quick.done);
  EXPECT_TRUE(quick.result.ok) << quick.result.error;
  EXPECT_FALSE(stalled.done);
  EXPECT_EQ(http->pending(), 1u);
}

TEST_F(NetTest, NoCallbackRunsAfterCancel) {
  server.serve("/stall", Route{.stall = true});
  server.serve("/small", std::string("small"));
  server.serve("/slow", Route{.body = std::string(64 * 1024, 's'), .pieceBytes = 1024, .pieceDelayMs = 20});

  // In flight.
  Outcome stalled;
  RequestId a = http->get(watch(server.url("/stall"), stalled, true));
  // Answered already: the answer waits in the loop's inbox when cancel comes.
  Outcome answered;
  RequestId b = http->get(watch(server.url("/small"), answered, true));
  awaitAnswers(1);
  // Cancelled from its own progress callback.
  Outcome slow;
  RequestId c = 0;
  HttpRequest req = watch(server.url("/slow"), slow);
  req.onProgress = [&](const HttpProgress& p) {
    slow.progress.push_back(p);
    http->cancel(c);
  };
  c = http->get(std::move(req));

  http->cancel(a);
  http->cancel(b);
  http->cancel(b);  // twice, and unknown ids, are harmless
  http->cancel(12345);
  rt->loop().advance(2000);
  EXPECT_FALSE(stalled.done);
  EXPECT_TRUE(stalled.progress.empty());
  EXPECT_FALSE(answered.done);
  EXPECT_TRUE(answered.progress.empty());
  EXPECT_FALSE(slow.done);
  EXPECT_EQ(slow.progress.size(), 1u);
  EXPECT_EQ(http->pending(), 0u);
  EXPECT_EQ(rt->loop().outstandingWork(), 0u);
}

TEST_F(NetTest, CallbacksAreDroppedWithTheirContextOrGuard) {
  server.serve("/stall", Route{.stall = true});
  server.serve("/small", std::string("small"));
  int ctx = rt->createContext("package");
  Outcome stalled, answered, guarded, app;
  {
    Runtime::ContextScope scope(*rt, ctx);
    http->get(watch(server.url("/stall"), stalled));
    http->get(watch(server.url("/small"), answered));
  }
  auto owner = make("Box");
  HttpRequest req = watch(server.url("/small"), guarded);
  req.guard = owner.get();
  http->get(std::move(req));
  http->get(watch(server.url("/small"), app));
  awaitAnswers(1);

  rt->endContext(ctx);
  owner.reset();
  EXPECT_EQ(http->pending(), 2u) << "ending the context cancelled its two requests";
  rt->loop().advance(1000);
  EXPECT_FALSE(stalled.done);
  EXPECT_FALSE(answered.done);
  EXPECT_FALSE(guarded.done);
  EXPECT_TRUE(app.done) << "requests of the app's own context go on";
  EXPECT_EQ(http->pending(), 0u);
  EXPECT_EQ(rt->loop().outstandingWork(), 0u);
}

TEST_F(NetTest, DestroyingHttpCancelsWhatIsInFlight) {
  server.serve("/stall", Route{.stall = true});
  server.serve("/small", std::string("small"));
  Outcome stalled, answered;
  http->get(watch(server.url("/stall"), stalled));
  http->get(watch(server.url("/small"), answered));
  awaitAnswers(1);
  http.reset();
  EXPECT_EQ(rt->loop().outstandingWork(), 0u);
  rt->loop().advance(1000);
  EXPECT_FALSE(stalled.done);
  EXPECT_FALSE(answered.done) << "an answer left in the inbox is dropped with its Http";
}

TEST(NetRealClockTest, AnswersArriveThroughRunDueAndWaitForWork) {
  HttpsServer server;
  server.serve("/hello", std::string("hello"));
  Runtime rt(false);
  {
    Http http(rt, server.caFile());
    Outcome out;
    http.get(watch(server.url("/hello"), out));
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!out.done && std::chrono::steady_clock::now() < until) rt.loop().waitForWork(rt.loop().runDue());
    ASSERT_TRUE(out.done);
    EXPECT_TRUE(out.result.ok) << out.result.error;
    EXPECT_EQ(out.result.text(), "hello");
  }
  EXPECT_TRUE(rt.warnings().empty());
}

TEST(NetOrigin, IsTheSchemeHostAndPortOfAnHttpAddress) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://Example.ORG/a/b?c#d", "https://example.org:443"},
      {"http://example.org/", "http://example.org:80"},
      {"https://user:secret@127.0.0.1:8443/levels/", "https://127.0.0.1:8443"},
      {"HTTPS://localhost:9", "https://localhost:9"},
      {"mailto:support@example.org", ""},
      {"ftp://example.org/", ""},
      {"air.", ""},
      {"", ""},
  };
  for (const auto& [url, origin] : cases) EXPECT_EQ(originOf(url), origin) << url;
}

// The addresses the game reads itself, without libcurl, read as libcurl
// reads them; the others are libcurl's to read.
TEST(NetOrigin, IsWhatLibcurlReadsForEveryAddress) {
  auto curlOrigin = [](const std::string& url) {
    CURLU* u = curl_url();
    std::string origin;
    char *scheme = nullptr, *host = nullptr, *port = nullptr;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
      std::string s = scheme, h = host;
      for (auto* t : {&s, &h})
        for (char& c : *t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (s == "https" || s == "http") origin = s + "://" + h + ":" + port;
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(u);
    return origin;
  };
  for (const char* url : {
           "https://Example.ORG/a/b?c#d", "http://example.org", "HTTP://a-b.example.org:8443/x%20y?q=1&r=a:b@c",
           "https://127.0.0.1:9/ping", "https://127.1/", "https://0x7f.0.0.1/", "https://010.0.0.1/", "https://1.2.3/",
           "https://256.1.1.1/", "https://example.org:0443/", "https://example.org:65535/", "https://example.org:65536/",
           "https://example.org:0/", "https://host:/", "https://exa_mple.org/", "https://example.org./",
           "https://-host-/", "https://[::1]:80/", "https://user@host/", "https://host/a b", "https://host/a%zz",
           "https://host/{x}", "https://host/a\\b", "https://xn--bcher-kva.example/", "https://host?x", "https://host#x",
           "https://", "http:///path", "https:/host/", "ftp://example.org/", "mailto:a@example.org", "example.org", "/data/packages", "",
       })
    EXPECT_EQ(originOf(url), curlOrigin(url)) << url;
}

// Limited to some origins: those are reached as before; any other address, at
// the start or by a redirect, fails at once without a name being looked up.
TEST_F(NetTest, ALimitedHttpReachesOnlyItsOrigins) {
  server.serve("/hello", std::string("hello"));
  server.serve("/here", Route{.redirectTo = server.url("/hello")});
  server.serve("/away", Route{.redirectTo = "https://unreachable.invalid/x"});
  server.serve("/other-name", Route{.redirectTo = server.url("/hello", "localhost")});
  server.serve("/loop", Route{.redirectTo = server.url("/loop")});
  http->reachOnly({originOf(server.url("/"))});
  struct Case {
    std::string url;
    bool ok;
    std::string error;  // a part of it
  };
  const Case cases[] = {
      {server.url("/hello"), true, ""},
      {server.url("/here"), true, ""},
      {"https://unreachable.invalid/x", false, "no network"},
      {server.url("/hello", "localhost"), false, "no network"},
      {server.plainUrl("/hello"), false, "no network"},
      {server.url("/away"), false, "no network"},
      {server.url("/other-name"), false, "no network"},
      {server.url("/loop"), false, "too many redirects"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    Outcome out;
    http->get(watch(c.url, out));
    rt->loop().advance(1);
    ASSERT_TRUE(out.done);
    EXPECT_EQ(out.result.ok, c.ok) << out.result.error;
    if (c.ok) {
      EXPECT_EQ(out.result.text(), "hello");
    }
    EXPECT_NE(out.result.error.find(c.error), std::string::npos) << out.result.error;
  }
  EXPECT_EQ(server.hits("/hello"), 2) << "the address that was not named was never asked";
  EXPECT_EQ(server.hits("/loop"), 6) << "the first request and five redirects";
}

}  // namespace
