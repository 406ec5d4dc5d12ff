// The inventory bar: 34 slots in a strip that scrolls in a 395-pixel window,
// filled from slot 1 (a new item pushes the others along), compacted when an
// item leaves, mirrored in the record as `invFrameHint`; the animated add with
// its stack path, and the input lock of the whole level screen.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/level_engine.hpp"
#include "platform/art.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
using platform::Value;

namespace ev = platform::ev;

namespace {

// The height of the strip that the scroll window shows.
constexpr double kWindowHeight = 395;

// The Back button's alpha while the scene takes no presses: faint enough that
// it reads as out of use, not as a darker button.
constexpr double kLockedBackAlpha = 0.2;

Clip* cellOf(const std::shared_ptr<Clip>& cells, int k) {
  return cells ? dynamic_cast<Clip*>(cells->getChildByName("cell" + std::to_string(k))) : nullptr;
}

}  // namespace

// ---- set-up at the start of play ----------------------------------------------------

void LevelEngine::hideinventary() {
  posXarray = Value::array({""});
  posYarray = Value::array({""});
  Clip& play = game();
  play.child("HideMc").visible = false;
  bool saved = gameSaved();
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (!saved) store("inven" + std::to_string(k), Value::array());
    placed[k] = false;
    if (s) {
      s->visible = false;
      s->gotoAndStop(LastFNo);
    }
    if (Clip* cell = cellOf(invUI_mc, k)) cell->gotoAndStop(1);
    if (saved && s && invFrameHint.isArray() && k - 1 < static_cast<int>(invFrameHint.length())) {
      placed[k] = true;
      s->visible = true;
      s->gotoAndStop(invFrameHint.at(k - 1).toInt());
    }
  }
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (!s) continue;
    s->mouseChildren = false;
    s->addEventListener(ev::mouseDown, static_cast<LevelBase*>(this), &LevelBase::downFun);
    s->addEventListener(ev::rollOut, this, &LevelEngine::mouseOut);
    posXarray.push(s->x);
    posYarray.push(s->y);
  }
  play.addEventListener(ev::mouseLeave, static_cast<LevelBase*>(this), &LevelBase::upFun1);
  play.addEventListener(ev::mouseUp, static_cast<LevelBase*>(this), &LevelBase::upFun);
  GroupObjFun();
}

// ---- names and stacks ------------------------------------------------------------------

void LevelEngine::setItemNames(const std::string& symbol) {
  const platform::Symbol* names = platform::rt().classes().findSymbol(symbol);
  if (!names) throw platform::RuntimeError("no symbol named " + symbol + " for the item names");
  for (int k = 1; k <= 25; ++k) {
    Value list = Value::array({""});
    for (int item = 1; item <= names->frames; ++item) {
      const auto i = static_cast<std::size_t>(item - 1);
      std::optional<std::string_view> name;
      if (i < names->languageTexts.size()) name = names->languageTexts[i].find(kLanguageCodes[k]);
      list.push(name ? std::string(*name) : std::string());
    }
    strInventoryObject[k] = list;
  }
  itemPictures.clear();
  for (int item = 1; item <= names->frames && !names->pictures.empty(); ++item)
    itemPictures.push_back(names->pictureOn(item));
}

std::shared_ptr<const platform::Picture> LevelEngine::itemPicture(int32_t item) const {
  if (item < 1 || item > static_cast<int32_t>(itemPictures.size())) return nullptr;
  return itemPictures[static_cast<std::size_t>(item - 1)];
}

void LevelEngine::showItemPicture(Clip* c, int32_t item) const {
  DisplayObject* pic = c ? c->getChildByName("pic") : nullptr;
  if (pic) pic->ownPicture = item == LastFNo ? nullptr : itemPicture(item);
}

std::string LevelEngine::itemName(int32_t item) const {
  GameShell* s = shell();
  int language = s ? s->str3 : 1;
  auto nameIn = [item](const Value& names) {
    Value name = names.isArray() ? names.at(static_cast<std::size_t>(item)) : Value();
    return name.isText() ? name.asText() : std::string();
  };
  std::string name = language >= 1 && language <= 25 ? nameIn(strInventoryObject[language]) : std::string();
  // A name missing in the current language shows the English one.
  if (name.empty()) name = nameIn(strInventoryObject[1]);
  return name;
}

int LevelEngine::stackKind(int32_t item) const {
  if (item == 0) return 0;
  if (item == stackItems[1]) return 1;
  if (item == stackItems[2]) return 2;
  return 0;
}

namespace {

// Ideographs, kana and full-width forms: scripts written without spaces,
// whose lines may break between any two letters.
bool breaksAnywhere(char32_t c) {
  return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Hangul syllables and jamo: as wide as ideographs, but written with spaces.
bool wide(char32_t c) { return breaksAnywhere(c) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0xAC00 && c <= 0xD7AF); }

// Marks drawn on the letter before them (accents, Arabic vowels, the vowel
// signs of Devanagari and Thai, joiners): no width, and never the start of a line.
bool mark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || (c >= 0x0591 && c <= 0x05C7) ||
         (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
         (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) || (c >= 0x0951 && c <= 0x0957) ||
         (c >= 0x0962 && c <= 0x0963) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
         (c >= 0x0E47 && c <= 0x0E4E) || c == 0x200C || c == 0x200D;
}

// Thai vowels written before the consonant they follow in speech: a line never ends on one.
bool leadingVowel(char32_t c) { return c >= 0x0E40 && c <= 0x0E44; }

// Letters of the alphabets that mark a word broken over two lines with a hyphen.
bool hyphenated(char32_t c) { return c >= 0x41 && c < 0x0590 && c != 0x2D; }

struct Letter {
  std::size_t at;  // its first byte
  char32_t c;
  double width;  // in widths of an average letter
};

double widthOf(char32_t c) {
  static const std::u32string narrow = U"iljtfrI.,:;'!|-()1 іїΙι";
  static const std::u32string broad = U"mwMWшщжюыМШЩЖЮЫΩΜ";
  if (mark(c)) return 0;
  if (wide(c)) return 2;
  if (narrow.find(c) != std::u32string::npos) return 0.5;
  if (c >= 0x0E00 && c <= 0x0E7F) return 0.8;  // Thai letters are narrow
  if (broad.find(c) != std::u32string::npos) return 1.5;
  return 1;
}

std::vector<Letter> lettersOf(const std::string& s) {
  std::vector<Letter> letters;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = len == 1 ? b : len == 2 ? b & 0x1F : len == 3 ? b & 0x0F : b & 0x07;
    for (std::size_t k = 1; k < len && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    letters.push_back({i, c, widthOf(c)});
    i += len;
  }
  return letters;
}

double widthOf(const std::vector<Letter>& letters) {
  double w = 0;
  for (const Letter& l : letters) w += l.width;
  return w;
}

// What a slot's label holds on one line at its full text size, and the lines
// it holds: four lines of ten letters still draw at a readable size.
constexpr double kLineWidth = 10;
constexpr std::size_t kMaxLines = 4;

// A name as the slot shows it first: a name wider than ten letters (a wide
// letter counts two) goes over two lines, broken at the space nearest its
// middle; a name of four or more ideographs or kana, written without spaces,
// breaks at its middle letter.
std::string middleBreak(std::string name) {
  std::vector<Letter> letters = lettersOf(name);
  bool ideographic = !letters.empty();
  std::size_t width = 0;
  for (const Letter& l : letters) {
    ideographic = ideographic && breaksAnywhere(l.c);
    width += wide(l.c) ? 2 : 1;
  }
  if (ideographic && letters.size() >= 4) return name.insert(letters[letters.size() / 2].at, "\n");
  if (width <= 10) return name;
  std::size_t best = std::string::npos, bestDistance = letters.size(), middle = letters.size() / 2;
  for (std::size_t k = 0; k < letters.size(); ++k) {
    if (letters[k].c != ' ') continue;
    std::size_t distance = k > middle ? k - middle : middle - k;
    if (distance < bestDistance) best = letters[k].at, bestDistance = distance;
  }
  if (best != std::string::npos) name[best] = '\n';
  return name;
}

bool linesFit(const std::string& text) {
  std::size_t lines = 0, from = 0;
  for (;;) {
    std::size_t end = text.find('\n', from);
    if (widthOf(lettersOf(text.substr(from, end - from))) > kLineWidth) return false;
    ++lines;
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return lines <= kMaxLines;
}

// A piece of a name that a line may end after: a word, or a part of a word
// that a hyphen ends.
struct Piece {
  std::string text;
  double width;
  bool afterSpace;
};

// Vowels of the alphabets written with hyphens.
bool vowel(char32_t c) {
  static const std::u32string vowels =
      U"aeiouyıäöüåæøéèêëáàâíìîïóòôõúùûýőűăąęěůơưạảãấầẩẫậắằẳẵặẹẻẽếềểễệỉĩịọỏốồổỗộớờởỡợụủũứừửữựỳỷỹỵ"
      U"αεηιουωάέήίόύώаеёиоуыэюяіїє";
  return vowels.find(c) != std::u32string::npos;
}

bool consonant(char32_t c) {
  return hyphenated(c) && !vowel(c) && std::u32string(U"ьъйЬЪЙ").find(c) == std::u32string::npos;
}

// Whether the letters from k on start a syllable: a consonant before a vowel,
// or before r, l or j and a vowel; sch, st, sp and the pairs written as one
// sound (ch, sh, th, ph) count as one consonant.
bool onset(const std::vector<Letter>& letters, std::size_t k) {
  auto at = [&](std::size_t i) { return i < letters.size() ? letters[i].c : U'\0'; };
  std::size_t i = k;
  if (!consonant(at(i))) return false;
  if (at(i) == U's' && at(i + 1) == U'c' && at(i + 2) == U'h') i += 2;
  else if (std::u32string(U"cstp").find(at(i)) != std::u32string::npos && at(i + 1) == U'h') i += 1;
  else if (at(i) == U's' && (at(i + 1) == U't' || at(i + 1) == U'p')) i += 1;
  ++i;
  if (std::u32string(U"rlj").find(at(i)) != std::u32string::npos && at(i) != at(i - 1) && vowel(at(i + 1))) return true;
  return vowel(at(i));
}

// How far a cut before letter k stands from the start of a syllable: 0 where
// one starts with its longest onset (in Thai, before a vowel written ahead of its consonant), 2
// elsewhere between two consonants, 3 elsewhere; never splitting a pair
// written as one sound (ch, ck, sh, th, ph, sc), nor a Cyrillic soft or hard
// sign or short i from its letter.
int syllablePenalty(const std::vector<Letter>& letters, std::size_t k) {
  char32_t c = letters[k].c, before = letters[k - 1].c;
  if (leadingVowel(c)) return 0;
  static const std::u32string pairs[] = {U"ch", U"ck", U"sh", U"th", U"ph", U"sc"};
  for (const auto& pair : pairs)
    if (before == pair[0] && c == pair[1]) return 3;
  // The longest onset: a cut inside one (Magnets|treifen) is no syllable start.
  if (onset(letters, k) && !(consonant(before) && onset(letters, k - 1))) return 0;
  return consonant(c) && consonant(before) ? 2 : 3;
}

// Where a word may break: two letters on each side at least, never before a
// mark or a Thai vowel written after its consonant, nor after a leading vowel.
bool canCut(const std::vector<Letter>& letters, std::size_t from, std::size_t k) {
  static const std::u32string follows = U"\u0E30\u0E32\u0E33\u0E45";
  char32_t c = letters[k].c;
  return k >= from + 2 && k + 2 <= letters.size() && !mark(c) && follows.find(c) == std::u32string::npos &&
         !leadingVowel(letters[k - 1].c);
}

// A word wider than a line, cut into as few pieces as fit a line with the
// hyphen that ends each (Thai, written without hyphens, takes none): each cut
// near an equal share of what is left, at the start of a syllable where one
// is near.
void cutWord(const std::string& word, bool afterSpace, std::vector<Piece>& out) {
  std::vector<Letter> letters = lettersOf(word);
  double rest = widthOf(letters);
  std::size_t from = 0;
  while (rest > kLineWidth) {
    double pieces = std::ceil(rest / (kLineWidth - 0.5)), share = rest / pieces;
    std::size_t best = 0;
    double bestScore = 0, bestLeft = 0, left = 0;
    for (std::size_t k = from + 1; k < letters.size(); ++k) {
      left += letters[k - 1].width;
      if (left > kLineWidth - 0.5) break;
      if (!canCut(letters, from, k)) continue;
      // A cut that leaves more than the other pieces hold costs one more line.
      bool leavesTooMuch = rest - left > (pieces - 1) * (kLineWidth - 0.5);
      double score = std::abs(left - share) / 2 + syllablePenalty(letters, k) + (leavesTooMuch ? 1 : 0);
      if (best == 0 || score < bestScore - 0.01) best = k, bestScore = score, bestLeft = left;  // ties: the earlier
    }
    if (best == 0) break;
    std::string text = word.substr(letters[from].at, letters[best].at - letters[from].at);
    bool hyphen = hyphenated(letters[best - 1].c);
    out.push_back({hyphen ? text + "-" : text, bestLeft + (hyphen ? 0.5 : 0), afterSpace && from == 0});
    rest -= bestLeft;
    from = best;
  }
  out.push_back({word.substr(letters.empty() ? 0 : letters[from].at), rest, afterSpace && from == 0});
}

// The name broken into as few lines as hold it: at its spaces, after its
// hyphens, and inside a word too wide for a line.
std::string wrapLines(const std::string& name) {
  std::vector<Piece> pieces;
  std::size_t from = 0;
  bool afterSpace = false;
  while (from <= name.size()) {
    std::size_t space = name.find(' ', from);
    std::string word = name.substr(from, space - from);
    // Parts of a word joined by hyphens, each kept with the hyphen that ends it.
    std::size_t part = 0;
    for (std::size_t dash = word.find('-'); part < word.size(); dash = word.find('-', part)) {
      std::size_t end = dash == std::string::npos || dash + 1 >= word.size() ? word.size() : dash + 1;
      cutWord(word.substr(part, end - part), afterSpace && part == 0, pieces);
      part = end;
    }
    afterSpace = true;
    if (space == std::string::npos) break;
    from = space + 1;
  }
  std::string text;
  double line = 0;
  for (const Piece& p : pieces) {
    double joined = line + (p.afterSpace ? 0.5 : 0) + p.width;
    if (text.empty() || joined > kLineWidth) {
      if (!text.empty()) text += '\n';
      line = p.width;
    } else {
      if (p.afterSpace) text += ' ';
      line = joined;
    }
    text += p.text;
  }
  return text;
}

// A slot is narrow: the name on its lines, the first way when every line
// holds, else broken further.
std::string slotLines(const std::string& name) {
  std::string lines = middleBreak(name);
  return linesFit(lines) ? lines : wrapLines(name);
}

}  // namespace

// Each slot and the big view show the name of the item they hold.
void LevelEngine::nameItems() {
  auto label = [this](Clip* c) {
    if (!c) return;
    auto* name = dynamic_cast<platform::TextField*>(c->getChildByName("nm"));
    if (!name) return;
    int32_t item = c->currentFrame();
    name->text = item == LastFNo ? std::string() : slotLines(slotName(item));
    showItemPicture(c, item);
  };
  for (int k = 1; k <= 34; ++k) label(slot(k));
  // An arrow of the scroll bar moves the strip by one slot.
  if (mcScrollbar && scrollSlots() > 0) mcScrollbar->step = 1 / scrollSlots();
  // The big view shows no item that has left the bar.
  if (Clip* big = Invbox.get(); big && big->currentFrame() != LastFNo) {
    bool held = false;
    for (int k = 1; k <= 34 && !held; ++k) {
      Clip* s = slot(k);
      held = placed[k] && s && s->currentFrame() == big->currentFrame();
    }
    if (!held) big->gotoAndStop(LastFNo);
  }
  label(Invbox.get());
}

void LevelEngine::GroupObjFun() {
  nameItems();
  if (stackItems[1] == 0 && stackItems[2] == 0) return;
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (!s) continue;
    auto* count = dynamic_cast<platform::TextField*>(s->getChildByName("txt"));
    if (!count) continue;
    int kind = stackKind(s->currentFrame());
    // A slot that no longer shows a stack (the bar was compacted) shows no count.
    count->text = kind ? std::to_string(var(kind == 1 ? "Gobj1" : "Gobj2")) : "";
  }
}

// ---- adding an item ---------------------------------------------------------------------

void LevelEngine::clickFunction(int32_t Num, const std::string& namestring, int32_t Num1) {
  int kind = stackKind(Num);
  bool stackPath = kind && var(kind == 1 ? "Gobj1" : "Gobj2") >= 1 && checkGroupplace(Num) != 0;
  // A full bar has no slot for a new item: the add does nothing.
  if (!stackPath && checkEmpyplace() == 0) return;
  // The item and the value to record once it lands; the level takes no press until then.
  CCnum = Num;
  obj1 = Num1 + 1;
  enablefalse();
  // The pick-up clip shows the item where p_mc stands.
  Clip& play = game();
  if (auto* art = dynamic_cast<Clip*>(play.getChildByName("_tween12")))
    _tween12 = std::static_pointer_cast<Clip>(art->shared_from_this());
  if (!_tween12) throw platform::RuntimeError("the play clip has no pick-up clip _tween12");
  Clip& mc = *_tween12;
  mc.gotoAndStop(Num);
  // The picked item looks as its slot will show it.
  if (auto* face = dynamic_cast<platform::TextField*>(mc.getChildByName("nm"))) face->text = slotLines(itemName(Num));
  showItemPicture(&mc, Num);
  DisplayObject& from = play.child("p_mc");
  mc.x = from.x;
  mc.y = from.y;
  mc.scaleX = mc.scaleY = 1;
  mc.visible = true;
  play.addChild(_tween12);
  DisplayObject& box = mc.child("txtbox");
  box.y = 80;
  box.visible = false;
  if (tweenbox) mc.mc("tbx").addChild(tweenbox);
  if (textbox) mc.mc("txtbox").addChild(textbox);
  // A held stack kind flies into the slot that holds it.
  if (stackPath) {
    TweenAgain(Num, namestring);
    return;
  }
  // Every held item moves one slot on, so that the new one goes first in the bar.
  if (checkEmpyplace1() != 0) Goreverse();
  // The strip scrolls back to its start, where the new item lands.
  if (mcContent) {
    DisplayObject& strip = mcContent->child("mcContainer");
    platform::rt().tweens().cancelOf(strip);
    strip.x = 0;
    strip.y = 0;
  }
  if (mcScrollbar) mcScrollbar->reset();
  // The item grows at p_mc, shows its name, then flies to the first free slot.
  int place = checkEmpyplace();
  platform::Handle<LevelEngine> self(this);
  platform::Handle<Clip> held(&mc);
  platform::tween(mc, 800, platform::TweenTo{.x = from.x, .y = from.y, .scaleX = 6, .scaleY = 6},
                  platform::Ease::QuadOut, [self, held, place, Num, namestring] {
                    LevelEngine* level = self.get();
                    if (level && held) level->OncompleteFunction3(place, Num, held.get(), namestring);
                  });
}

void LevelEngine::OncompleteFunction3(int place, int32_t currentframe, Clip* mc, const std::string& namestring) {
  if (!mc) return;
  DisplayObject& to = game().child("pobjMc");
  double x = to.x, y = to.y;
  DisplayObject& box = mc->child("txtbox");
  box.visible = true;
  if (textbox) textbox->txt("txtObject1").text = itemName(currentframe);
  platform::Handle<LevelEngine> self(this);
  platform::Handle<Clip> held(mc);
  platform::tween(box, nameRiseTime, platform::TweenTo{.y = -35}, platform::Ease::QuadOut, [self, held, place, namestring, x, y] {
    LevelEngine* level = self.get();
    if (!level) return;
    auto fly = [self, held, place, namestring, x, y] {
      LevelEngine* lv = self.get();
      Clip* pickup = held.get();
      if (!lv || !pickup) return;
      pickup->child("txtbox").visible = false;
      platform::tween(*pickup, 300, platform::TweenTo{.x = x, .y = y, .scaleX = 1, .scaleY = 1},
                      platform::Ease::QuadOut, [self, held, place, namestring] {
                        LevelEngine* l = self.get();
                        if (l && held) l->OncompleteFunction(place, l->CCnum, held.get(), namestring);
                      });
    };
    // Without a hold the item flies at once, in the same step.
    if (level->nameHoldTime > 0)
      level->after(level->nameHoldTime, fly);
    else
      fly();
  });
}

void LevelEngine::OncompleteFunction(int place, int32_t currentframe, Clip* mc, const std::string& namestring) {
  placed[place] = true;
  if (Clip* s = slot(place)) {
    s->visible = true;
    s->gotoAndStop(currentframe);
  }
  std::string key = "inven" + std::to_string(place);
  Value entry = data().get(key);
  if (!entry.isArray()) entry = Value::array();
  entry.setAt(0, true);
  entry.setAt(1, true);
  entry.setAt(2, currentframe);
  entry.setAt(3, "i" + std::to_string(currentframe));
  store(key, entry);
  setVar(namestring, obj1);
  if (mc && mc->parent()) mc->parent()->removeChild(mc);
  store("saved", "saved");
  if (progressAtLanding) NProgresscheck();
  landingSteps(place, currentframe);
  SetFrame();
  GroupObjFun();
  OncompleteFunction1();
}

void LevelEngine::landingSteps(int place, int32_t item) {
  int kind = stackKind(item);
  if (!kind) return;
  const char* counter = kind == 1 ? "Gobj1" : "Gobj2";
  setVar(counter, var(counter) + 1);
  if (Clip* s = slot(place)) {
    if (auto* count = dynamic_cast<platform::TextField*>(s->getChildByName("txt")))
      count->text = std::to_string(var(counter));
  }
}

void LevelEngine::OncompleteFunction1() {
  GroupObjFun();
  if (Invbox && !bigViewKeeps) Invbox->gotoAndStop(LastFNo);
  enabletrue();
  addFollowUps();
}

// The stack path: the item flies into the slot that already holds its kind.
void LevelEngine::TweenAgain(int32_t Num, const std::string& namestring) {
  EnterTween = true;
  int place = checkGroupplace(Num);
  Clip* target = slot(place);
  if (!target || !_tween12) return;
  Clip& mc = *_tween12;
  mc.visible = true;
  platform::Point at = game().globalToLocal(target->localToGlobal({0, 0}));
  platform::Handle<LevelEngine> self(this);
  platform::Handle<Clip> held(&mc);
  platform::tween(mc, 800, platform::TweenTo{.x = at.x, .y = at.y}, platform::Ease::QuadOut,
                  [self, held, place, Num, namestring] {
                    LevelEngine* level = self.get();
                    if (level && held) level->OncompleteFunction2(place, Num, held.get(), namestring);
                  });
}

void LevelEngine::OncompleteFunction2(int place, int32_t currentframe, Clip* mc, const std::string& namestring) {
  Clip* s = slot(place);
  if (!s) return;
  placed[place] = true;
  s->visible = true;
  s->gotoAndStop(currentframe);
  setVar(namestring, obj1);
  if (progressAtLanding) NProgresscheck();
  if (mc && mc->parent()) mc->parent()->removeChild(mc);
  int kind = stackKind(currentframe);
  const char* counter = kind == 2 ? "Gobj2" : "Gobj1";
  setVar(counter, var(counter) + 1);
  if (auto* count = dynamic_cast<platform::TextField*>(s->getChildByName("txt"))) count->text = std::to_string(var(counter));
  if (!stackPathNamed) {
    store("saved", "saved");
    OncompleteFunction1();
    return;
  }
  DisplayObject& box = s->child("txtbox");
  box.visible = true;
  if (auto* boxClip = dynamic_cast<Clip*>(&box)) {
    if (auto* text = dynamic_cast<platform::TextField*>(boxClip->getChildByName("txtObject1")))
      text->text = itemName(currentframe);
  }
  platform::Handle<LevelEngine> self(this);
  platform::Handle<Clip> heldSlot(s);
  platform::tween(box, 1800, platform::TweenTo{.y = -90}, platform::Ease::QuadOut, [self, heldSlot] {
    LevelEngine* level = self.get();
    Clip* sl = heldSlot.get();
    if (!level || !sl) return;
    sl->child("txtbox").visible = false;
    level->store("saved", "saved");
    platform::tween(*sl, 200, platform::TweenTo{.scaleX = 1, .scaleY = 1}, platform::Ease::QuadOut, [self] {
      if (LevelEngine* l = self.get()) l->OncompleteFunction1();
    });
  });
}

// ---- removing, putting back, compaction -----------------------------------------------------

namespace {

void emptySlot(Clip* s, bool& placedFlag, Clip* cell, int32_t lastFrame) {
  placedFlag = false;
  if (s) {
    s->visible = false;
    s->gotoAndStop(lastFrame);
  }
  if (cell) cell->gotoAndStop(1);
}

}  // namespace

void LevelEngine::visiblefalse(int32_t item) {
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (s && s->currentFrame() == item) {
      emptySlot(s, placed[k], cellOf(invUI_mc, k), LastFNo);
      rearrange();
      return;
    }
  }
}

void LevelEngine::visibletrue(int32_t item) {
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (s && s->visible && s->currentFrame() == item) return;
  }
  int k = checkEmpyplace();
  if (k == 0) return;  // a full bar has no slot for it
  if (Clip* s = slot(k)) {
    s->visible = true;
    s->gotoAndStop(item);
  }
  if (Clip* cell = cellOf(invUI_mc, k)) cell->gotoAndStop(putBackCellFrame);
  placed[k] = true;
  rearrange();
}

void LevelEngine::rearrange() {
  invFrameHint = Value::array();
  store("invFrameHint", Value::array());
  for (int k = 1; k <= 33; ++k) {
    if (placed[k]) continue;
    if (!placed[k + 1]) break;
    Clip* to = slot(k);
    Clip* from = slot(k + 1);
    int32_t item = from ? from->currentFrame() : LastFNo;
    // An item whose own view is open stays out of the bar where it moves.
    const bool shown = !from || from->visible;
    placed[k] = true;
    if (to) {
      to->visible = shown;
      to->gotoAndStop(item);
      if (!shown) lastobj = to->name;
    }
    placed[k + 1] = false;
    if (from) {
      from->visible = false;
      from->gotoAndStop(LastFNo);
    }
  }
  restore();
  GroupObjFun();
}

void LevelEngine::restore() {
  nameItems();
  invFrameHint = Value::array();
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (placed[k] && s) {
      invFrameHint.push(s->currentFrame());
      store("invFrameHint", invFrameHint.copyArray());
    } else {
      store("inven" + std::to_string(k), Value::array());
    }
  }
}

void LevelEngine::SetFrame() {
  nameItems();
  invFrameHint = Value::array();
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (placed[k] && s) invFrameHint.push(s->currentFrame());
  }
  store("invFrameHint", invFrameHint.copyArray());
}

void LevelEngine::Goreverse() {
  for (int k = 34; k >= 1; --k) {
    if (!placed[k]) continue;
    Clip* s = slot(k);
    int32_t item = s ? s->currentFrame() : LastFNo;
    // An item whose own view is open stays out of the bar where it moves.
    const bool shown = !s || s->visible;
    if (k < 34) {
      placed[k + 1] = true;
      if (Clip* next = slot(k + 1)) {
        next->visible = shown;
        next->gotoAndStop(item);
        if (!shown) lastobj = next->name;
      }
    }
    emptySlot(s, placed[k], cellOf(invUI_mc, k), LastFNo);
  }
}

int LevelEngine::checkEmpyplace() const {
  for (int k = 1; k <= 34; ++k)
    if (!placed[k]) return k;
  return 0;
}

int LevelEngine::checkEmpyplace1() const {
  for (int k = 1; k <= 34; ++k)
    if (placed[k]) return k;
  return 0;
}

int LevelEngine::checkGroupplace(int32_t item) {
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (s && s->currentFrame() == item) {
      mcObj = s;
      return k;
    }
  }
  return 0;
}

void LevelEngine::GetLastBox() {
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (s && s->currentFrame() == clickBoxFNo) {
      globalMc = s;
      lastobj = s->name;
      return;
    }
  }
}

void LevelEngine::mouseOut(Event&) {
  if (mcGamePlayUI) hud().txt("txtObject1").text = "";
}

// ---- the scroll window ----------------------------------------------------------------------

void LevelEngine::update(double position) {
  if (mcGamePlayUI && hud().child("menuPanel").visible) return;
  if (!mcContent) return;
  DisplayObject& strip = mcContent->child("mcContainer");
  double y = -std::round(std::max(0.0, filledHeight() - kWindowHeight) * position);
  // Whole slots: the strip stops with a slot at the window's top edge, and
  // any move of the bar moves it by a slot at least.
  const double pitch = slotPitch();
  if (pitch > 0 && y < 0) {
    const double most = scrollSlots();
    y = -pitch * std::clamp(std::round(position * most), 1.0, most);
  }
  platform::Handle<LevelEngine> self(this);
  platform::tween(strip, 500, platform::TweenTo{.y = y}, platform::Ease::ExpoOut, [self] {
    if (LevelEngine* level = self.get()) level->OncompleteFunctionend();
  });
}

double LevelEngine::slotPitch() const {
  Clip* first = slot(1);
  Clip* second = slot(2);
  return first && second ? second->y - first->y : 0;
}

double LevelEngine::scrollSlots() const {
  const double pitch = slotPitch();
  return pitch > 0 ? std::ceil(std::max(0.0, filledHeight() - kWindowHeight) / pitch - 1e-9) : 0;
}

// The strip down to the foot of its last slot that holds an item: the bar
// scrolls no further than its items go, never down to empty slots.
double LevelEngine::filledHeight() const {
  double foot = 0;
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (placed[k] && s && !s->rect.empty()) foot = std::max(foot, s->y + s->rect.bottom() * s->scaleY);
  }
  return foot;
}

void LevelEngine::OncompleteFunctionend() {
  if (reomvFin) InventoryDisplay();
}

// ---- input lock -----------------------------------------------------------------------------

// While the scene takes no presses its Back button is dimmed, so that a player
// sees the press would be lost and waits for it to light up again.
void LevelEngine::enablefalse() {
  ++answers_;
  if (!gameMc) return;
  gameMc->mouseEnabled = false;
  gameMc->mouseChildren = false;
  if (DisplayObject* back = gameMc->getChildByName("downbtn")) back->alpha = kLockedBackAlpha;
}

void LevelEngine::enabletrue() {
  if (!gameMc) return;
  gameMc->mouseEnabled = true;
  gameMc->mouseChildren = true;
  if (DisplayObject* back = gameMc->getChildByName("downbtn"); back && back->alpha == kLockedBackAlpha)
    back->alpha = 1;
}

}  // namespace vortalis
