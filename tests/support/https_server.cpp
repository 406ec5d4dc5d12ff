/*
 * Runs two loopback listeners, one TLS and one plain, that answer from a single shared route
 * table. Construction makes a temporary folder and a short certificate chain, writes the
 * authority's certificate there, and returns once both listener threads are running. Each request
 * passes through answer(), which copies its route under the mutex and sends without the lock, so
 * tests can call serve() and hits() while answers are in progress. Delays go through pause(),
 * which shutdown() interrupts by raising a flag; that must happen before the threads are joined.
 */
#include "tests/support/https_server.hpp"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testing_support {

namespace {

namespace fs = std::filesystem;

// Reports the oldest queued OpenSSL error, if there is one, then clears the rest so a later
// failure cannot show a stale cause.
[[noreturn]] void fail(const std::string& what) {
  std::string detail;
  if (unsigned long e = ERR_get_error()) {
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    detail = std::string(": ") + buf;
  }
  ERR_clear_error();
  throw std::runtime_error("test HTTPS server: " + what + detail);
}

// Each deleter drops one reference, so an object that something else still references outlives its
// Key or Cert.
struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
  void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

Key makeKey() {
  Key key(EVP_EC_gen("P-256"));
  if (!key) fail("no key");
  return key;
}

void addExtension(X509* cert, X509V3_CTX& ctx, int nid, const char* value) {
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext || X509_add_ext(cert, ext, -1) != 1) fail(std::string("extension ") + value);
  // X509_add_ext stores a copy, so the extension made here is still ours to free.
  X509_EXTENSION_free(ext);
}

// A certificate for key, named cn, signed by issuer (itself when issuer is null).
Cert makeCert(EVP_PKEY* key, const char* cn, X509* issuer, EVP_PKEY* issuerKey, bool authority) {
  Cert cert(X509_new());
  if (!cert) fail("no certificate");
  X509* x = cert.get();
  // A random serial keeps certificates from separate runs distinct even though their issuer names
  // are identical.
  uint64_t serial = 0;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) != 1) fail("no randomness");
  // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(x, 2);
  // The shift clears the top bit, so the serial stays within 63 bits.
  ASN1_INTEGER_set_uint64(X509_get_serialNumber(x), serial >> 1);
  // Valid from an hour ago, which tolerates small clock differences, until 2 * 86400 = 172800
  // seconds from now, two days.
  X509_gmtime_adj(X509_getm_notBefore(x), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x), 2 * 86400);
  X509_set_pubkey(x, key);
  X509_NAME* name = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Vortalis tests"), -1, -1,
                             0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
  // The issuer name is copied, so for a self-signed certificate the entries above must already be
  // in place.
  X509_set_issuer_name(x, issuer ? X509_get_subject_name(issuer) : name);

  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer ? issuer : x, x, nullptr, nullptr, 0);
  // The subject key identifier hashes the public key set above. It must precede the authority
  // identifier, which for a self-signed certificate is read back from this same certificate.
  addExtension(x, ctx, NID_subject_key_identifier, "hash");
  addExtension(x, ctx, NID_authority_key_identifier, "keyid:always");
  if (authority) {
    addExtension(x, ctx, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(x, ctx, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    addExtension(x, ctx, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(x, ctx, NID_key_usage, "critical,digitalSignature,keyEncipherment");
    addExtension(x, ctx, NID_ext_key_usage, "serverAuth");
    // Clients check the host against these entries, so both hosts that url() is meant for need
    // one: the address and localhost.
    addExtension(x, ctx, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  }
  // Signing comes last because the signature covers every field above. X509_sign returns the
  // signature's size on success, hence the test for a positive result.
  if (X509_sign(x, issuerKey, EVP_sha256()) <= 0) fail("signing");
  return cert;
}

void writePem(const fs::path& file, X509* cert) {
  BIO* bio = BIO_new_file(file.c_str(), "w");
  if (!bio) fail("cannot write " + file.string());
  bool ok = PEM_write_bio_X509(bio, cert) == 1;
  BIO_free(bio);
  if (!ok) fail("cannot write " + file.string());
}

fs::path makeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "vortalis-https-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern then holds the real folder name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("test HTTPS server: no temporary folder");
  return pattern;
}

}  // namespace

// Request handlers capture this, so the object must stay at one address while the listeners run;
// HttpsServer keeps it behind a pointer for its whole life.
struct HttpsServer::Impl {
  Impl() {
    dir = makeTempDir();
    // The destructor does not run when a constructor throws, and destroying a joinable std::thread
    // ends the process, so the catch block cleans up whatever was already started.
    try {
      Key caKey = makeKey();
      Cert ca = makeCert(caKey.get(), "Vortalis test authority", nullptr, caKey.get(), true);
      Key serverKey = makeKey();
      Cert serverCert = makeCert(serverKey.get(), "localhost", ca.get(), caKey.get(), false);
      caFile = (dir / "ca.pem").string();
      // Only the authority's certificate reaches the disk; both private keys stay in memory.
      writePem(caFile, ca.get());
      // The server takes its own references to the certificate and key.
      secure = std::make_unique<httplib::SSLServer>(serverCert.get(), serverKey.get());
      if (!secure->is_valid()) fail("bad server certificate");
      plain = std::make_unique<httplib::Server>();
      securePort = startServer(*secure, secureThread);
      plainPort = startServer(*plain, plainThread);
    } catch (...) {
      shutdown();
      throw;
    }
  }

  ~Impl() { shutdown(); }

  int startServer(httplib::Server& svr, std::thread& thread) {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); };
    // httplib sends HEAD requests to Get handlers too, so this one pattern covers both methods on
    // every path.
    svr.Get(".*", handler);
    // Idle kept-alive connections hold a server thread; a short timeout keeps stop() quick.
    svr.set_keep_alive_timeout(1);
    // Binding on the calling thread yields the port before the listener starts and lets a failure
    // be thrown from the constructor.
    int port = svr.bind_to_any_port("127.0.0.1");
    if (port <= 0) fail("cannot listen");
    thread = std::thread([&svr] { svr.listen_after_bind(); });
    // Waits up to 500 * 10 ms = 5 seconds. shutdown() calls stop() only on a running server, so
    // construction must not finish earlier.
    for (int i = 0; i < 500 && !svr.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!svr.is_running()) fail("server did not start");
    return port;
  }

  // Sleeps for ms, or until the server stops; false when it stopped.
  bool pause(int ms) {
    std::unique_lock lock(mutex);
    // The predicate is also checked before waiting, so a stop that was already requested returns
    // at once. wait_for yields the predicate's value, true when stopping, hence the negation.
    return !stopped.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; });
  }
  bool stopRequested() {
    std::lock_guard lock(mutex);
    return stopping;
  }

  void answer(const httplib::Request& req, httplib::Response& res) {
    std::optional<Route> found;
    {
      std::lock_guard lock(mutex);
      // Counted before the lookup, so requests answered with 404 are included.
      ++hitCount[req.path];
      auto it = routes.find(req.path);
      if (it != routes.end()) found = it->second;
    }
    if (!found) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    // The content providers below run after this function has returned, so they share ownership of
    // the route; copying a provider does not copy the body.
    auto route = std::make_shared<const Route>(std::move(*found));
    // A stall takes precedence over the other settings of the route. The wait is a day, 86400000
    // ms, which fits an int, and normally ends through shutdown().
    if (route->stall) {
      pause(24 * 3600 * 1000);
      res.status = 503;
      return;
    }
    if (route->delayMs > 0 && !pause(route->delayMs)) {
      res.status = 503;
      return;
    }
    if (!route->redirectTo.empty()) {
      // The default status 200 becomes 302, while a 3xx such as 307 is kept.
      int status = route->status >= 300 && route->status < 400 ? route->status : 302;
      res.set_redirect(route->redirectTo, status);
      return;
    }
    res.status = route->status;
    const std::string& body = route->body;
    // With a 10-byte body, truncateAt 4 gives end 4, and truncateAt 50 is capped to 10.
    std::size_t end = route->truncateAt ? std::min(*route->truncateAt, body.size()) : body.size();
    // Without pieceBytes the whole body is one piece; the minimum of 1 keeps the size above zero
    // for an empty body.
    std::size_t piece = route->pieceBytes > 0 ? route->pieceBytes : std::max<std::size_t>(body.size(), 1);
    // Writes the next piece of [offset, end); false ends the answer early.
    auto writePiece = [this, route, end, piece](std::size_t offset, httplib::DataSink& sink) {
      if (offset >= end) return false;
      // The delay falls between pieces, never before the first.
      if (offset > 0 && route->pieceDelayMs > 0 && !pause(route->pieceDelayMs)) return false;
      // For 10 bytes in pieces of 4, the offsets 0, 4 and 8 send 4, 4 and 2 bytes.
      std::size_t n = std::min(piece, end - offset);
      return sink.write(route->body.data() + offset, n);
    };
    if (route->chunked) {
      res.set_chunked_content_provider(route->contentType,
                                       [writePiece, route, end](std::size_t offset, httplib::DataSink& sink) {
                                         if (offset >= end) {
                                           // Giving up here omits the terminating chunk, which is
                                           // how a client notices the cut when no length was
                                           // announced. done() sends that chunk for a complete
                                           // body.
                                           if (route->truncateAt) return false;
                                           sink.done();
                                           return true;
                                         }
                                         return writePiece(offset, sink);
                                       });
    } else if (route->truncateAt || route->pieceBytes > 0) {
      // Past `end` of a truncated body the provider gives up, and the server
      // drops the connection with the announced length unmet.
      res.set_content_provider(body.size(), route->contentType,
                               [writePiece](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 return writePiece(offset, sink);
                               });
    } else {
      res.set_content(body, route->contentType);
    }
  }

  // May run twice, from stop() and then the destructor: the running and joinable checks and the
  // cleared dir leave the second call nothing to do.
  void shutdown() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    // Wakes paused handlers first; otherwise the joins below would wait for their delays to run
    // out.
    stopped.notify_all();
    if (secure && secure->is_running()) secure->stop();
    if (plain && plain->is_running()) plain->stop();
    if (secureThread.joinable()) secureThread.join();
    if (plainThread.joinable()) plainThread.join();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
    dir.clear();
  }

  fs::path dir;
  std::string caFile;
  std::unique_ptr<httplib::SSLServer> secure;
  std::unique_ptr<httplib::Server> plain;
  std::thread secureThread, plainThread;
  int securePort = 0, plainPort = 0;

  // Guards stopping, routes and hitCount, which the test's thread and the server's threads share.
  std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, Route> routes;
  std::map<std::string, int> hitCount;
};

HttpsServer::HttpsServer() : impl_(std::make_unique<Impl>()) {}
HttpsServer::~HttpsServer() = default;

void HttpsServer::serve(const std::string& path, Route route) {
  std::lock_guard lock(impl_->mutex);
  // Answers already in progress keep the copy of the route they took.
  impl_->routes[path] = std::move(route);
}

void HttpsServer::serve(const std::string& path, std::string body) {
  Route r;
  r.body = std::move(body);
  serve(path, std::move(r));
}

void HttpsServer::serve(const std::string& path, const std::vector<uint8_t>& bytes) {
  serve(path, std::string(bytes.begin(), bytes.end()));
}

std::string HttpsServer::url(const std::string& path, const std::string& host) const {
  // The path follows the port directly, so it must begin with a slash.
  return "https://" + host + ":" + std::to_string(impl_->securePort) + path;
}

std::string HttpsServer::plainUrl(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(impl_->plainPort) + path;
}

const std::string& HttpsServer::caFile() const { return impl_->caFile; }
int HttpsServer::port() const { return impl_->securePort; }

int HttpsServer::hits(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  // Uses find because operator[] would insert an entry; a path not requested yet counts as 0.
  auto it = impl_->hitCount.find(path);
  return it == impl_->hitCount.end() ? 0 : it->second;
}

void HttpsServer::stop() { impl_->shutdown(); }

int closedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("no socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port, which getsockname then writes back into addr. The
  // socket is bound but never listens.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    throw std::runtime_error("no free port");
  }
  ::close(fd);
  return ntohs(addr.sin_port);
}

}  // namespace testing_support
