#include "platform/net.hpp"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>
#include <type_traits>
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

// libcurl is opened on first need rather than linked: it brings some thirty
// libraries (TLS, Kerberos, LDAP, SSH, ...) whose loading takes longer than a
// scripted run of a level takes to play, and most runs of the game never send
// a request out. Only the calls used here are looked up.
struct Curl {
  CURLcode (*global_init)(long);
  CURLM* (*multi_init)();
  CURLMcode (*multi_cleanup)(CURLM*);
  CURLMcode (*multi_wakeup)(CURLM*);
  CURLMcode (*multi_perform)(CURLM*, int*);
  CURLMsg* (*multi_info_read)(CURLM*, int*);
  CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd[], unsigned int, int, int*);
  CURLMcode (*multi_add_handle)(CURLM*, CURL*);
  CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
  CURL* (*easy_init)();
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  void (*easy_cleanup)(CURL*);
  const char* (*easy_strerror)(CURLcode);
  CURLU* (*url)();
  CURLUcode (*url_set)(CURLU*, CURLUPart, const char*, unsigned int);
  CURLUcode (*url_get)(const CURLU*, CURLUPart, char**, unsigned int);
  void (*url_cleanup)(CURLU*);
  void (*free)(void*);
};

constexpr const char* kCurlLibrary = "libcurl.so.4";

// Loads and starts libcurl once; raises a RuntimeError when it cannot.
const Curl& curl() {
  static std::once_flag once;
  static Curl api;
  static std::string failure;
  std::call_once(once, [] {
    void* lib = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);  // kept open for the rest of the run
    if (!lib) {
      const char* e = dlerror();
      failure = std::string("libcurl failed to load: ") + (e ? e : kCurlLibrary);
      return;
    }
    auto bind = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
      if (!fn && failure.empty()) failure = std::string("libcurl lacks ") + name;
    };
    bind(api.global_init, "curl_global_init");
    bind(api.multi_init, "curl_multi_init");
    bind(api.multi_cleanup, "curl_multi_cleanup");
    bind(api.multi_wakeup, "curl_multi_wakeup");
    bind(api.multi_perform, "curl_multi_perform");
    bind(api.multi_info_read, "curl_multi_info_read");
    bind(api.multi_poll, "curl_multi_poll");
    bind(api.multi_add_handle, "curl_multi_add_handle");
    bind(api.multi_remove_handle, "curl_multi_remove_handle");
    bind(api.easy_init, "curl_easy_init");
    bind(api.easy_setopt, "curl_easy_setopt");
    bind(api.easy_getinfo, "curl_easy_getinfo");
    bind(api.easy_cleanup, "curl_easy_cleanup");
    bind(api.easy_strerror, "curl_easy_strerror");
    bind(api.url, "curl_url");
    bind(api.url_set, "curl_url_set");
    bind(api.url_get, "curl_url_get");
    bind(api.url_cleanup, "curl_url_cleanup");
    bind(api.free, "curl_free");
    if (failure.empty() && api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) failure = "libcurl failed to start";
  });
  if (!failure.empty()) throw RuntimeError(failure);
  return api;
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// An address as libcurl reads it: its scheme (lower case), host and port
// (the scheme's own when none is written).
struct Address {
  std::string scheme, host, port;
};

// The plain http: and https: addresses the game uses, read here without
// libcurl: a scheme, "://", a host name of letters, digits and hyphens in
// dot-separated labels (or a dotted-quad IPv4 address), an optional port of
// 1 to 65535, and then only characters that libcurl takes as they are.
// Anything else (user names, IPv6, numeric hosts in the other forms that
// libcurl rewrites, other schemes) is left to libcurl: nullopt.
std::optional<Address> plainAddress(std::string_view url) {
  auto digits = [](std::string_view t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  auto number = [&](std::string_view t, int max) {  // decimal, no leading zero
    return digits(t) && t.size() <= 5 && (t.size() == 1 || t[0] != '0') && std::stoi(std::string(t)) <= max;
  };
  std::size_t colon = url.find("://");
  if (colon == std::string_view::npos) return std::nullopt;
  std::string scheme = lower(std::string(url.substr(0, colon)));
  if (scheme != "http" && scheme != "https") return std::nullopt;
  std::string_view rest = url.substr(colon + 3);
  std::string_view host = rest.substr(0, rest.find_first_of(":/?#"));
  int labels = 0;
  bool numberLike = true, quad = true;
  for (std::size_t at = 0; at <= host.size(); at = std::min(host.find('.', at), host.size()) + 1) {
    std::string_view label = host.substr(at, std::min(host.find('.', at), host.size()) - at);
    if (label.empty() || !std::all_of(label.begin(), label.end(), [](char c) {
          return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
        }))
      return std::nullopt;
    ++labels;
    bool hex = label.size() >= 2 && label[0] == '0' && (label[1] == 'x' || label[1] == 'X');
    numberLike = numberLike && (digits(label) || hex);
    quad = quad && number(label, 255);
  }
  // A host that libcurl reads as an IPv4 number it rewrites is left to it.
  if (numberLike && !(quad && labels == 4)) return std::nullopt;
  Address a{scheme, std::string(host), scheme == "https" ? "443" : "80"};
  rest.remove_prefix(host.size());
  if (!rest.empty() && rest[0] == ':') {
    std::size_t end = std::min(rest.find_first_of("/?#"), rest.size());
    std::string_view port = rest.substr(1, end - 1);
    if (!number(port, 65535) || port == "0") return std::nullopt;
    a.port = std::string(port);
    rest.remove_prefix(end);
  }
  constexpr std::string_view kPlain = "-._~!$&'()*+,;=:@/?";
  for (std::size_t i = 0; i < rest.size(); ++i) {
    char c = rest[i];
    if (std::isalnum(static_cast<unsigned char>(c)) || kPlain.find(c) != std::string_view::npos) continue;
    if (c == '%' && i + 2 < rest.size() && std::isxdigit(static_cast<unsigned char>(rest[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(rest[i + 2]))) {
      i += 2;
      continue;
    }
    return std::nullopt;
  }
  return a;
}

// The address as libcurl reads it; nullopt when it refuses it (and
// *outOfMemory set when it could not even try). needHost: the host and port
// too, else the scheme alone.
std::optional<Address> readAddress(const std::string& url, bool needHost, bool* outOfMemory = nullptr) {
  if (auto a = plainAddress(url)) return a;
  // Without a colon there is no scheme, and libcurl reads no address without one.
  if (url.find(':') == std::string::npos) return std::nullopt;
  const Curl& c = curl();
  CURLU* u = c.url();
  if (!u) {
    if (outOfMemory) *outOfMemory = true;
    return std::nullopt;
  }
  std::optional<Address> out;
  char *scheme = nullptr, *host = nullptr, *port = nullptr;
  if (c.url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      c.url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      (!needHost || (c.url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
                     c.url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)))
    out = Address{lower(scheme), host ? host : "", port ? port : ""};
  c.free(scheme);
  c.free(host);
  c.free(port);
  c.url_cleanup(u);
  return out;
}

// Why the address may not be fetched, or "" when it may. The address itself
// stays out of the text: it may carry credentials, and the caller knows it.
std::string refusal(const std::string& url, bool httpsOnly) {
  bool outOfMemory = false;
  std::optional<Address> a = readAddress(url, false, &outOfMemory);
  if (!a) return outOfMemory ? "out of memory" : "malformed address";
  if (httpsOnly && a->scheme != "https") return "refused: not an https: address";
  if (a->scheme != "https" && a->scheme != "http") return "refused: unsupported scheme " + a->scheme;
  return "";
}

// The error of a request to an address outside the ones the Http may reach.
constexpr const char* kUnreachable =
    "no network: this run reaches only the addresses named on its command line";

}  // namespace

std::string originOf(const std::string& url) {
  std::optional<Address> a = readAddress(url, true);
  if (!a || (a->scheme != "https" && a->scheme != "http")) return "";
  return a->scheme + "://" + lower(a->host) + ":" + a->port;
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
  }

  ~Impl() {
    if (multi) {
      {
        std::lock_guard lock(mutex);
        stopping = true;
      }
      api->multi_wakeup(multi);
      worker.join();
    }
    for (auto& [id, p] : pending) loop.endWork(p.work);
    if (multi) api->multi_cleanup(multi);
  }

  // The worker and libcurl start with the first transfer that goes out.
  void startWorker() {
    if (multi) return;
    api = &curl();
    multi = api->multi_init();
    if (!multi) throw RuntimeError("libcurl: no multi handle");
    worker = std::thread([this] { run(); });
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

    startWorker();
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
    api->multi_wakeup(multi);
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
    if (multi) api->multi_wakeup(multi);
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
      api->multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* msg = api->multi_info_read(multi, &left))
        if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
      // curl's own timers bound the wait; a wakeup from the loop thread cuts it short.
      api->multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [id, t] : active) {
      api->multi_remove_handle(multi, t->easy);
      api->easy_cleanup(t->easy);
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
    CURL* e = api->easy_init();
    if (!e) {
      auto result = std::make_shared<HttpResult>();
      result->error = "libcurl: no handle";
      deliverDone(t->id, t->context, std::move(result));
      loop.endWork(t->work);
      return;
    }
    t->easy = e;
    const char* protocols = t->httpsOnly ? "https" : "http,https";
    api->easy_setopt(e, CURLOPT_URL, t->url.c_str());
    api->easy_setopt(e, CURLOPT_PRIVATE, t.get());
    api->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    api->easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
    api->easy_setopt(e, CURLOPT_USERAGENT, "Vortalis/0.1");
#if LIBCURL_VERSION_NUM >= 0x075500
    api->easy_setopt(e, CURLOPT_PROTOCOLS_STR, protocols);
    api->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
#else
    long mask = t->httpsOnly ? CURLPROTO_HTTPS : (CURLPROTO_HTTP | CURLPROTO_HTTPS);
    api->easy_setopt(e, CURLOPT_PROTOCOLS, mask);
    api->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, mask);
    (void)protocols;
#endif
    api->easy_setopt(e, CURLOPT_FOLLOWLOCATION, t->reachable ? 0L : 1L);
    api->easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    api->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    api->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) {
      api->easy_setopt(e, CURLOPT_CAINFO, caFile.c_str());
      api->easy_setopt(e, CURLOPT_CAPATH, static_cast<char*>(nullptr));
    }
    api->easy_setopt(e, CURLOPT_TIMEOUT_MS, t->timeoutMs);
    api->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(t->timeoutMs, 30000L));
    api->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBytes));
    if (t->head) api->easy_setopt(e, CURLOPT_NOBODY, 1L);
    api->easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::onWrite);
    api->easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    if (t->wantsProgress) {
      api->easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Impl::onXferInfo);
      api->easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
      api->easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    }
    api->multi_add_handle(multi, e);
    active.emplace(t->id, std::move(t));
  }

  void drop(RequestId id) {
    auto it = active.find(id);
    if (it == active.end()) return;
    api->multi_remove_handle(multi, it->second->easy);
    api->easy_cleanup(it->second->easy);
    loop.endWork(it->second->work);
    active.erase(it);
  }

  static std::string describe(const Transfer& t, CURLcode code, long status) {
    if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && t.tooBig))
      return "body larger than " + std::to_string(t.maxBytes) + " bytes";
    if (code == CURLE_PARTIAL_FILE) return "truncated body: the connection closed before the whole body arrived";
    if (code == CURLE_UNSUPPORTED_PROTOCOL && status >= 300 && status < 400)
      return t.httpsOnly ? "refused: redirect to a non-https: address" : "refused: redirect to an unsupported address";
    std::string out = curl().easy_strerror(code);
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
    api->easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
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
    api->multi_remove_handle(multi, t.easy);
    api->easy_setopt(t.easy, CURLOPT_URL, t.url.c_str());
    api->multi_add_handle(multi, t.easy);
    return "";
  }

  void finish(CURL* e, CURLcode code) {
    Transfer* raw = nullptr;
    api->easy_getinfo(e, CURLINFO_PRIVATE, &raw);
    auto it = active.find(raw->id);

    long status = 0;
    api->easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    std::string redirectError;
    if (raw->reachable && code == CURLE_OK && status >= 300 && status < 400) {
      redirectError = redirect(*raw, status);
      if (redirectError.empty()) return;  // on its way to the new address
    }
    std::unique_ptr<Transfer> t = std::move(it->second);
    active.erase(it);
    curl_off_t length = -1;
    api->easy_getinfo(e, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);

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
    api->multi_remove_handle(multi, e);
    api->easy_cleanup(e);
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

  const Curl* api = nullptr;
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
