#include "platform/headless/services.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/runtime.hpp"

namespace platform {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The first word of s; s keeps what follows it.
std::string_view takeWord(std::string_view& s) {
  s = trim(s);
  std::size_t end = 0;
  while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end]))) ++end;
  std::string_view word = s.substr(0, end);
  s = trim(s.substr(end));
  return word;
}

}  // namespace

void HeadlessServices::logEvent(const std::string& name, Value params) {
  if (!params.isObject()) params = Value::object();
  events_.push_back({name, std::move(params)});
}

const std::vector<HeadlessServices::Verb>& HeadlessServices::verbs() {
  static const std::vector<Verb> table = {
      {"network", &HeadlessServices::network},
      {"clock", &HeadlessServices::clock},
      {"ads loaded", nullptr},
      {"ads fail", nullptr},
      {"ads close", nullptr},
      {"ads reward", nullptr},
      {"ads unsupported", nullptr},
      {"games signin", nullptr},
      {"games cloud", nullptr},
      {"games unavailable", nullptr},
      {"push", nullptr},
  };
  return table;
}

std::string HeadlessServices::command(std::string_view text, Runtime& rt) {
  std::string_view rest = trim(text);
  std::string first(takeWord(rest));
  if (first.empty()) return "missing the service verb";
  std::string_view afterSecond = rest;
  std::string two = first + " " + std::string(takeWord(afterSecond));
  for (const Verb& v : verbs()) {
    bool isTwo = v.name == two, isOne = v.name == first;
    if (!isTwo && !isOne) continue;
    if (!v.run) return "service " + std::string(v.name) + " is not available yet";
    return (this->*v.run)(isTwo ? afterSecond : rest, rt);
  }
  for (const Verb& v : verbs())
    if (v.name.starts_with(first + " ")) return "unknown service verb '" + two + "'";
  return "unknown service verb '" + first + "'";
}

std::string HeadlessServices::network(std::string_view rest, Runtime&) {
  std::string_view state = takeWord(rest);
  if (!rest.empty() || (state != "up" && state != "down")) return "expected service network up|down";
  networkUp_ = state == "up";
  return "";
}

std::string HeadlessServices::clock(std::string_view rest, Runtime& rt) {
  std::string word(takeWord(rest));
  const char* usage = "expected service clock +MS|-MS";
  if (word.size() < 2 || (word[0] != '+' && word[0] != '-') || !rest.empty()) return usage;
  char* end = nullptr;
  double ms = std::strtod(word.c_str(), &end);
  if (end != word.c_str() + word.size() || !std::isfinite(ms) || !std::isdigit(static_cast<unsigned char>(word[1])))
    return usage;
  clockShiftMs_ += ms;
  rt.loop().shiftWallClock(ms);
  return "";
}

}  // namespace platform
