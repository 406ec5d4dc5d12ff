/*
 * Backs the service interfaces with their shared code: name lookups for enums, listener
 * registration, answers for a device without push, and the checking and building of link
 * addresses. Answers and notifications go through deliverAnswer to the event loop, carrying the
 * context and guard they were registered with. The text helpers feed two public paths:
 * isOpenableAddress decides whether an address may be launched, and mailtoLink assembles an
 * escaped mail address.
 */
#include "platform/services.hpp"

#include <cctype>

#include "platform/runtime.hpp"

#if !defined(VORTALIS_VERSION) || !defined(VORTALIS_APP_ID)
#error "the build defines VORTALIS_VERSION and VORTALIS_APP_ID for this file"
#endif

namespace platform {

namespace detail {

// The templates in the header see Runtime only as a forward declaration, so they reach it through
// these two plain functions, compiled where the type is complete.
int currentContext(Runtime& rt) { return rt.currentContext(); }

void deliverAnswer(Runtime& rt, std::function<void()> fn, int context, const Guard& guard) {
  rt.loop().deliver(std::move(fn), context, guard);
}

}  // namespace detail

// ---- names -----------------------------------------------------------------------

std::string_view adKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "banner";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
  }
  // Reached only by a value outside the enumerators. The reverse lookup compares names of real
  // kinds only, so "?" never maps back to a kind.
  return "?";
}

std::optional<AdKind> adKindNamed(std::string_view name) {
  for (AdKind k : kAdKinds)
    if (adKindName(k) == name) return k;
  return std::nullopt;
}

std::string_view pushAuthorisationName(PushAuthorisation status) {
  switch (status) {
    case PushAuthorisation::Undetermined:
      return "undetermined";
    case PushAuthorisation::Authorised:
      return "authorised";
    case PushAuthorisation::Denied:
      return "denied";
  }
  return "?";
}

std::optional<PushAuthorisation> pushAuthorisationNamed(std::string_view name) {
  for (auto s : {PushAuthorisation::Undetermined, PushAuthorisation::Authorised, PushAuthorisation::Denied})
    if (pushAuthorisationName(s) == name) return s;
  return std::nullopt;
}

// ---- listeners -------------------------------------------------------------------

void Adverts::setListener(AdKind kind, AdListener listener, Guard guard) {
  // The enumerator's value is the array index, so the kinds must stay numbered from 0 and the
  // listener array must grow with them.
  listeners_[static_cast<std::size_t>(kind)].set(rt_, std::move(listener), std::move(guard));
}

void PushNotifications::setListener(PushListener listener, Guard guard) {
  listener_.set(rt_, std::move(listener), std::move(guard));
}

void NoPushNotifications::requestAuthorisation(std::function<void(PushAuthorisation)> done) {
  // The temporary Answer takes the current context and queues its own copy of the callback, so it
  // may die at the end of this statement. An empty callback queues nothing.
  Answer<PushAuthorisation>(rt_, std::move(done))(PushAuthorisation::Denied);
}

void NoPushNotifications::registerDevice() {
  notify(&PushListener::registrationFailed, std::string("push notifications are not supported on this device"));
}

// ---- links and mail ----------------------------------------------------------------

namespace {

// Only s is lowered, so prefix must be passed in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

bool unreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// The high half of the byte comes first: '@' is 0x40 and becomes %40. The byte is unsigned, so
// both indexes stay within 0 to 15.
void appendEscaped(std::string& out, unsigned char c) {
  static const char* const kHex = "0123456789ABCDEF";
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

template <typename Pred>
bool allOf(std::string_view s, Pred pred) {
  for (char c : s)
    if (!pred(static_cast<unsigned char>(c))) return false;
  return true;
}

// A host name, an IPv4 address or a bracketed IPv6 address, with an optional
// port; no user information.
bool plainAuthority(std::string_view a) {
  std::string_view port;
  if (a.starts_with('[')) {
    std::size_t close = a.find(']');
    // close == 1 is the empty pair "[]". The characters are checked, not the grammar of the IPv6
    // address.
    if (close == std::string_view::npos || close == 1 ||
        !allOf(a.substr(1, close - 1), [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; }))
      return false;
    a = a.substr(close + 1);
    if (!a.empty() && a.front() != ':') return false;
    port = a.empty() ? a : a.substr(1);
  } else {
    // User information fails on one side of the first colon or the other: "me@host" has '@' in the
    // host, and "me:pw@host" leaves "pw@host" as a port that is not all digits.
    std::size_t colon = a.find(':');
    std::string_view host = a.substr(0, colon);
    if (host.empty() || !allOf(host, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.'; }))
      return false;
    if (colon != std::string_view::npos) port = a.substr(colon + 1);
  }
  // An absent or empty port passes, since allOf is true for an empty view.
  return allOf(port, [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Line breaks (CRLF, CR or LF) as one replacement each; other bytes through encode.
std::string encodeLines(std::string_view text, std::string_view lineBreak) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r' || c == '\n') {
      // Steps over the LF of a CRLF pair, so "a\r\nb" gets one replacement, not two.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += lineBreak;
    } else if (unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      appendEscaped(out, c);
    }
  }
  return out;
}

// A comma inside an address is escaped to %2C, so a bare comma in the result can only be the
// separator.
std::string encodeAddresses(const std::vector<std::string>& list) {
  std::string out;
  for (const std::string& address : list) {
    if (!out.empty()) out += ',';
    for (unsigned char c : address) {
      if (unreserved(c) || c == '@') out += static_cast<char>(c);
      else appendEscaped(out, c);
    }
  }
  return out;
}

}  // namespace

bool isOpenableAddress(std::string_view address) {
  // Checked before the scheme is looked at, so the rule holds for mailto: addresses as well.
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7F) return false;
  // "mailto:" is 7 characters long, so something must follow it; what follows is not examined
  // further.
  if (startsWithNoCase(address, "mailto:")) return address.size() > 7;
  if (!startsWithNoCase(address, "https://")) return false;
  std::string_view rest = address.substr(8);
  return plainAuthority(rest.substr(0, rest.find_first_of("/?#")));
}

std::string percentEncode(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (unreserved(c)) out += static_cast<char>(c);
    else appendEscaped(out, c);
  }
  return out;
}

std::string mailtoLink(const MailMessage& mail) {
  std::string link = "mailto:" + encodeAddresses(mail.to);
  // The first field written takes '?' and later ones '&', whichever fields are empty: with no cc,
  // a subject "Hi" gives "?subject=Hi". Values must arrive already escaped, because field appends
  // them as they are.
  char sep = '?';
  auto field = [&](std::string_view name, const std::string& value) {
    link += sep;
    link += name;
    link += '=';
    link += value;
    sep = '&';
  };
  if (!mail.cc.empty()) field("cc", encodeAddresses(mail.cc));
  // A subject is one header line: a line break in it becomes a blank.
  if (!mail.subject.empty()) field("subject", encodeLines(mail.subject, "%20"));
  if (!mail.body.empty()) field("body", encodeLines(mail.body, "%0D%0A"));
  return link;
}

// ---- the app -------------------------------------------------------------------------

std::string_view buildVersion() { return VORTALIS_VERSION; }
std::string_view buildAppId() { return VORTALIS_APP_ID; }

void AppLife::exit() { rt_.exitApp(); }

}  // namespace platform
