// HTTP(S) through libcurl on a worker thread; answers come back through the
// event loop, one at a time like every other callback.
//
// One worker runs every transfer of an Http at once (curl's multi interface),
// so a slow download does not hold up a small one and a cancel takes effect at
// once. Certificate checks are always on. Answers run in the package context
// that asked: they are dropped once that context has ended, and ending it
// cancels its requests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lifetime.hpp"

namespace platform {

class Runtime;

struct HttpProgress {
  uint64_t bytes = 0;  // received so far
  uint64_t total = 0;  // 0 when the server does not say
};

struct HttpResult {
  bool ok = false;    // a 2xx answer with the whole body
  int status = 0;     // HTTP status of the last answer, 0 when none arrived
  std::string error;  // why it failed, for notices and logs; "" when ok
  std::vector<uint8_t> body;
  std::string text() const { return {body.begin(), body.end()}; }
};

struct HttpRequest {
  std::string url;
  // Refuses anything but https: addresses, before connecting, and redirects
  // that leave https: (package fetches). Other requests may go to http: and
  // follow redirects to either; at most 5 redirects are followed.
  bool httpsOnly = false;
  // The whole transfer; 0 or less means the default.
  long timeoutMs = 60000;
  // A longer body fails the request instead of filling memory.
  uint64_t maxBytes = uint64_t{256} << 20;
  // When set, no callback runs once its object is gone (the request is then cancelled).
  Guard guard;
  // Progress comes a few times a second at most, and once more with the final
  // figures before a successful answer.
  std::function<void(const HttpProgress&)> onProgress;
  std::function<void(const HttpResult&)> onDone;
};

using RequestId = uint64_t;

// The scheme, host and port of an http: or https: address, lower case with the
// port always written ("https://example.org:443"); "" for anything else.
std::string originOf(const std::string& url);

class Http {
 public:
  // caFile: the certificate authorities to trust instead of the system's (tests).
  // The Http must be destroyed before its runtime.
  explicit Http(Runtime& rt, std::string caFile = "");
  ~Http();  // cancels what is in flight and joins the worker
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  // Starts a GET; progress and the answer arrive through the event loop in the
  // package context that asked, never before this returns. A refused address
  // answers with a failure the same way.
  RequestId get(HttpRequest request);
  // The same for a HEAD: the answer has the status and an empty body.
  RequestId head(HttpRequest request);
  // No callback of that request runs after this. Unknown or finished ids are ignored.
  void cancel(RequestId id);
  // Requests whose answer has not run yet.
  std::size_t pending() const;

  // From now on only these origins are reached (originOf of an address); a
  // request or a redirect to any other address fails at once, before any name
  // is looked up, as it would with the network down. Redirects are then
  // followed by the Http itself, each checked before it goes out.
  void reachOnly(std::vector<std::string> origins);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
