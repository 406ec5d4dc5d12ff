#include "platform/net.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "platform/errors.hpp"
#include "platform/runtime.hpp"

namespace platform {

namespace {

constexpr long kDefaultTimeoutMs = 60000;
constexpr long kMaxRedirects = 5;
// How long the virtual clock waits for a transfer beyond its own timeout.
constexpr double kAnswerGraceMs = 5000;
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw RuntimeError("libcurl failed to start");
  });
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Why the address may not be fetched, or "" when it may. The address itself
// stays out of the text: it may carry credentials, and the caller knows it.
std::string refusal(const std::string& url, bool httpsOnly) {
  CURLU* u = curl_url();
  if (!u) return "out of memory";
  std::string why;
  char* scheme = nullptr;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
    why = "malformed address";
  } else {
    std::string s = lower(scheme);
    if (httpsOnly && s != "https")
      why = "refused: not an https: address";
    else if (s != "https" && s != "http")
      why = "refused: unsupported scheme " + s;
  }
  curl_free(scheme);
  curl_url_cleanup(u);
  return why;
}

// The error of a request to an address outside the ones the Http may reach.
constexpr const char* kUnreachable =
    "no network: this run reaches only the addresses named on its command line";

}  // namespace

std::string originOf(const std::string& url) {
  CURLU* u = curl_url();
  if (!u) return "";
  std::string origin;
  char *scheme = nullptr, *host = nullptr, *port = nullptr;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
    std::string s = lower(scheme);
    if (s == "https" || s == "http") origin = s + "://" + lower(host) + ":" + port;
  }
  curl_free(scheme);
  curl_free(host);
  curl_free(port);
  curl_url_cleanup(u);
  return origin;
}

struct Http::Impl : Tracked {
  using Origins = std::shared_ptr<const std::vector<std::string>>;
  // What the worker owns of one request.
  struct Transfer {
    Impl* impl = nullptr;
    RequestId id = 0;
    int context = 0;
    EventLoop::WorkId work = 0;
    std::string url;
    bool head = false;
    bool httpsOnly = false;
    long timeoutMs = kDefaultTimeoutMs;
    uint64_t maxBytes = 0;
    bool wantsProgress = false;
    Origins reachable;  // set: only these origins, and redirects followed here
    int redirects = 0;

    CURL* easy = nullptr;
    std::vector<uint8_t> body;
    char errbuf[CURL_ERROR_SIZE] = {};
    bool tooBig = false;
    uint64_t postedBytes = 0;
    std::chrono::steady_clock::time_point postedAt{};
  };

  // What the loop thread keeps of one request until its answer runs.
  struct Pending {
    std::function<void(const HttpProgress&)> onProgress;
    std::function<void(const HttpResult&)> onDone;
    Guard guard;
    int context = 0;
    EventLoop::WorkId work = 0;
  };

  Impl(Runtime& runtime, std::string ca) : rt(runtime), loop(runtime.loop()), caFile(std::move(ca)) {
    initCurlOnce();
    multi = curl_multi_init();
    if (!multi) throw RuntimeError("libcurl: no multi handle");
    worker = std::thread([this] { run(); });
  }

  ~Impl() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    curl_multi_wakeup(multi);
    worker.join();
    for (auto& [id, p] : pending) loop.endWork(p.work);
    curl_multi_cleanup(multi);
  }

  // ---- loop thread ----

  RequestId start(HttpRequest&& req, bool head) {
    RequestId id = nextId++;
    int context = rt.currentContext();
    watchContext(context);
    Pending p{std::move(req.onProgress), std::move(req.onDone), req.guard, context, 0};
    bool wantsProgress = static_cast<bool>(p.onProgress);

    std::string why = refusal(req.url, req.httpsOnly);
    if (why.empty() && !reaches(reachable, req.url)) why = kUnreachable;
    if (!why.empty()) {
      pending.emplace(id, std::move(p));
      auto result = std::make_shared<HttpResult>();
      result->error = std::move(why);
      deliverDone(id, context, std::move(result));
      return id;
    }

    auto t = std::make_unique<Transfer>();
    t->impl = this;
    t->id = id;
    t->context = context;
    t->url = std::move(req.url);
    t->head = head;
    t->httpsOnly = req.httpsOnly;
    t->timeoutMs = req.timeoutMs > 0 ? req.timeoutMs : kDefaultTimeoutMs;
    t->maxBytes = req.maxBytes;
    t->wantsProgress = wantsProgress;
    t->reachable = reachable;
    t->work = p.work = loop.beginWork(static_cast<double>(t->timeoutMs) + kAnswerGraceMs);
    pending.emplace(id, std::move(p));
    {
      std::lock_guard lock(mutex);
      toAdd.push_back(std::move(t));
    }
    curl_multi_wakeup(multi);
    return id;
  }

  void cancel(RequestId id) {
    auto it = pending.find(id);
    if (it == pending.end()) return;
    loop.endWork(it->second.work);
    pending.erase(it);
    {
      std::lock_guard lock(mutex);
      toCancel.push_back(id);
    }
    curl_multi_wakeup(multi);
  }

  void cancelContext(int context) {
    std::vector<RequestId> ids;
    for (auto& [id, p] : pending)
      if (p.context == context) ids.push_back(id);
    for (RequestId id : ids) cancel(id);
  }

  // Ending a package context cancels its requests; one hook a context.
  void watchContext(int context) {
    if (context == 0 || !watched.insert(context).second) return;
    rt.onContextEnd(context, [self = Guard(this), this, context] {
      if (!self.alive()) return;
      watched.erase(context);
      cancelContext(context);
    });
  }

  void runProgress(RequestId id, HttpProgress progress) {
    auto it = pending.find(id);
    if (it == pending.end()) return;
    if (!it->second.guard.alive()) {
      cancel(id);
      return;
    }
    // A copy: the callback may cancel its own request.
    auto fn = it->second.onProgress;
    if (fn) fn(progress);
  }

  void runDone(RequestId id, const HttpResult& result) {
    auto it = pending.find(id);
    if (it == pending.end()) return;
    Pending p = std::move(it->second);
    pending.erase(it);
    loop.endWork(p.work);
    if (p.guard.alive() && p.onDone) p.onDone(result);
  }

  // ---- any thread ----

  void deliverProgress(RequestId id, int context, HttpProgress progress) {
    loop.deliver([this, id, progress] { runProgress(id, progress); }, context, self);
  }
  void deliverDone(RequestId id, int context, std::shared_ptr<const HttpResult> result) {
    loop.deliver([this, id, result] { runDone(id, *result); }, context, self);
  }

  // ---- worker thread ----

  void run() {
    for (;;) {
      std::vector<std::unique_ptr<Transfer>> adds;
      std::vector<RequestId> cancels;
      {
        std::lock_guard lock(mutex);
        if (stopping) break;
        adds.swap(toAdd);
        cancels.swap(toCancel);
      }
      for (auto& t : adds) begin(std::move(t));
      for (RequestId id : cancels) drop(id);

      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left))
        if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
      // curl's own timers bound the wait; a wakeup from the loop thread cuts it short.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [id, t] : active) {
      curl_multi_remove_handle(multi, t->easy);
      curl_easy_cleanup(t->easy);
    }
    active.clear();
    std::lock_guard lock(mutex);
    toAdd.clear();
  }

  static size_t onWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->body.size() + n > t->maxBytes) {
      t->tooBig = true;
      return 0;  // aborts the transfer
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
  }

  static int onXferInfo(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    auto bytes = static_cast<uint64_t>(std::max<curl_off_t>(dlnow, 0));
    auto total = static_cast<uint64_t>(std::max<curl_off_t>(dltotal, 0));
    if (bytes <= t->postedBytes) return 0;
    auto now = std::chrono::steady_clock::now();
    bool complete = total > 0 && bytes >= total;
    if (!complete && t->postedBytes > 0 && now - t->postedAt < kProgressInterval) return 0;
    t->postedBytes = bytes;
    t->postedAt = now;
    t->impl->deliverProgress(t->id, t->context, {bytes, total});
    return 0;
  }

  void begin(std::unique_ptr<Transfer> t) {
    CURL* e = curl_easy_init();
    if (!e) {
      auto result = std::make_shared<HttpResult>();
      result->error = "libcurl: no handle";
      deliverDone(t->id, t->context, std::move(result));
      loop.endWork(t->work);
      return;
    }
    t->easy = e;
    const char* protocols = t->httpsOnly ? "https" : "http,https";
    curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Vortalis/0.1");
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
#else
    long mask = t->httpsOnly ? CURLPROTO_HTTPS : (CURLPROTO_HTTP | CURLPROTO_HTTPS);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS, mask);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, mask);
    (void)protocols;
#endif
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, t->reachable ? 0L : 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) {
      curl_easy_setopt(e, CURLOPT_CAINFO, caFile.c_str());
      curl_easy_setopt(e, CURLOPT_CAPATH, static_cast<char*>(nullptr));
    }
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t->timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(t->timeoutMs, 30000L));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBytes));
    if (t->head) curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    if (t->wantsProgress) {
      curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Impl::onXferInfo);
      curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
      curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    }
    curl_multi_add_handle(multi, e);
    active.emplace(t->id, std::move(t));
  }

  void drop(RequestId id) {
    auto it = active.find(id);
    if (it == active.end()) return;
    curl_multi_remove_handle(multi, it->second->easy);
    curl_easy_cleanup(it->second->easy);
    loop.endWork(it->second->work);
    active.erase(it);
  }

  static std::string describe(const Transfer& t, CURLcode code, long status) {
    if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && t.tooBig))
      return "body larger than " + std::to_string(t.maxBytes) + " bytes";
    if (code == CURLE_PARTIAL_FILE) return "truncated body: the connection closed before the whole body arrived";
    if (code == CURLE_UNSUPPORTED_PROTOCOL && status >= 300 && status < 400)
      return t.httpsOnly ? "refused: redirect to a non-https: address" : "refused: redirect to an unsupported address";
    std::string out = curl_easy_strerror(code);
    if (t.errbuf[0]) out += std::string(": ") + t.errbuf;
    return out;
  }

  static bool reaches(const Origins& reachable, const std::string& url) {
    if (!reachable) return true;
    std::string origin = originOf(url);
    return !origin.empty() && std::find(reachable->begin(), reachable->end(), origin) != reachable->end();
  }

  // A redirect of a transfer limited to some origins: sends the same handle
  // to the new address when it may go there, else says why not.
  std::string redirect(Transfer& t, long status) {
    char* location = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
    if (!location) return "HTTP status " + std::to_string(status) + " without a location";
    std::string to = location;
    if (t.redirects >= kMaxRedirects) return "too many redirects";
    if (std::string why = refusal(to, t.httpsOnly); !why.empty())
      return t.httpsOnly ? "refused: redirect to a non-https: address" : "refused: redirect to an unsupported address";
    if (!reaches(t.reachable, to)) return std::string(kUnreachable) + " (a redirect)";
    ++t.redirects;
    t.url = to;
    t.body.clear();
    t.tooBig = false;
    t.postedBytes = 0;
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_setopt(t.easy, CURLOPT_URL, t.url.c_str());
    curl_multi_add_handle(multi, t.easy);
    return "";
  }

  void finish(CURL* e, CURLcode code) {
    Transfer* raw = nullptr;
    curl_easy_getinfo(e, CURLINFO_PRIVATE, &raw);
    auto it = active.find(raw->id);

    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    std::string redirectError;
    if (raw->reachable && code == CURLE_OK && status >= 300 && status < 400) {
      redirectError = redirect(*raw, status);
      if (redirectError.empty()) return;  // on its way to the new address
    }
    std::unique_ptr<Transfer> t = std::move(it->second);
    active.erase(it);
    curl_off_t length = -1;
    curl_easy_getinfo(e, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);

    auto result = std::make_shared<HttpResult>();
    result->status = static_cast<int>(status);
    if (!redirectError.empty())
      result->error = redirectError;
    else if (code != CURLE_OK)
      result->error = describe(*t, code, status);
    else if (status < 200 || status > 299)
      result->error = "HTTP status " + std::to_string(status);
    else if (!t->head && length >= 0 && t->body.size() < static_cast<uint64_t>(length))
      result->error = "truncated body: " + std::to_string(t->body.size()) + " of " + std::to_string(length) + " bytes";
    else
      result->ok = true;
    result->body = std::move(t->body);

    if (result->ok && t->wantsProgress && result->body.size() != t->postedBytes) {
      uint64_t size = result->body.size();
      deliverProgress(t->id, t->context, {size, length >= 0 ? static_cast<uint64_t>(length) : 0});
    }
    deliverDone(t->id, t->context, std::move(result));
    // Only after the answer is in the loop's inbox, so that the virtual clock
    // never sees the work over without its answer.
    loop.endWork(t->work);
    curl_multi_remove_handle(multi, e);
    curl_easy_cleanup(e);
  }

  Runtime& rt;
  EventLoop& loop;
  const std::string caFile;
  const Guard self{this};

  // Loop thread only.
  Origins reachable;  // unset: every address
  std::unordered_map<RequestId, Pending> pending;
  std::unordered_set<int> watched;
  RequestId nextId = 1;

  // Shared with the worker, under mutex.
  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> toAdd;
  std::vector<RequestId> toCancel;
  bool stopping = false;

  // Worker only.
  std::unordered_map<RequestId, std::unique_ptr<Transfer>> active;

  CURLM* multi = nullptr;
  std::thread worker;
};

Http::Http(Runtime& rt, std::string caFile) : impl_(std::make_unique<Impl>(rt, std::move(caFile))) {}
Http::~Http() = default;

RequestId Http::get(HttpRequest request) { return impl_->start(std::move(request), false); }
RequestId Http::head(HttpRequest request) { return impl_->start(std::move(request), true); }
void Http::cancel(RequestId id) { impl_->cancel(id); }
std::size_t Http::pending() const { return impl_->pending.size(); }
void Http::reachOnly(std::vector<std::string> origins) {
  impl_->reachable = std::make_shared<const std::vector<std::string>>(std::move(origins));
}

}  // namespace platform
