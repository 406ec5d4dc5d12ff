/*
 * Turns an art manifest, either JSON text or its pre-parsed binary form, into symbols and sounds,
 * and writes the binary form. readArt() picks the path by the first bytes. JSON goes through
 * parseSymbol() and parseChild(), which leave pictures as bare file names until loadPictures()
 * fills them; binary goes through readPreparsedIndex() and then readPreparsedSymbol() for each
 * symbol. The binary form carries no field tags, so its writers and readers must handle the fields
 * in the same order. Bad input ends in an ArtError that names the file. The source of the text
 * language is shared by all symbols.
 */
#include "platform/art.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <iterator>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace platform {

using nlohmann::json;

namespace {
std::function<std::string()>& languageSource() {
  static std::function<std::string()> source;
  return source;
}
}  // namespace

// Takes a function rather than a language code, because textLanguage() calls it anew on each use:
// a change of language shows at the next textOn() without touching the symbols. An empty function
// brings back "english".
void setTextLanguage(std::function<std::string()> source) { languageSource() = std::move(source); }

std::string textLanguage() {
  auto& source = languageSource();
  return source ? source() : std::string("english");
}

namespace {

// A count as the pre-parsed form writes it: unsigned LEB128.
void appendLength(std::string& out, uint64_t n) {
  // Seven bits a byte, lowest first; the high bit says that more follow. For 300 the first round
  // takes 44 and leaves 2, so it writes 0xAC, then 0x02. The test comes after the round, so 0
  // still gives its one byte.
  do {
    auto b = static_cast<uint8_t>(n & 0x7F);
    n >>= 7;
    out.push_back(static_cast<char>(n ? b | 0x80 : b));
  } while (n);
}

void appendText(std::string& out, std::string_view t) {
  appendLength(out, t.size());
  out.append(t);
}

}  // namespace

// The encoded bytes must hold `count` pairs of code and text, the codes ascending, since find()
// and set() rely on that order. When they are viewed rather than copied, the buffer belongs to the
// caller and must outlive this object and the objects assigned from it.
LanguageTexts LanguageTexts::over(std::string_view encoded, std::size_t count, TextBytes how) {
  LanguageTexts t;
  if (how == TextBytes::copied) {
    t.own_ = encoded;
    t.bytes_ = t.own_;
  } else {
    t.bytes_ = encoded;
  }
  t.count_ = count;
  return t;
}

LanguageTexts& LanguageTexts::operator=(const LanguageTexts& other) {
  if (this == &other) return *this;
  // bytes_ looks either into own_ or at a buffer outside. In the first case a plain copy of the
  // view would point into the other object's string, so it is set anew on this one's; an outside
  // view is copied as it is, and both share the buffer.
  bool viewed = other.bytes_.data() != other.own_.data();
  own_ = other.own_;
  bytes_ = viewed ? other.bytes_ : std::string_view(own_);
  count_ = other.count_;
  return *this;
}

LanguageTexts& LanguageTexts::operator=(LanguageTexts&& other) noexcept {
  if (this == &other) return *this;
  // This must be asked before own_ is moved, which can change where other.own_ keeps its
  // characters. The view is set anew even after a move, because a short string may be held inside
  // the string object itself and so change address.
  bool viewed = other.bytes_.data() != other.own_.data();
  own_ = std::move(other.own_);
  bytes_ = viewed ? other.bytes_ : std::string_view(own_);
  count_ = other.count_;
  other.own_.clear();
  other.bytes_ = other.own_;
  other.count_ = 0;
  return *this;
}

std::string_view LanguageTexts::next(std::string_view& rest) {
  std::size_t n = 0;
  for (int shift = 0; !rest.empty(); shift += 7) {
    auto b = static_cast<uint8_t>(rest.front());
    rest.remove_prefix(1);
    n |= static_cast<std::size_t>(b & 0x7F) << shift;
    if (!(b & 0x80)) break;
  }
  // substr() cuts a length that runs past the end to what is left, and the advance uses the size
  // of the result rather than n, so an overlong length gives a short or empty text and `rest` ends
  // up empty.
  std::string_view t = rest.substr(0, n);
  rest.remove_prefix(t.size());
  return t;
}

void LanguageTexts::set(std::string_view code, std::string_view text) {
  // Codes mostly come in their order, into a buffer of its own: then the
  // text goes at the end.
  bool owned = bytes_.data() == own_.data();
  // Finds the place that keeps the codes ascending. With "de" and "fr" stored, "en" gives before =
  // 1 and same = false; "fr" gives before = 1 and same = true; "it" gives before = 2, which equals
  // count_ and means the end.
  std::string_view rest = bytes_;
  std::size_t before = 0;  // how many codes come before this one
  bool same = false;
  for (std::size_t i = 0; i < count_; ++i) {
    std::string_view c = next(rest);
    next(rest);
    if (c >= code) {
      same = c == code;
      break;
    }
    ++before;
  }
  // The append may move own_ to a larger buffer, so bytes_ is set again. Bytes viewed from outside
  // cannot be extended, so they take the rebuild below even when the code belongs at the end.
  if (owned && before == count_) {
    appendText(own_, code);
    appendText(own_, text);
    bytes_ = own_;
    ++count_;
    return;
  }
  // Builds the new list beside the old one, which forEach() is still reading; own_ is replaced
  // when all is copied. The new pair goes in ahead of entry `before`, and an entry with the same
  // code is skipped, so a replacement leaves count_ as it was.
  std::string out;
  out.reserve(bytes_.size() + code.size() + text.size() + 4);
  std::size_t i = 0;
  forEach([&](std::string_view c, std::string_view t) {
    if (i == before) {
      appendText(out, code);
      appendText(out, text);
    }
    if (!(same && i == before)) {
      appendText(out, c);
      appendText(out, t);
    }
    ++i;
  });
  // The walk ends at entry count_ - 1, so a code that belongs after the last one is added here;
  // that happens for viewed bytes.
  if (before == count_) {
    appendText(out, code);
    appendText(out, text);
  }
  if (!same) ++count_;
  own_ = std::move(out);
  bytes_ = own_;
}

// The codes ascend, so the first greater one proves that this one is missing. The text found is a
// view into the stored bytes and lasts until they change.
std::optional<std::string_view> LanguageTexts::find(std::string_view code) const {
  std::string_view rest = bytes_;
  for (std::size_t i = 0; i < count_; ++i) {
    std::string_view c = next(rest);
    std::string_view t = next(rest);
    if (c == code) return t;
    if (c > code) break;
  }
  return std::nullopt;
}

std::optional<std::string_view> Symbol::textOn(int frame) const {
  if (texts.empty()) return std::nullopt;
  // A frame outside the list takes the nearest text: with 3 texts, frame 7 gives index 2 and frame
  // 0 gives index 0. clamp() needs a list that is not empty, which the test above ensures.
  std::size_t i = static_cast<std::size_t>(std::clamp(frame, 1, static_cast<int>(texts.size())) - 1);
  if (i < languageTexts.size() && !languageTexts[i].empty())
    if (auto t = languageTexts[i].find(textLanguage())) return t;
  // Reached when this frame has no texts by language or lacks the current one; for a frame given
  // by language in the JSON this is the English text.
  return texts[i];
}

const Symbol::Labels& Symbol::labelList() const {
  static const Labels none;
  return labels ? *labels : none;
}

// Frames past the last picture keep showing it, as in textOn(). The result may be null, both for a
// symbol without pictures and for a frame whose entry is empty.
const std::shared_ptr<const Picture>& Symbol::pictureOn(int frame) const {
  static const std::shared_ptr<const Picture> none;
  if (pictures.empty()) return none;
  return pictures[static_cast<std::size_t>(std::clamp(frame, 1, static_cast<int>(pictures.size())) - 1)];
}

bool pictureReadable(std::string_view bytes) {
  static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
  // A PNG starts with 8 signature bytes, then its first chunk: 4 bytes of length, the type at
  // offset 12, then width and height of 4 bytes each, which ends at 24. The pixel data is not
  // looked at.
  if (bytes.starts_with(kPng)) return bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR";
  pugi::xml_document doc;
  if (!doc.load_buffer(bytes.data(), bytes.size())) return false;
  std::string_view root = doc.document_element().name();
  return root == "svg" || root.ends_with(":svg");
}

void setPictureBytes(Picture& picture, std::string bytes) {
  // This is 64-bit FNV-1a over the content, so pictures with equal bytes get the same id whatever
  // their file names. The cast matters: where char is signed, a byte from 0x80 up would otherwise
  // spread its sign over the upper bits.
  uint64_t h = 0xcbf29ce484222325ULL;
  for (char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  picture.id = h;
  picture.bytes = std::move(bytes);
}

// Replaces the placeholders left by parseSymbol() with pictures that hold their bytes. A file is
// read once for the whole manifest, so symbols that name the same file end up sharing one object.
// On an error the symbols before it keep their loaded pictures.
void loadPictures(ArtManifest& manifest, const std::string& folder) {
  std::map<std::string, std::shared_ptr<const Picture>> loaded;
  for (Symbol& s : manifest.symbols)
    for (auto& frame : s.pictures) {
      if (!frame) continue;
      const std::string& file = frame->file;
      auto it = loaded.find(file);
      if (it == loaded.end()) {
        std::string where = manifest.file + ": symbol '" + s.name + "': picture '" + file + "'";
        std::string path = (folder.empty() ? std::string() : folder + "/") + file;
        // Refuses a leading slash and ".." anywhere in the name, which also rules out a plain name
        // such as "a..b.png".
        if (file.starts_with("/") || file.find("..") != std::string::npos)
          throw ArtError(where + ": must lie inside the art folder");
        std::error_code ec;
        std::ifstream in;
        if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
        if (!in.is_open()) throw ArtError(where + ": cannot read " + path);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        if (in.bad()) throw ArtError(where + ": cannot read " + path);
        if (!pictureReadable(bytes)) throw ArtError(where + ": " + path + " is neither an SVG document nor a PNG image");
        auto p = std::make_shared<Picture>();
        p->file = file;
        setPictureBytes(*p, std::move(bytes));
        it = loaded.emplace(file, std::move(p)).first;
      }
      // `file` refers into the placeholder, which this assignment may free, so nothing may use
      // `file` after it.
      frame = it->second;
    }
}

namespace {

// Reads one object of the manifest, naming where an error lies.
class Reader {
 public:
  // Keeps a reference to the value, which must outlive the reader. `where` becomes the start of
  // each message, as in "art.json: symbol 'box': field 'x': expected a number".
  Reader(const json& j, std::string where) : j_(j), where_(std::move(where)) {}

  [[noreturn]] void fail(const std::string& field, const std::string& msg) const {
    throw ArtError(where_ + ": field '" + field + "': " + msg);
  }

  void allow(std::initializer_list<const char*> keys) const {
    if (!j_.is_object()) throw ArtError(where_ + ": expected an object");
    for (const auto& item : j_.items()) {
      const std::string& k = item.key();
      bool known = std::any_of(keys.begin(), keys.end(), [&](const char* a) { return k == a; });
      if (!known) fail(k, "unknown field");
    }
  }
  bool has(const char* k) const { return j_.contains(k); }
  const json& at(const char* k) const { return j_.at(k); }

  // has() comes first in these getters because the const operator[] of the JSON library must not
  // be given a key that is absent.
  std::string text(const char* k, const std::string& def, bool required = false) const {
    if (!has(k)) {
      if (required) fail(k, "missing");
      return def;
    }
    if (!j_[k].is_string()) fail(k, "expected a text");
    return j_[k].get<std::string>();
  }
  double number(const char* k, double def) const {
    if (!has(k)) return def;
    if (!j_[k].is_number()) fail(k, "expected a number");
    return j_[k].get<double>();
  }
  int integer(const char* k, int def, int lo, int hi) const {
    if (!has(k)) return def;
    return integerOf(j_[k], k, lo, hi);
  }
  int integerOf(const json& v, const std::string& field, int lo, int hi) const {
    if (!v.is_number_integer()) fail(field, "expected an integer");
    // Read as a 64-bit value so that the range is checked before the narrowing to int. A number
    // written 2.0 counts as a float and has been refused above.
    long long n = v.get<long long>();
    if (n < lo || n > hi) fail(field, "must be from " + std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<int>(n);
  }
  bool boolean(const char* k, bool def) const {
    if (!has(k)) return def;
    if (!j_[k].is_boolean()) fail(k, "expected true or false");
    return j_[k].get<bool>();
  }
  std::optional<Rect> rect(const char* k) const {
    if (!has(k)) return std::nullopt;
    const json& v = j_[k];
    if (!v.is_array() || v.size() != 4 || !std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); }))
      fail(k, "expected [x, y, width, height]");
    Rect r{v[0].get<double>(), v[1].get<double>(), v[2].get<double>(), v[3].get<double>()};
    if (r.w < 0 || r.h < 0) fail(k, "width and height must not be negative");
    return r;
  }
  uint32_t colour(const char* k, uint32_t def) const {
    if (!has(k)) return def;
    std::string s = text(k, "");
    // Needs the # and exactly six hex digits, so the conversion below has valid input: "#ff8000"
    // gives 0xFF8000, while "#fff" is refused.
    bool ok = s.size() == 7 && s[0] == '#' &&
              std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!ok) fail(k, "expected a colour \"#rrggbb\"");
    return static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
  }

 private:
  const json& j_;
  std::string where_;
};

ArtChild parseChild(const json& j, const std::string& where, int frames) {
  Reader r(j, where);
  r.allow({"name", "symbol", "span", "x", "y", "scaleX", "scaleY", "rotation", "visible", "alpha", "mouseEnabled",
           "mouseChildren", "stopped"});
  ArtChild c;
  c.name = r.text("name", "");
  c.symbol = r.text("symbol", "", true);
  c.from = 1;
  c.to = frames;
  if (r.has("span")) {
    const json& s = r.at("span");
    if (!s.is_array() || s.size() != 2) r.fail("span", "expected [first frame, last frame]");
    c.from = r.integerOf(s[0], "span", 1, frames);
    // The lower limit is the first frame, so in a symbol of 10 frames the span [4, 2] fails with
    // "must be from 4 to 10".
    c.to = r.integerOf(s[1], "span", c.from, frames);
  }
  c.x = r.number("x", 0);
  c.y = r.number("y", 0);
  c.scaleX = r.number("scaleX", 1);
  c.scaleY = r.number("scaleY", 1);
  c.rotation = r.number("rotation", 0);
  c.visible = r.boolean("visible", true);
  c.alpha = r.number("alpha", 1);
  c.mouseEnabled = r.boolean("mouseEnabled", true);
  c.mouseChildren = r.boolean("mouseChildren", true);
  c.stopped = r.boolean("stopped", false);
  return c;
}

Symbol parseSymbol(const json& j, const std::string& file, std::size_t index) {
  std::string where = file + ": symbol #" + std::to_string(index + 1);
  if (j.is_object() && j.contains("name") && j["name"].is_string())
    where = file + ": symbol '" + j["name"].get<std::string>() + "'";
  Reader r(j, where);
  r.allow({"name", "class", "type", "frames", "labels", "rect", "fill", "text", "textSize", "textColor", "clip",
           "shadesStage", "stops", "children", "picture", "pictureRect"});
  Symbol s;
  s.name = r.text("name", "", true);
  if (s.name.empty()) r.fail("name", "must not be empty");
  s.className = r.text("class", "");
  std::string type = r.text("type", "clip");
  if (type != "clip" && type != "text") r.fail("type", "expected \"clip\" or \"text\"");
  s.isText = type == "text";
  s.frames = r.integer("frames", 1, 1, 100000);
  if (r.has("labels")) {
    const json& ls = r.at("labels");
    if (!ls.is_object()) r.fail("labels", "expected an object of label: frame");
    Symbol::Labels labels;
    for (const auto& [name, f] : ls.items()) labels.emplace_back(r.integerOf(f, "labels." + name, 1, s.frames), name);
    // The JSON library lists an object's keys in sorted order, and a stable sort keeps that order
    // for labels on one frame: {"b": 5, "a": 5, "c": 1} becomes c, a, b.
    std::stable_sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (!labels.empty()) s.labels = std::make_shared<const Symbol::Labels>(std::move(labels));
  }
  s.rect = r.rect("rect");
  s.fill = r.colour("fill", kNoFill);
  if (r.has("text")) {
    const json& t = r.at("text");
    auto byLanguage = [](const json& e) {
      return e.is_object() && e.contains("english") &&
             std::all_of(e.begin(), e.end(), [](const json& v) { return v.is_string(); });
    };
    if (t.is_string()) {
      s.texts.push_back(t.get<std::string>());
    } else if (t.is_array() && std::all_of(t.begin(), t.end(), [&](const json& e) { return e.is_string() || byLanguage(e); })) {
      // texts and languageTexts run side by side, one entry a frame, so a plain text gets an empty
      // entry in the second list. If no frame has languages, that list is dropped.
      bool anyLanguage = false;
      for (const auto& e : t) {
        if (e.is_string()) {
          s.texts.push_back(e.get<std::string>());
          s.languageTexts.emplace_back();
          continue;
        }
        anyLanguage = true;
        s.texts.push_back(e.at("english").get<std::string>());
        auto& texts = s.languageTexts.emplace_back();
        for (const auto& [code, text] : e.items()) texts.set(code, text.get_ref<const std::string&>());
      }
      if (!anyLanguage) s.languageTexts.clear();
    } else {
      r.fail("text", "expected a text or a list of texts, one a frame (a text or an object of language: text)");
    }
  }
  s.textSize = r.number("textSize", 24);
  s.textColor = r.colour("textColor", 0x000000);
  s.clip = r.rect("clip");
  s.shadesStage = r.boolean("shadesStage", false);
  if (r.has("stops")) {
    const json& st = r.at("stops");
    if (!st.is_array()) r.fail("stops", "expected a list of frame numbers");
    std::set<int> stops;
    for (const auto& f : st) stops.insert(r.integerOf(f, "stops", 1, s.frames));
    if (!stops.empty()) s.stops = std::make_shared<const std::set<int>>(std::move(stops));
  }
  if (r.has("picture")) {
    const json& p = r.at("picture");
    bool listed = p.is_array() && !p.empty() && std::all_of(p.begin(), p.end(), [](const json& e) { return e.is_string(); });
    if (!p.is_string() && !listed)
      r.fail("picture", "expected a file in the art folder, or a list of them, one a frame (\"\" for none)");
    if (p.is_array() && p.size() > static_cast<std::size_t>(s.frames)) r.fail("picture", "more pictures than frames");
    // One picture object for every frame that names the same file.
    std::map<std::string, std::shared_ptr<const Picture>> named;
    for (const json& e : p.is_string() ? json::array({p}) : p) {
      const std::string& file = e.get_ref<const std::string&>();
      auto& one = named[file];
      if (!one && !file.empty()) one = std::make_shared<Picture>(Picture{file, {}, 0, {}});
      s.pictures.push_back(file.empty() ? nullptr : one);
    }
  }
  s.pictureRect = r.rect("pictureRect");
  if (r.has("children")) {
    const json& cs = r.at("children");
    if (!cs.is_array()) r.fail("children", "expected a list");
    for (std::size_t i = 0; i < cs.size(); ++i)
      s.children.push_back(parseChild(cs[i], where + ": field 'children[" + std::to_string(i) + "]'", s.frames));
  }
  return s;
}

// The place of the first error in a text that does not parse, as the JSON
// library's syntax errors name it.
std::string placeOfError(std::string_view text) {
  struct Locator : json::json_sax_t {
    std::size_t at = 0;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
      at = position;
      return false;
    }
  } locator;
  // An empty result, for a text that parses or an error without a position, leaves the caller's
  // message whole.
  if (json::sax_parse(text, &locator) || locator.at == 0) return "";
  std::size_t line = 1, column = 0;
  for (std::size_t i = 0; i < locator.at && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 0;
    } else {
      ++column;
    }
  }
  return " at line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

ArtManifest parseArtManifest(std::string_view text, const std::string& file) {
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    throw ArtError(file + ": not valid JSON: " + e.what());
  } catch (const json::exception& e) {
    // A number out of range and the like: the library names no place.
    throw ArtError(file + ": not valid JSON" + placeOfError(text) + ": " + e.what());
  }
  Reader r(j, file);
  r.allow({"package", "symbols", "sounds"});
  ArtManifest m;
  m.file = file;
  m.package = r.text("package", "");
  if (r.has("symbols")) {
    const json& syms = r.at("symbols");
    if (!syms.is_array()) r.fail("symbols", "expected a list");
    std::set<std::string> names;
    for (std::size_t i = 0; i < syms.size(); ++i) {
      Symbol s = parseSymbol(syms[i], file, i);
      if (!names.insert(s.name).second) throw ArtError(file + ": symbol '" + s.name + "': defined twice");
      m.symbols.push_back(std::move(s));
    }
  }
  if (r.has("sounds")) {
    const json& snds = r.at("sounds");
    if (!snds.is_array()) r.fail("sounds", "expected a list");
    for (std::size_t i = 0; i < snds.size(); ++i) {
      Reader sr(snds[i], file + ": sound #" + std::to_string(i + 1));
      sr.allow({"name", "music"});
      SoundDef d{sr.text("name", "", true), sr.boolean("music", false)};
      if (d.name.empty()) sr.fail("name", "must not be empty");
      m.sounds.push_back(std::move(d));
    }
  }
  return m;
}

// ==== the pre-parsed form ======================================================
//
// "\0VART", a version byte, then the manifest field by field (its table of
// contents first, see writePreparsedArt): counts, integers and colours as
// unsigned LEB128, texts as their length and bytes, numbers as the 8 bytes of
// a double, flags as one byte. It is written by the build and read on the
// machine that built it, so the doubles keep the host's order.

namespace {

// The length is given because the leading zero byte would end a plain C string at once. No JSON
// text can start with that byte, so the mark alone tells the two forms apart.
constexpr std::string_view kPreparsedMagic("\0VART", 5);
// Must change whenever the layout does: bytes of an older layout would otherwise be read as the
// wrong fields, with no tag to show it.
constexpr uint8_t kPreparsedVersion = 5;

class PreparsedWriter {
 public:
  void count(uint64_t n) { appendLength(out, n); }
  void text(std::string_view t) { appendText(out, t); }
  void number(double d) {
    char b[sizeof d];
    std::memcpy(b, &d, sizeof d);
    out.append(b, sizeof d);
  }
  void flag(bool f) { out.push_back(f ? 1 : 0); }
  void rect(const std::optional<Rect>& r) {
    flag(r.has_value());
    if (!r) return;
    number(r->x);
    number(r->y);
    number(r->w);
    number(r->h);
  }
  std::string out;
};

class PreparsedReader {
 public:
  // Reads in place: text() returns views into `bytes`, and the file name is kept by reference, so
  // both must outlive their use.
  PreparsedReader(std::string_view bytes, const std::string& file) : at_(bytes.data()), end_(at_ + bytes.size()), file_(file) {}

  [[noreturn]] void fail() const { throw ArtError(file_ + ": pre-parsed art cut short or damaged"); }

  uint64_t count() {
    uint64_t n = 0;
    // Takes at most ten bytes, the longest form of a 64-bit number; a tenth byte that still
    // announces more is damage.
    for (int shift = 0; shift < 64; shift += 7) {
      if (at_ == end_) fail();
      auto b = static_cast<uint8_t>(*at_++);
      n |= static_cast<uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return n;
    }
    fail();
  }
  // A count of things that each take at least one byte more.
  std::size_t items() {
    uint64_t n = count();
    // A damaged count is refused before a caller resizes a list by it: 1000000 with 50 bytes left
    // fails here. text() takes its length through this too, which keeps its view inside the
    // buffer.
    if (n > static_cast<uint64_t>(end_ - at_)) fail();
    return static_cast<std::size_t>(n);
  }
  int integer(long long lo, long long hi) {
    uint64_t n = count();
    if (n < static_cast<uint64_t>(lo) || n > static_cast<uint64_t>(hi)) fail();
    return static_cast<int>(n);
  }
  std::string_view text() {
    std::size_t n = items();
    std::string_view t(at_, n);
    at_ += n;
    return t;
  }
  double number() {
    double d;
    if (end_ - at_ < static_cast<std::ptrdiff_t>(sizeof d)) fail();
    std::memcpy(&d, at_, sizeof d);
    at_ += sizeof d;
    return d;
  }
  bool flag() {
    if (at_ == end_) fail();
    return *at_++ != 0;
  }
  std::optional<Rect> rect() {
    if (!flag()) return std::nullopt;
    Rect r;
    r.x = number();
    r.y = number();
    r.w = number();
    r.h = number();
    return r;
  }
  bool done() const { return at_ == end_; }
  const char* here() const { return at_; }

 private:
  const char* at_;
  const char* end_;
  const std::string& file_;
};

}  // namespace

bool isPreparsedArt(std::string_view bytes) { return bytes.starts_with(kPreparsedMagic); }

namespace {

// A symbol's fields but its name, which the table of contents holds.
std::string writeSymbolBody(const Symbol& s) {
  PreparsedWriter w;
  w.text(s.className);
  w.flag(s.isText);
  w.count(static_cast<uint64_t>(s.frames));
  w.count(s.labelList().size());
  for (const auto& [frame, label] : s.labelList()) {
    w.count(static_cast<uint64_t>(frame));
    w.text(label);
  }
  w.rect(s.rect);
  w.count(s.fill);
  w.count(s.texts.size());
  for (const std::string& t : s.texts) w.text(t);
  w.count(s.languageTexts.size());
  for (const LanguageTexts& frame : s.languageTexts) {
    w.count(frame.size());
    // The sum leaves out the length prefixes: "english" with "Play" counts 7 + 4 = 11. The reader
    // steps over this number without using it.
    std::size_t bytes = 0;
    frame.forEach([&](std::string_view code, std::string_view text) { bytes += code.size() + text.size(); });
    w.count(bytes);
    frame.forEach([&](std::string_view code, std::string_view text) {
      w.text(code);
      w.text(text);
    });
  }
  w.number(s.textSize);
  w.count(s.textColor);
  w.flag(s.shadesStage);
  w.rect(s.clip);
  w.count(s.stops ? s.stops->size() : 0);
  if (s.stops)
    for (int f : *s.stops) w.count(static_cast<uint64_t>(f));
  w.count(s.children.size());
  for (const ArtChild& c : s.children) {
    w.text(c.name);
    w.text(c.symbol);
    w.count(static_cast<uint64_t>(c.from));
    w.count(static_cast<uint64_t>(c.to));
    for (double d : {c.x, c.y, c.scaleX, c.scaleY, c.rotation, c.alpha}) w.number(d);
    // Four flags in one number: a visible child that takes the mouse, its own children included,
    // and is not stopped gives 1 + 2 + 4 = 7.
    w.count((c.visible ? 1u : 0u) | (c.mouseEnabled ? 2u : 0u) | (c.mouseChildren ? 4u : 0u) | (c.stopped ? 8u : 0u));
  }
  // The symbol's pictures once each, then each frame's: 0 for none, else 1 + its place.
  std::vector<const Picture*> own;
  // Pictures are compared as objects, not by content. For frames showing A, none, A, B the list is
  // A, B and the places written are 1, 0, 1, 2. The bytes go into the body of each symbol that
  // uses them, so that a body can be read alone.
  for (const auto& p : s.pictures)
    if (p && std::find(own.begin(), own.end(), p.get()) == own.end()) own.push_back(p.get());
  w.count(own.size());
  for (const Picture* p : own) {
    w.text(p->file);
    w.text(p->bytes);
    w.text(p->raster);
  }
  w.count(s.pictures.size());
  for (const auto& p : s.pictures)
    w.count(p ? static_cast<uint64_t>(std::find(own.begin(), own.end(), p.get()) - own.begin()) + 1 : 0);
  w.rect(s.pictureRect);
  return std::move(w.out);
}

}  // namespace

// The manifest's table of contents first (each symbol's name and the size of
// the rest of it, its sounds, and its children that name something the
// manifest does not define), so that a symbol can be read when first asked for.
std::string writePreparsedArt(const ArtManifest& m) {
  PreparsedWriter w;
  w.out.append(kPreparsedMagic);
  w.out.push_back(static_cast<char>(kPreparsedVersion));
  w.text(m.package);
  w.count(m.symbols.size());
  for (const Symbol& s : m.symbols) {
    w.text(s.name);
    // The body is written as a text, so its length stands before it and the index reader can step
    // over it undecoded.
    w.text(writeSymbolBody(s));
  }
  w.count(m.sounds.size());
  for (const SoundDef& d : m.sounds) {
    w.text(d.name);
    w.flag(d.music);
  }
  std::set<std::string_view> own;
  for (const Symbol& s : m.symbols) own.insert(s.name);
  for (const SoundDef& d : m.sounds) own.insert(d.name);
  std::vector<PreparsedArt::Reference> outside;
  for (std::size_t i = 0; i < m.symbols.size(); ++i)
    for (std::size_t k = 0; k < m.symbols[i].children.size(); ++k)
      if (!own.count(m.symbols[i].children[k].symbol)) outside.push_back({i, k, m.symbols[i].children[k].symbol});
  w.count(outside.size());
  for (const auto& ref : outside) {
    w.count(ref.symbol);
    w.count(ref.child);
    w.text(ref.name);
  }
  return std::move(w.out);
}

PreparsedArt readPreparsedIndex(std::string_view bytes, const std::string& file) {
  if (!isPreparsedArt(bytes)) throw ArtError(file + ": not pre-parsed art");
  bytes.remove_prefix(kPreparsedMagic.size());
  if (bytes.empty() || static_cast<uint8_t>(bytes[0]) != kPreparsedVersion)
    throw ArtError(file + ": pre-parsed art of another version");
  bytes.remove_prefix(1);
  PreparsedReader r(bytes, file);
  PreparsedArt art;
  art.package = r.text();
  art.symbols.resize(r.items());
  for (auto& entry : art.symbols) {
    entry.name = r.text();
    entry.body = r.text();
  }
  art.sounds.resize(r.items());
  for (SoundDef& d : art.sounds) {
    d.name = r.text();
    d.music = r.flag();
  }
  art.outside.resize(r.items());
  for (auto& ref : art.outside) {
    ref.symbol = static_cast<std::size_t>(r.integer(0, static_cast<long long>(art.symbols.size()) - 1));
    ref.child = static_cast<std::size_t>(r.count());
    ref.name = r.text();
  }
  if (!r.done()) r.fail();
  return art;
}

// Reads what writeSymbolBody() wrote. If textBytes asks for views, the texts by language point
// into the bytes of entry.body, which must then outlive the symbol.
Symbol readPreparsedSymbol(const PreparsedArt::Entry& entry, const std::string& file, TextBytes textBytes) {
  PreparsedReader r(entry.body, file);
  Symbol s;
  s.name = entry.name;
  s.className = r.text();
  s.isText = r.flag();
  s.frames = r.integer(1, 100000);
  if (std::size_t n = r.items()) {
    Symbol::Labels labels(n);
    for (auto& [frame, label] : labels) {
      frame = r.integer(1, s.frames);
      label = r.text();
    }
    s.labels = std::make_shared<const Symbol::Labels>(std::move(labels));
  }
  s.rect = r.rect();
  s.fill = static_cast<uint32_t>(r.integer(0, kNoFill));
  s.texts.resize(r.items());
  for (std::string& t : s.texts) t = r.text();
  s.languageTexts.resize(r.items());
  for (LanguageTexts& frame : s.languageTexts) {
    std::size_t n = r.items();
    r.items();  // the bytes of its codes and texts: walked below rather than counted
    const char* from = r.here();
    std::string_view previous;
    bool sorted = true;
    for (std::size_t i = 0; i < n; ++i) {
      std::string_view code = r.text();
      r.text();
      // The codes must be strictly ascending, so a repeated code counts as out of order too. Bytes
      // that pass are kept in their encoded form, with no list built from them.
      sorted = sorted && (i == 0 || previous < code);
      previous = code;
    }
    std::string_view encoded(from, static_cast<std::size_t>(r.here() - from));
    if (sorted) {
      frame = LanguageTexts::over(encoded, n, textBytes);
      continue;
    }
    // Texts out of their order (which no build writes) are sorted as set() sorts them.
    LanguageTexts::over(encoded, n, TextBytes::viewed).forEach([&](std::string_view code, std::string_view text) {
      // set() writes into a buffer of the frame's own, and a repeated code keeps its last text.
      frame.set(code, text);
    });
  }
  s.textSize = r.number();
  s.textColor = static_cast<uint32_t>(r.integer(0, 0xFFFFFF));
  s.shadesStage = r.flag();
  s.clip = r.rect();
  if (std::size_t n = r.items()) {
    std::set<int> stops;
    for (; n > 0; --n) stops.insert(stops.end(), r.integer(1, s.frames));
    s.stops = std::make_shared<const std::set<int>>(std::move(stops));
  }
  s.children.resize(r.items());
  for (ArtChild& c : s.children) {
    c.name = r.text();
    c.symbol = r.text();
    c.from = r.integer(1, s.frames);
    c.to = r.integer(c.from, s.frames);
    for (double* d : {&c.x, &c.y, &c.scaleX, &c.scaleY, &c.rotation, &c.alpha}) *d = r.number();
    int flags = r.integer(0, 15);
    c.visible = flags & 1;
    c.mouseEnabled = flags & 2;
    c.mouseChildren = flags & 4;
    c.stopped = flags & 8;
  }
  std::vector<std::shared_ptr<const Picture>> own(r.items());
  for (auto& p : own) {
    auto picture = std::make_shared<Picture>();
    picture->file = r.text();
    std::string_view bytes = r.text();
    setPictureBytes(*picture, std::string(bytes));
    picture->raster = r.text();
    p = std::move(picture);
  }
  s.pictures.resize(r.items());
  for (auto& p : s.pictures)
    if (int at = r.integer(0, static_cast<long long>(own.size())); at > 0) p = own[static_cast<std::size_t>(at - 1)];
  s.pictureRect = r.rect();
  if (!r.done()) r.fail();
  return s;
}

// Decodes all symbols at once and does not carry over the list of outside names. Pictures from the
// pre-parsed form bring the bytes that were written with them; those from JSON still need
// loadPictures().
ArtManifest readArt(std::string_view bytes, const std::string& file) {
  if (!isPreparsedArt(bytes)) return parseArtManifest(bytes, file);
  PreparsedArt art = readPreparsedIndex(bytes, file);
  ArtManifest m;
  m.file = file;
  m.package = std::move(art.package);
  m.symbols.reserve(art.symbols.size());
  for (const auto& entry : art.symbols) m.symbols.push_back(readPreparsedSymbol(entry, file));
  m.sounds = std::move(art.sounds);
  return m;
}

}  // namespace platform
