// The measurer the layout check uses lays text out on FreeType and HarfBuzz
// itself; the renderer draws with SDL2_ttf. Every text the game shows, in
// every language, must measure as it draws, or the check would judge boxes
// the screen does not have.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/fonts.hpp"
#include "platform/render.hpp"

namespace {

using namespace platform;

// A cell of a text table as the build reads it: \n, \t and \\ unescaped.
std::string unescape(const std::string& cell) {
  std::string out;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\' || i + 1 == cell.size()) {
      out += cell[i];
      continue;
    }
    char c = cell[++i];
    out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
  }
  return out;
}

// Every text of every table in the source tree, each language's cell.
std::set<std::string> everyText() {
  std::set<std::string> texts;
  const std::filesystem::path source(VORTALIS_SOURCE_DIR);
  for (const char* folder : {"shell", "services", "engine", "levels", "packages"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
      if (entry.path().filename() != "texts.tsv") continue;
      std::ifstream in(entry.path());
      std::string line;
      bool header = true;
      while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {  // the languages' names
          header = false;
          continue;
        }
        std::size_t at = line.find('\t');  // past the key
        while (at != std::string::npos) {
          std::size_t end = line.find('\t', at + 1);
          texts.insert(unescape(line.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1)));
          at = end;
        }
      }
    }
  return texts;
}

TEST(TextMeasurerTest, EveryTextOfTheGameInEveryLanguageMeasuresAsItDraws) {
  const std::set<std::string> texts = everyText();
  ASSERT_GT(texts.size(), 10000u) << "the tables of every package, in 25 languages";
  TextRenderer draw;
  TextMeasurer measure;
  int differ = 0;
  // A small size, where rounding shows, and a large one, where ink reaches beyond the line.
  for (int px : {13, 34})
    for (const std::string& s : texts) {
      int w = -1, h = -1;
      bool measured = measure.measure(s, px, w, h);
      SDL_Surface* drawn = draw.render(s, px);
      bool same = measured == (drawn != nullptr) && (!drawn || (w == drawn->w && h == drawn->h));
      if (!same && ++differ <= 10)
        ADD_FAILURE() << '"' << s << "\" at " << px << " px measures " << w << " x " << h << ", draws "
                      << (drawn ? std::to_string(drawn->w) + " x " + std::to_string(drawn->h) : "nothing");
      SDL_FreeSurface(drawn);
    }
  EXPECT_EQ(differ, 0) << "texts whose measure is not their drawn size";
}

// Closing the faces other than Latin forgets nothing: they open again.
TEST(TextMeasurerTest, AReleasedFaceMeasuresAgainAsBefore) {
  TextMeasurer measure;
  int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  ASSERT_TRUE(measure.measure("\u0645\u0631\u062d\u0628\u0627 \u65e5\u672c", 24, w1, h1));
  measure.release();
  ASSERT_TRUE(measure.measure("\u0645\u0631\u062d\u0628\u0627 \u65e5\u672c", 24, w2, h2));
  EXPECT_EQ(w1, w2);
  EXPECT_EQ(h1, h2);
  EXPECT_FALSE(measure.measure("", 24, w1, h1));
  EXPECT_EQ(w1, 0);
}

}  // namespace
