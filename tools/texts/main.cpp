// vortalis-texts: puts a package's texts into its art manifest.
//
//   vortalis-texts --table texts.tsv --in art.json --out final.json
//
// The table has a row a text and a column a language code:
//
//   # comment lines and blank lines are skipped
//   key        english    arabic    french    ...   indonesia
//   play       Play       العب      Jouer     ...   Main
//
// Columns are separated by one tab; a cell may write \n for a line break,
// \t for a tab and \\ for a backslash. The header names the 25 language codes
// in the game's order. Every row needs a text in every language: a row that
// lacks one fails, naming the row and the language.
//
// In the manifest a text refers to a row as {key} (and may hold more than one,
// or other characters around them: "{level} 1"). Each text with a reference
// becomes an object of language code to text, which the runtime shows in the
// player's language. That holds for language clips too (a symbol with a frame
// per language code): they show the player's language on whichever frame they
// stand, also where no code has sent them to the frame of the language. Texts
// without a reference stay as they are. A reference to a row the table lacks
// fails.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

const std::vector<std::string> kLanguages = {
    "english", "arabic",  "french",     "german", "greek", "italian", "polish", "portuguese", "russian",
    "turkish", "chineses", "chineseT",  "danish", "japanese", "korean", "malay", "spanish",   "swedish",
    "vietnamese", "dutch", "czech",     "hindi",  "thailand", "hungarian", "indonesia"};

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure(path + ": cannot be read");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (;;) {
    std::size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return cells;
}

std::string unescape(const std::string& cell, const std::string& where) {
  std::string out;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\') {
      out += cell[i];
      continue;
    }
    if (i + 1 >= cell.size()) throw Failure(where + ": a lone backslash at the end");
    char c = cell[++i];
    if (c == 'n') out += '\n';
    else if (c == 't') out += '\t';
    else if (c == '\\') out += '\\';
    else throw Failure(where + ": unknown escape \\" + std::string(1, c) + " (use \\n, \\t or \\\\)");
  }
  return out;
}

bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

using Table = std::map<std::string, std::vector<std::string>>;  // key -> a text per language

Table readTable(const std::string& path) {
  std::istringstream in(readFile(path));
  Table table;
  std::string line;
  int number = 0;
  bool header = false;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (blank(line) || line[0] == '#') continue;
    std::string where = path + ":" + std::to_string(number);
    std::vector<std::string> cells = splitTabs(line);
    if (!header) {
      if (cells.empty() || cells[0] != "key") throw Failure(where + ": the header must start with the column 'key'");
      for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (i + 1 >= cells.size())
          throw Failure(where + ": the header lacks the column '" + kLanguages[i] + "'");
        if (cells[i + 1] != kLanguages[i])
          throw Failure(where + ": header column " + std::to_string(i + 2) + " is '" + cells[i + 1] +
                        "', expected '" + kLanguages[i] + "'");
      }
      if (cells.size() > kLanguages.size() + 1) throw Failure(where + ": the header has more columns than languages");
      header = true;
      continue;
    }
    const std::string& key = cells[0];
    if (key.empty() || !std::all_of(key.begin(), key.end(), [](unsigned char c) {
          return std::isalnum(c) || c == '_' || c == '.' || c == '-';
        }))
      throw Failure(where + ": '" + key + "' is not a row key (letters, digits, _ . -)");
    if (table.count(key)) throw Failure(where + ": row '" + key + "' is defined twice");
    if (cells.size() > kLanguages.size() + 1)
      throw Failure(where + ": row '" + key + "' has more cells than languages (a tab inside a text? write \\t)");
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
      std::string cell = i + 1 < cells.size() ? cells[i + 1] : std::string();
      if (blank(cell)) throw Failure(where + ": row '" + key + "' has no text for '" + kLanguages[i] + "'");
      texts.push_back(unescape(cell, where + ": row '" + key + "', " + kLanguages[i]));
    }
    table.emplace(key, std::move(texts));
  }
  if (!header) throw Failure(path + ": no header row (key, then the language codes)");
  return table;
}

bool isKeyChar(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '_' || c == '.' || c == '-';
}

// The text with each {key} replaced by the row's text in the language; false
// when it holds no reference.
bool expand(const std::string& text, std::size_t language, const Table& table, const std::string& where,
            std::string& out) {
  out.clear();
  bool any = false;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '{') {
      std::size_t j = i + 1;
      while (j < text.size() && isKeyChar(text[j])) ++j;
      if (j < text.size() && text[j] == '}' && j > i + 1) {
        std::string key = text.substr(i + 1, j - i - 1);
        auto row = table.find(key);
        if (row == table.end()) throw Failure(where + ": the text table has no row '" + key + "'");
        out += row->second[language];
        any = true;
        i = j + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return any;
}

int applyTexts(json& manifest, const Table& table, const std::string& file) {
  int changed = 0;
  if (!manifest.contains("symbols") || !manifest["symbols"].is_array()) return 0;
  for (json& symbol : manifest["symbols"]) {
    if (!symbol.is_object() || !symbol.contains("text")) continue;
    std::string where = file + ": symbol '" + symbol.value("name", std::string("?")) + "'";
    std::vector<std::string> templates;
    const json& t = symbol["text"];
    if (t.is_string()) {
      templates.push_back(t.get<std::string>());
    } else if (t.is_array()) {
      for (const json& e : t) {
        if (!e.is_string()) throw Failure(where + ": its texts must be strings");
        templates.push_back(e.get<std::string>());
      }
    } else {
      throw Failure(where + ": 'text' must be a text or a list of texts");
    }
    if (templates.empty()) continue;
    std::string scratch;
    bool any = false;
    for (const auto& tpl : templates) any = expand(tpl, 0, table, where, scratch) || any;
    if (!any) continue;
    ++changed;
    json out = json::array();
    for (const auto& tpl : templates) {
      if (!expand(tpl, 0, table, where, scratch)) {
        out.push_back(tpl);
        continue;
      }
      json byLanguage = json::object();
      for (std::size_t l = 0; l < kLanguages.size(); ++l) {
        expand(tpl, l, table, where, scratch);
        byLanguage[kLanguages[l]] = scratch;
      }
      out.push_back(byLanguage);
    }
    symbol["text"] = out;
  }
  return changed;
}

}  // namespace

int main(int argc, char** argv) {
  std::string tablePath, inPath, outPath;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--table") tablePath = argv[i + 1];
    else if (flag == "--in") inPath = argv[i + 1];
    else if (flag == "--out") outPath = argv[i + 1];
    else {
      std::cerr << "vortalis-texts: unknown option " << flag << "\n";
      return 2;
    }
  }
  if (tablePath.empty() || inPath.empty() || outPath.empty() || argc % 2 == 0) {
    std::cerr << "usage: vortalis-texts --table TABLE.tsv --in ART.json --out FINAL.json\n";
    return 2;
  }
  try {
    Table table = readTable(tablePath);
    json manifest;
    try {
      manifest = json::parse(readFile(inPath));
    } catch (const json::parse_error& e) {
      throw Failure(inPath + ": not valid JSON: " + e.what());
    }
    applyTexts(manifest, table, inPath);
    std::string text = manifest.dump(1) + "\n";
    std::string old;
    try {
      old = readFile(outPath);
    } catch (const Failure&) {
    }
    if (old != text) {
      std::string tmp = outPath + ".tmp";
      {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) throw Failure(tmp + ": cannot be written");
      }
      if (std::rename(tmp.c_str(), outPath.c_str()) != 0) throw Failure(outPath + ": cannot be written");
    }
  } catch (const Failure& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
