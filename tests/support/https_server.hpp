// A local HTTPS server for tests.
//
// On construction it makes a throwaway certificate authority and a server
// certificate for 127.0.0.1 and localhost, and starts listening on an ephemeral
// port of 127.0.0.1. Clients trust it by taking caFile() as their CA file. It
// serves the routes it is given from a map of path to answer, with knobs for
// the ways a server misbehaves. The same routes are also served over plain
// HTTP on a second port (plainUrl), to show what https-only clients refuse.
//
//   testing_support::HttpsServer server;
//   server.serve("/pack.so", bytes);
//   server.serve("/cut", {.body = "0123456789", .truncateAt = 4});
//   platform::Http http(rt, server.caFile());
//   http.get({.url = server.url("/pack.so"), ...});
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// How the server answers one path (GET and HEAD).
struct Route {
  std::string body{};
  int status = 200;
  std::string contentType = "application/octet-stream";
  // When set: answers 302 (or status, when it is a 3xx) with this Location, and no body.
  std::string redirectTo{};
  // Announces the whole body's length but sends only this many bytes, then
  // closes the connection.
  std::optional<std::size_t> truncateAt{};
  // No Content-Length: the body goes in chunked transfer coding.
  bool chunked = false;
  // A slow server: the body goes in pieces of pieceBytes, pieceDelayMs apart.
  std::size_t pieceBytes = 0;
  int pieceDelayMs = 0;
  // Waits this long before answering.
  int delayMs = 0;
  // Never answers: the request hangs until the client gives up or the server stops.
  bool stall = false;
};

class HttpsServer {
 public:
  // Throws std::runtime_error when it cannot make its certificates or listen.
  HttpsServer();
  ~HttpsServer();  // stops
  HttpsServer(const HttpsServer&) = delete;
  HttpsServer& operator=(const HttpsServer&) = delete;

  // Sets the answer for a path ("/dir/file"); thread-safe, and may replace one.
  void serve(const std::string& path, Route route);
  void serve(const std::string& path, std::string body);
  void serve(const std::string& path, const std::vector<uint8_t>& bytes);
  // Paths without a route answer 404.

  // https://127.0.0.1:PORT/path (host may be "localhost" too).
  std::string url(const std::string& path, const std::string& host = "127.0.0.1") const;
  // The same routes over plain HTTP: http://127.0.0.1:PORT2/path.
  std::string plainUrl(const std::string& path) const;
  // The PEM file of the authority that signed the server's certificate.
  const std::string& caFile() const;
  int port() const;

  // Requests that reached a path so far, over either port.
  int hits(const std::string& path) const;

  // Ends stalled and slow answers, stops listening and joins the server
  // threads; the certificate files are removed. Called by the destructor.
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A port of 127.0.0.1 where nothing listens (it was free a moment ago).
int closedPort();

}  // namespace testing_support
