/*
 * Checks art manifests from JSON text to the clips built from them. Small manifests are written
 * inline, parsed, and then inspected directly, registered with the runtime's class space, or
 * written as pre-parsed bytes and read back, so that both forms can be held to the same results
 * and errors. Error tests compare message text, so rewording an error in the parser or the class
 * space breaks them. Several tests install a text language provider, which is shared state: each
 * one clears it with nullptr so that later checks see English again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <tuple>

#include "platform/art.hpp"
#include "tests/platform/fixture.hpp"
#include "tests/support/temp_folder.hpp"

using namespace platform;
using testing_support::RuntimeTest;

// Each message is looked for as a part of the error, so a case may leave out the file name or the
// end of the text. An exception other than ArtError escapes the loop and fails the test.
TEST(ArtTest, ManifestErrorsNameTheFileTheSymbolAndTheField) {
  struct Case {
    const char* json;
    const char* message;
  };
  for (Case c : {
           // 1e999 and -1e400 are well-formed numbers too large for a double, and the column
           // reported is that of the number's last character: in [-1e400] the number fills columns
           // 2 to 7. For a span of [2, 4] in a symbol of 3 frames, the end must lie between the
           // span's own start and the frame count, hence "from 2 to 3".
           Case{"{", "a.json: not valid JSON"},
           Case{"{\"symbols\": [{\"name\": \"A\",\n \"textSize\": 1e999}]}",
                "a.json: not valid JSON at line 2, column 18: "},
           Case{"[-1e400]", "a.json: not valid JSON at line 1, column 7"},
           Case{R"({"symbols": {}})", "a.json: field 'symbols': expected a list"},
           Case{R"({"symbols": [{"frames": 2}]})", "a.json: symbol #1: field 'name': missing"},
           Case{R"({"symbols": [{"name": "A", "frames": 0}]})", "symbol 'A': field 'frames': must be from 1"},
           Case{R"({"symbols": [{"name": "A", "frames": 2, "labels": {"x": 3}}]})",
                "symbol 'A': field 'labels.x': must be from 1 to 2"},
           Case{R"({"symbols": [{"name": "A", "rect": [0, 0, 5]}]})", "symbol 'A': field 'rect': expected [x, y"},
           Case{R"({"symbols": [{"name": "A", "fill": "red"}]})", "symbol 'A': field 'fill': expected a colour"},
           Case{R"({"symbols": [{"name": "A", "colour": "#ffffff"}]})", "symbol 'A': field 'colour': unknown field"},
           Case{R"({"symbols": [{"name": "A", "frames": 3, "children": [{"name": "k", "symbol": "B", "span": [2, 4]}]}]})",
                "symbol 'A': field 'children[0]': field 'span': must be from 2 to 3"},
           Case{R"({"symbols": [{"name": "A", "children": [{"name": "k"}]}]})",
                "symbol 'A': field 'children[0]': field 'symbol': missing"},
           Case{R"({"symbols": [{"name": "A"}, {"name": "A"}]})", "symbol 'A': defined twice"},
           Case{R"({"symbols": [{"name": "A", "picture": 3}]})", "symbol 'A': field 'picture': expected a file"},
           Case{R"({"symbols": [{"name": "A", "picture": ["a.svg", "b.svg"]}]})",
                "symbol 'A': field 'picture': more pictures than frames"},
       }) {
    try {
      parseArtManifest(c.json, "a.json");
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const ArtError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// The tests below rely on the fixture having registered a package "test" that already defines Box
// and TestDoor.
class ClassSpaceTest : public RuntimeTest {};

// The two failures differ in type: a name already taken is a RuntimeError naming both packages,
// while a child that points at no symbol is an ArtError naming the file, symbol and field.
TEST_F(ClassSpaceTest, NamesDefinedTwiceAndUnknownChildSymbolsAreLoadErrors) {
  ArtManifest again = parseArtManifest(R"({"symbols": [{"name": "Box"}]})", "other.json");
  try {
    rt->classes().registerManifest(again, "other");
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_NE(std::string(e.what()).find("both package test and package other"), std::string::npos) << e.what();
  }
  // A clip class registered directly is held to the same rule as a manifest's symbols.
  EXPECT_THROW(rt->classes().registerClip<Clip>("TestDoor", "other"), RuntimeError);

  ArtManifest dangling = parseArtManifest(R"({"symbols": [{"name": "P", "children": [{"symbol": "Ghost"}]}]})", "p.json");
  try {
    rt->classes().registerManifest(dangling, "p");
    ADD_FAILURE();
  } catch (const ArtError& e) {
    EXPECT_NE(std::string(e.what()).find("p.json: symbol 'P': field 'children[0].symbol': no symbol named 'Ghost'"),
              std::string::npos)
        << e.what();
  }
  EXPECT_FALSE(rt->classes().has("P")) << "a failed registration adds nothing";
}

// Registered pre-parsed, a manifest is checked as its JSON text is, with the
// same errors, and its symbols are built as the JSON's are.
TEST_F(ClassSpaceTest, PreparsedArtRegistersAsItsJsonText) {
  struct Case {
    const char* json;
    const char* error;  // "" when it registers
  };
  // In the third case Q is listed after the symbol that uses it and still resolves, so only
  // children[1] is at fault. The last case also uses Box, which shows that a child may come from
  // another package.
  for (Case c : {
           Case{R"({"symbols": [{"name": "Box"}]})", "symbol Box is defined by both package test and package p"},
           Case{R"({"symbols": [{"name": "A"}], "sounds": [{"name": "A"}]})", "p.json: sound 'A': also a symbol"},
           Case{R"({"symbols": [{"name": "P", "children": [{"symbol": "Q"}, {"symbol": "Ghost"}]}, {"name": "Q"}]})",
                "p.json: symbol 'P': field 'children[1].symbol': no symbol named 'Ghost'"},
           Case{R"({"symbols": [{"name": "P", "frames": 2, "text": ["one", {"english": "two", "french": "deux"}],
                                 "children": [{"name": "q", "symbol": "Q", "span": [2, 2]}, {"name": "b", "symbol": "Box"}]},
                                {"name": "Q", "rect": [0, 0, 5, 5]}]})",
                ""},
       }) {
    // Parsing and writing stand outside the try: these manifests are each valid on their own
    // terms, and their faults must come out at registration. `bytes` has to outlive `file`, which
    // only points into it.
    std::string bytes = writePreparsedArt(parseArtManifest(c.json, "p.json"));
    const EmbeddedFile file{"p.json", bytes.data(), bytes.size()};
    for (bool preparsed : {false, true}) {
      const EmbeddedFile json{"p.json", c.json, std::strlen(c.json)};
      std::string what;
      try {
        rt->classes().registerArt(preparsed ? file : json, "p");
      } catch (const std::exception& e) {
        // Catches the common base, since a clash and a bad manifest throw different types. The
        // whole message is compared here, and an empty one means that the art registered.
        what = e.what();
      }
      EXPECT_EQ(what, c.error) << (preparsed ? "pre-parsed: " : "JSON: ") << c.json;
      if (!what.empty()) {
        EXPECT_EQ(rt->classes().packages(), std::vector<std::string>{"test"}) << "a failed registration adds nothing";
        continue;
      }
      auto p = rt->classes().create<Clip>("P");
      // Frame 2 is needed for both checks that follow: it has the text given per language, and it
      // is the one frame on which q exists.
      p->gotoAndStop(2);
      EXPECT_EQ(p->shownText(), "two");
      setTextLanguage([] { return std::string("french"); });
      EXPECT_EQ(p->shownText(), "deux") << "a language switched to shows at once";
      // Cleared before the ASSERT below, which would leave the test at once and keep the French
      // provider installed.
      setTextLanguage(nullptr);
      ASSERT_NE(p->getChildByName("q"), nullptr);
      EXPECT_EQ(p->getChildByName("q")->rect.w, 5);
      EXPECT_NE(p->getChildByName("b"), nullptr);
      EXPECT_EQ(rt->classes().findSymbol("Q")->package, "p");
      // Without this the second pass, which registers the same names in the other form, would fail
      // as a clash.
      rt->classes().removePackage("p");
      EXPECT_FALSE(rt->classes().has("P"));
    }
  }
}

// Registration accepts a class name that nobody has registered; the error comes when the symbol is
// built. Removing the package afterwards takes its own symbols and leaves those of "test".
TEST_F(ClassSpaceTest, SymbolWithAnUnregisteredClassFailsToBuild) {
  rt->classes().registerManifest(parseArtManifest(R"({"symbols": [{"name": "Odd", "class": "Missing"}]})", "o.json"), "o");
  EXPECT_THROW(getClass("Odd"), RuntimeError);
  rt->classes().removePackage("o");
  EXPECT_FALSE(rt->classes().has("Odd"));
  EXPECT_TRUE(rt->classes().has("Box"));
}

TEST(ArtTest, TextsGivenPerLanguageFollowTheTextLanguage) {
  ArtManifest m = parseArtManifest(R"({"symbols": [{"name": "Switch", "frames": 3, "text": [
      {"english": "Music on", "french": "Musique activée"}, "7", {"english": "Music off", "arabic": "الموسيقى متوقفة"}]}]})",
                                   "a.json");
  const Symbol& s = m.symbols.at(0);
  std::string language = "french";
  // The provider holds `language` by reference, so assigning to the variable switches the language
  // with no further call. It must be cleared before the variable goes out of scope.
  setTextLanguage([&] { return language; });
  EXPECT_EQ(*s.textOn(1), "Musique activée");
  EXPECT_EQ(*s.textOn(2), "7");
  EXPECT_EQ(*s.textOn(3), "Music off") << "a language the frame lacks shows English";
  language = "arabic";
  EXPECT_EQ(*s.textOn(3), "الموسيقى متوقفة");
  // Frame 9 is past the three texts given, so it takes the third, still in Arabic.
  EXPECT_EQ(*s.textOn(9), "الموسيقى متوقفة") << "the last frame's text repeats";
  setTextLanguage(nullptr);
  EXPECT_EQ(*s.textOn(1), "Music on");

  try {
    parseArtManifest(R"({"symbols": [{"name": "A", "text": [{"french": "Oui"}]}]})", "a.json");
    ADD_FAILURE() << "a text per language needs its English";
  } catch (const ArtError& e) {
    EXPECT_NE(std::string(e.what()).find("symbol 'A': field 'text'"), std::string::npos) << e.what();
  }
}

// Codes in any order, given again, and texts kept through copies and moves
// (a short buffer lies inside the object itself), whether they are the
// object's own or viewed in bytes of the art.
TEST(ArtTest, LanguageTextsKeepEachCodesLastTextThroughCopiesAndMoves) {
  LanguageTexts own;
  // Five calls leave four entries, since the second "thai" replaces t1 with t2. Listing them goes
  // by code, not by the order they were set.
  for (auto [code, text] : {std::pair{"thai", "t1"}, {"arabic", "a"}, {"zulu", "z"}, {"thai", "t2"}, {"english", ""}})
    own.set(code, text);
  auto listed = [](const LanguageTexts& t) {
    std::string out;
    t.forEach([&](std::string_view code, std::string_view text) { out.append(code).append("=").append(text).append(";"); });
    return out;
  };
  const std::string all = "arabic=a;english=;thai=t2;zulu=z;";
  EXPECT_EQ(listed(own), all);
  EXPECT_EQ(own.size(), 4u);
  // An empty text is an entry of its own: find gives an empty view for it and nullopt for a code
  // that was never set.
  EXPECT_EQ(own.find("english"), std::string_view());
  EXPECT_EQ(own.find("french"), std::nullopt);
  EXPECT_EQ(own.find("zulu"), "z");

  ArtManifest m = parseArtManifest(R"({"symbols": [{"name": "S", "text": [{"english": "Yes", "french": "Oui"}]}]})", "s.json");
  std::string bytes = writePreparsedArt(m);
  PreparsedArt index = readPreparsedIndex(bytes, "s.json");
  // The viewed texts point into `bytes`, which must therefore stay alive and unchanged as long as
  // this symbol and the copies made of its texts.
  Symbol viewed = readPreparsedSymbol(index.symbols.at(0), "s.json", TextBytes::viewed);
  LanguageTexts small;
  // Kept this short so that the text can lie inside the object, where a pointer carried over by a
  // move would still aim at the old place.
  small.set("ar", "a");
  const LanguageTexts* kinds[] = {&viewed.languageTexts.at(0), &own, &small};
  const std::string lists[] = {"english=Yes;french=Oui;", all, "ar=a;"};
  std::vector<LanguageTexts> texts;
  // The three kinds take turns, 20 of each, so element i must list as lists[i % 3]. Every element
  // is copied in, copied out again and moved back over itself, on top of the moves made when the
  // vector grows.
  for (std::size_t i = 0; i < 60; ++i) {  // each push may move the ones before it
    texts.push_back(*kinds[i % 3]);
    LanguageTexts copy = texts.back();
    texts.back() = std::move(copy);
  }
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(listed(texts[i]), lists[i % 3]) << i;
  // Element 0 is a copy of the viewed texts. Setting a text in it must not write through to the
  // shared bytes, which is why the original is checked for "Oui" afterwards.
  texts[0].set("french", "Ouais");
  EXPECT_EQ(listed(texts[0]), "english=Yes;french=Ouais;") << "a viewed text changed becomes the object's own";
  EXPECT_EQ(viewed.languageTexts.at(0).find("french"), "Oui");
}

// The form the build embeds reads back as the manifest it was written from,
// and bytes cut short or of another version fail as art errors, never past
// the end of the bytes.
TEST(ArtTest, PreparsedArtReadsBackAsItsManifest) {
  // Gives most fields a value that stands out, and lists labels and stops out of order, so that a
  // field dropped or swapped on the way shows up.
  ArtManifest m = parseArtManifest(R"({"package": "p", "symbols": [
      {"name": "Switch", "class": "SwitchClip", "frames": 3, "labels": {"off": 3, "on": 1},
       "rect": [1, 2, 30.5, 40], "fill": "#102030", "textSize": 18, "textColor": "#ffffff",
       "clip": [0, 0, 10, 10], "stops": [3, 1],
       "text": [{"english": "Music on", "french": "Musique activée"}, "7", {"english": "Off", "arabic": "متوقفة"}],
       "children": [{"name": "knob", "symbol": "Knob", "span": [2, 3], "x": -4.25, "y": 1e6, "scaleX": 0.5,
                     "rotation": 90, "alpha": 0.25, "visible": false, "mouseChildren": false, "stopped": true}]},
      {"name": "Knob", "type": "text"}],
    "sounds": [{"name": "bgSnd", "music": true}, {"name": "click"}]})",
                                   "p.json");
  std::string bytes = writePreparsedArt(m);
  ASSERT_TRUE(isPreparsedArt(bytes));
  EXPECT_FALSE(isPreparsedArt(R"({"symbols": []})"));

  ArtManifest back = readArt(bytes, "p.json");
  // Writing the result again and comparing bytes covers each field the writer stores, including
  // those with no check of their own below.
  EXPECT_EQ(writePreparsedArt(back), bytes) << "every field read back";
  EXPECT_EQ(back.file, "p.json");
  EXPECT_EQ(back.package, "p");
  ASSERT_EQ(back.symbols.size(), 2u);
  const Symbol& s = back.symbols[0];
  EXPECT_EQ(s.className, "SwitchClip");
  // Labels come back ordered by frame, though the JSON gives "off" on frame 3 first.
  EXPECT_EQ(s.labelList(), (std::vector<std::pair<int, std::string>>{{1, "on"}, {3, "off"}}));
  EXPECT_EQ(s.rect->w, 30.5);
  EXPECT_EQ(s.fill, 0x102030u);
  ASSERT_NE(s.stops, nullptr);
  EXPECT_EQ(*s.stops, (std::set<int>{1, 3}));
  const ArtChild& knob = s.children.at(0);
  EXPECT_EQ(std::make_tuple(knob.from, knob.to, knob.x, knob.y, knob.alpha), std::make_tuple(2, 3, -4.25, 1e6, 0.25));
  EXPECT_FALSE(knob.visible);
  // The JSON leaves mouseEnabled out, so this checks the default, next to mouseChildren, which is
  // set to false.
  EXPECT_TRUE(knob.mouseEnabled);
  EXPECT_FALSE(knob.mouseChildren);
  EXPECT_TRUE(knob.stopped);
  EXPECT_TRUE(back.symbols[1].isText);
  EXPECT_TRUE(back.sounds[0].music);
  EXPECT_FALSE(back.sounds[1].music);
  std::string language = "french";
  setTextLanguage([&] { return language; });
  EXPECT_EQ(*s.textOn(1), "Musique activée");
  EXPECT_EQ(*s.textOn(2), "7");
  language = "arabic";
  EXPECT_EQ(*s.textOn(3), "متوقفة");
  setTextLanguage(nullptr);

  // Tries each length from 6 bytes to one short of the whole. Starting at 6 keeps byte 5, the one
  // changed below to make another version, so these cuts fail for their length alone.
  for (std::size_t cut = 6; cut < bytes.size(); ++cut)
    EXPECT_THROW(readArt(std::string_view(bytes).substr(0, cut), "p.json"), ArtError) << "cut at " << cut;
  EXPECT_THROW(readArt(bytes + "x", "p.json"), ArtError) << "trailing bytes";
  std::string other = bytes;
  // Changes the version byte and nothing else. The message is compared whole, so a general
  // "damaged" error would not pass.
  other[5] = static_cast<char>(other[5] + 1);
  try {
    readArt(other, "p.json");
    ADD_FAILURE() << "another version reads";
  } catch (const ArtError& e) {
    EXPECT_EQ(std::string(e.what()), "p.json: pre-parsed art of another version");
  }
}

// A symbol names a picture a frame (the last one repeats, "" for none); the
// build reads them from the art folder into the pre-parsed art, where a
// picture named by several frames is one picture.
TEST(ArtTest, PicturesAreNamedPerFrameAndTravelInThePreparsedArt) {
  testing_support::TempFolder tmp("pictures");
  // The two pictures differ only in their viewBox, which is enough to make their bytes, and so
  // their ids, different.
  const std::string shut = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 2 4\"/>";
  const std::string open = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4 4\"/>";
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before loadPictures reads them.
  std::ofstream(tmp.path() / "shut.svg") << shut;
  std::ofstream(tmp.path() / "open.svg") << open;
  ArtManifest m = parseArtManifest(R"({"symbols": [
      {"name": "Door", "frames": 4, "rect": [0, 0, 10, 10], "picture": ["shut.svg", "", "open.svg", "shut.svg"],
       "pictureRect": [2, 1, 6, 5]},
      {"name": "Lamp", "frames": 2, "picture": "open.svg"},
      {"name": "Wall"}]})",
                                   "p.json");
  // Parsing takes only the file names; this step reads the bytes from the folder, and must come
  // before the manifest is written.
  loadPictures(m, tmp.path().string());
  // The written bytes are a temporary, gone after this line, so `back` can't hold views into them
  // and must own its pictures.
  ArtManifest back = readArt(writePreparsedArt(m), "p.json");
  for (const ArtManifest* art : {&m, &back}) {
    const Symbol& door = art->symbols[0];
    ASSERT_NE(door.pictureOn(1), nullptr);
    EXPECT_EQ(door.pictureOn(1)->file, "shut.svg");
    EXPECT_EQ(door.pictureOn(1)->bytes, shut);
    // The empty name in the middle means no picture on that frame; it does not carry on the
    // picture of frame 1.
    EXPECT_EQ(door.pictureOn(2), nullptr) << "a frame without a picture";
    EXPECT_EQ(door.pictureOn(3)->bytes, open);
    // Compares pointers, not contents: frames 1 and 4 both name shut.svg and must share one
    // object, in the loaded manifest as well as in the one read back.
    EXPECT_EQ(door.pictureOn(4), door.pictureOn(1)) << "one picture for the frames that name it";
    EXPECT_EQ(door.pictureOn(9), door.pictureOn(4)) << "the last one repeats";
    EXPECT_EQ(art->symbols[1].pictureOn(2)->bytes, open) << "one picture for every frame";
    // Door and Lamp are separate symbols, so here the id is compared rather than the pointer.
    EXPECT_EQ(art->symbols[1].pictureOn(2)->id, door.pictureOn(3)->id) << "the same bytes, the same id";
    EXPECT_NE(door.pictureOn(1)->id, door.pictureOn(3)->id);
    EXPECT_EQ(art->symbols[2].pictureOn(1), nullptr);
    ASSERT_TRUE(door.pictureRect.has_value());
    EXPECT_EQ(std::make_tuple(door.pictureRect->x, door.pictureRect->w), std::make_tuple(2.0, 6.0));
    EXPECT_FALSE(art->symbols[1].pictureRect.has_value());
  }
}
