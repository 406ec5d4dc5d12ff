// Finding English left on a screen shown in a language of another script: a
// text that holds a Latin word (a run of two or more ASCII letters) that is
// not a name.
#pragma once

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "platform/display.hpp"

namespace engine_test {

// Names that stay as they are in every language, "OK", which Japanese writes
// so too, and "TV", which Korean does.
inline const std::set<std::string> kNames = {"VORTALIS", "Vortalis", "PLAYER", "Facebook", "Instagram", "Twitter",
                                             "WhatsApp", "OK", "TV"};

inline std::vector<std::string> latinWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (word.size() >= 2 && !kNames.count(word)) words.push_back(word);
    word.clear();
  };
  for (char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c))) word += c;
    else flush();
  }
  flush();
  return words;
}

// The texts on show under o that hold a Latin word, each with its path.
inline void latinTextsOnShow(const platform::DisplayObject& o, const std::string& path,
                             std::vector<std::string>& found) {
  if (!o.visible || o.alpha <= 0) return;
  std::string text = o.shownText();
  if (!latinWords(text).empty()) found.push_back(path + ": \"" + text + "\"");
  if (auto* clip = dynamic_cast<const platform::Clip*>(&o))
    for (const auto& child : clip->children()) latinTextsOnShow(*child, path + "." + child->name, found);
}

}  // namespace engine_test
