// The game's text tables (every texts.tsv of the source tree, a row a text, a
// column a language), for finding English left on a screen in any language: a
// text on show that is the English of a row which the language writes
// otherwise, and that is no row's text in the language itself.
#pragma once

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/display.hpp"
#include "shell/game_shell.hpp"

namespace engine_test {

class TextTables {
 public:
  // The tables of the source tree, read once.
  static const TextTables& get() {
    static const TextTables tables(VORTALIS_SOURCE_DIR);
    return tables;
  }

  int rows() const { return rows_; }
  // A cell that writes the same as its row's English, letter case, spaces
  // and line breaks aside.
  struct SameCell {
    std::string table;  // the table's path in the source tree
    std::string key;
    int language;  // 2 to 25, as str3 counts
    std::string text;
  };
  const std::vector<SameCell>& sameAsEnglish() const { return same_; }
  // True when `text`, on show in the language (1 to 25, as str3 counts), is
  // English that the tables translate.
  bool leftInEnglish(const std::string& text, int language) const {
    if (language <= 1 || language > 25) return false;
    auto it = translations_[language].find(text);
    return it != translations_[language].end() && !written_[language].count(text);
  }
  // The texts on show under o that are left in English, each with its path.
  void englishOnShow(const platform::DisplayObject& o, const std::string& path, int language,
                     std::vector<std::string>& found) const {
    if (!o.visible || o.alpha <= 0) return;
    std::string text = o.shownText();
    if (!text.empty() && leftInEnglish(text, language))
      found.push_back(path + ": \"" + text + "\" (the table writes \"" + *translations_[language].at(text).begin() +
                      "\")");
    if (auto* clip = dynamic_cast<const platform::Clip*>(&o))
      for (const auto& child : clip->children()) englishOnShow(*child, path + "." + child->name, language, found);
  }

 private:
  explicit TextTables(const std::filesystem::path& source) : source_(source) {
    for (const char* folder : {"shell", "services", "engine", "levels", "packages"}) {
      std::error_code ec;
      for (std::filesystem::recursive_directory_iterator it(source / folder, ec), end; !ec && it != end;
           it.increment(ec))
        if (it->path().filename() == "texts.tsv") read(it->path());
    }
  }

  static std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    for (std::size_t i = 0; i < line.size(); ++i) {
      char c = line[i];
      if (c == '\t') {
        out.push_back(cell);
        cell.clear();
      } else if (c == '\\' && i + 1 < line.size()) {
        char e = line[++i];
        cell += e == 'n' ? '\n' : e == 't' ? '\t' : e;
      } else if (c != '\r') {
        cell += c;
      }
    }
    out.push_back(cell);
    return out;
  }

  void read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<int> column;  // the language of each cell after the key
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> row = cells(line);
      if (column.empty()) {
        for (std::size_t i = 1; i < row.size(); ++i) {
          int language = 0;
          for (int k = 1; k <= 25; ++k)
            if (row[i] == vortalis::kLanguageCodes[k]) language = k;
          column.push_back(language);
        }
        continue;
      }
      if (row.size() < 2) continue;
      ++rows_;
      std::array<std::string, 26> text;
      for (std::size_t i = 1; i < row.size() && i - 1 < column.size(); ++i) text[column[i - 1]] = row[i];
      for (int k = 2; k <= 25; ++k) {
        if (!text[1].empty() && plain(text[k]) == plain(text[1]))
          same_.push_back({std::filesystem::relative(file, source_).string(), row[0], k, text[k]});
        written_[k].insert(text[k]);
        if (!text[1].empty() && text[k] != text[1]) translations_[k][text[1]].insert(text[k]);
      }
    }
  }

  // A text in lower case, its runs of spaces and line breaks one space.
  static std::string plain(const std::string& text) {
    std::string out;
    for (char c : text) {
      if (c == ' ' || c == '\n' || c == '\t') {
        if (!out.empty() && out.back() != ' ') out += ' ';
      } else {
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  }

  std::filesystem::path source_;
  std::vector<SameCell> same_;
  int rows_ = 0;
  std::array<std::map<std::string, std::set<std::string>>, 26> translations_;
  std::array<std::set<std::string>, 26> written_;
};

}  // namespace engine_test
