// The level engine: the machinery every level class Mgamecontainer<N> carries.
// A level derives from LevelEngine, declares its own state fields and scene
// scripts in its constructor, sets its level data (progress step, music,
// tables) and overrides the routines it does differently; everything else is
// the engine's.
//
// Members are defined across files by concern:
//
//   engine/level_host.cpp   the host and the hand-over
//   engine/state.cpp        state fields, save record, scene dispatch, shell access
//   engine/title.cpp        the title page, the coin refresh and the Earn button
//   engine/tasks.cpp        the task panel
//   engine/play.cpp         the clock, pause, progress and the scene navigation
//   engine/screen.cpp       the play screen build and the coin displays
//   engine/puzzle.cpp       the puzzle panel, its skips and videos, the level skip
//   engine/support.cpp      the inventory's scroll-bar control
//   engine/menu.cpp         the in-level menu and settings panels, the level's sound
//   engine/inventory.cpp    the inventory bar: set-up, adds, removals, stacks, scroll
//   engine/dragdrop.cpp     presses on slots, dragging, dropping and item use
//   engine/interaction.cpp  the take and click-to-animate routines, the code lock
//   engine/hints.cpp        the hint engine
//   engine/completion.cpp   the level-complete animation, the end panel, the stop of play
//
// Scene scripts: the script of a frame label L of the play clip `gameMc` is
// the handler registered for L with scene() (the engine registers "add",
// "empty", "start" and "game"); a label with no handler gets no script.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/classes.hpp"
#include "platform/display.hpp"
#include "platform/fields.hpp"
#include "platform/scrollbar.hpp"
#include "platform/sound.hpp"
#include "platform/time.hpp"
#include "platform/value.hpp"
#include "shell/level_contract.hpp"

namespace vortalis {

class GameShell;
class LevelHost;

struct HintRow;

// What a row of a level's hint table gives: a go-there hint to a room's hot
// spot, an item hint (with a room, given from that room), an instruction text,
// a free pointer, the back pointer, nothing (the decision ends there without a
// hint), a room's glow on the first of its hot spots still to visit, the first
// row that holds of a run several scenes share, or a level's own action. When
// a glow finds no hot spot or no row of a run holds, the table goes on with
// its next row.
struct Hint {
  enum class Shape { None, GoTo, Item, Instruction, Pointer, Back, Glow, Run, Act };
  Shape shape = Shape::None;
  int32_t n = 0;   // the hot spot, the item, the text's id, the pointer's frame, a glow's first hot spot
  int32_t id = 0;  // an item hint's own id (0: 100 + item), a glow's last hot spot
  const char* room = "main1";  // a go-there hint's room, the room an item hint is given from ("": here)
  const HintRow* run = nullptr;  // the shared run and its length
  std::size_t runSize = 0;
  std::function<void()> act = {};

  static Hint goTo(int32_t index, const char* room = "main1") { return {Shape::GoTo, index, 0, room, nullptr, 0, {}}; }
  static Hint item(int32_t item, int32_t id = 0, const char* room = "") {
    return {Shape::Item, item, id, room, nullptr, 0, {}};
  }
  static Hint instruction(int32_t id) { return {Shape::Instruction, id, 0, "", nullptr, 0, {}}; }
  static Hint pointer(int32_t frame) { return {Shape::Pointer, frame, 0, "", nullptr, 0, {}}; }
  static Hint back() { return {Shape::Back, 0, 0, "", nullptr, 0, {}}; }
  static Hint glow(int32_t from, int32_t to) { return {Shape::Glow, from, to, "", nullptr, 0, {}}; }
  static Hint none() { return {Shape::None, 0, 0, "", nullptr, 0, {}}; }
  static Hint first(std::span<const HintRow> rows);
  static Hint action(std::function<void()> fn) { return {Shape::Act, 0, 0, "", nullptr, 0, std::move(fn)}; }
};

// A row of a hint table: in the scene (any scene when null), when the
// condition holds (always when empty), the hint.
struct HintRow {
  const char* scene;
  std::function<bool()> when;
  Hint hint;
};

inline Hint Hint::first(std::span<const HintRow> rows) {
  return {Shape::Run, 0, 0, "", rows.data(), rows.size(), {}};
}

class LevelEngine : public LevelBase {
 public:
  LevelEngine();
  ~LevelEngine() override;

  // ======== links ========
  // The shell reads and writes the fields of LevelBase: pausevar, pcount, id,
  // timeCount, min, sec, the sound flags, objCommon, sharedobj ({data: the
  // LevelSaveRecord, clear: clean}) and the play screen's clips.
  platform::Handle<platform::Clip> gameMc;  // the play clip placed by the art

  LevelHost* host() const;
  // The shell through the host's parentContainer; nullptr when run alone.
  GameShell* shell() const;

  // ======== state and save record ========
  virtual void init();
  virtual void addHandler();
  std::shared_ptr<platform::Tracked> getClass(const std::string& name);
  std::shared_ptr<platform::Clip> getClip(const std::string& name);
  virtual void resets();
  virtual void fcall();
  virtual void sharedfun();
  virtual void clean();
  virtual void saveCloud();

  // The live record (`data` of `sharedobj`); undefined before it is bound.
  platform::Value data() const { return sharedobj.get("data"); }
  // A game is in progress: the record has a `saved` value.
  bool gameSaved() const { return data().get("saved").present(); }
  // Writes a key into the live record (nothing before it is bound).
  void store(const std::string& key, const platform::Value& v);
  // State fields by name: the field and the record key of that name at once.
  int32_t var(const std::string& name) const { return vars.getInt(name); }
  bool flag(const std::string& name) const { return vars.getBoolean(name); }
  void setVar(const std::string& name, const platform::Value& v);
  // The scene script convention: the scene becomes the resume scene; a
  // close-up also names where its back button leads.
  void enterScene();
  void enterZoom(const std::string& back = "main1");
  // A close-up's entry with its sound: the scene recorded, its back label.
  void enterCloseup(const std::string& back);
  // A state clip's script done: input back on, the clip stopped.
  void rest(platform::Clip* clip);
  // The scene scripts' look-ups in the play clip: the scene showing, a named
  // clip of it (null when the scene has none), a named object shown or hidden.
  bool inScene(const char* label) const;
  platform::Clip* sceneClip(const char* name) const;
  void showNamed(const char* name, bool visible) const;

  // Registers the script of a label of the play clip (replacing one).
  void scene(const std::string& label, std::function<void()> handler);
  // Declares a level's own saved fields beside the ones every level keeps
  // (a name the engine already keeps is left as it is).
  void declareFields(std::span<const char* const> ints, std::span<const char* const> booleans = {});
  bool hasScene(const std::string& label) const { return scenes_.count(label) != 0; }

  // ======== title page ========
  virtual void emptyHandler();
  virtual void startHandler();
  virtual void Titlemcfun1();
  virtual void Titlemcfun2();
  virtual void Titlemcfun3();
  virtual void Titlemcfun4();
  virtual void Titlemcendfun();
  virtual void stopbtnContinue();
  virtual void btnContinueclickfun(platform::Event& e);
  virtual void btnPlayclickfun(platform::Event& e);
  virtual void btnPlayclickfun1(platform::Event& e);
  void SupFun() override;
  virtual void walkCountFun();
  virtual void Earn_btnfun(platform::Event& e);
  virtual void puzzle_congssFun1();

  // ======== task panel ========
  virtual void taskappearfun();
  virtual void tasknewfun(platform::Event& e);
  virtual void taskclosefun(platform::Event& e);
  // The panel closed with the last task done: by default the level ends.
  virtual void lastTaskClosed();
  // The level's final task is done (by default task 3).
  virtual bool finalTaskDone() const { return var("tasvar3") >= 1; }
  // The level's own steps when the task panel's close is pressed, after the
  // engine's; and when the panel is hidden, 300 ms later.
  virtual void taskPanelClosed() {}
  virtual void taskPanelHidden() {}
  virtual void mtasktickfun1();
  virtual void mtasktickfun2();
  virtual void ntasktickfun1();
  virtual void ntasktickfun2();
  virtual void otasktickfun1();
  virtual void otasktickfun2();
  virtual void Atasktickfun1();
  virtual void Atasktickfun2();
  virtual void Btasktickfun1();
  virtual void Btasktickfun2();
  virtual void Ctasktickfun1();
  virtual void Ctasktickfun2();
  // The state clip's frame for the current task states (1, 2 or 3).
  virtual int taskStateFrame() const;
  // Shows and starts the level-complete animation.
  void armLevelComplete();
  // While the level's ending runs (the level-complete animation, the
  // completion screen, a level's own closing scene) the HUD takes no presses.
  void holdHudForEnding();
  // A game continued in this state restarts its ending at the start of play;
  // by default once all three tasks are done.
  virtual bool endingDue() const;

  // ======== clock, pause, progress and navigation ========
  virtual void startgame();
  virtual void interaction();
  void timerfun() override;
  virtual void pauseGame(platform::Event& e);
  virtual void repausefun(platform::Event& e);
  void zoomFun(platform::Event& e) override;
  // The presses below the play clip that zoomFun acts on, by what was pressed
  // (the desktop cursor shows a hand over them).
  virtual bool zoomAnswers(const platform::DisplayObject& target) const;
  virtual void inerwindowfun();
  virtual void NProgresscheck();
  virtual void NProgresscheck1();
  // The level's final condition: the progress bar shows its last frame.
  virtual bool progressFinal() const;
  // Items used up in an item view, removed when the view closes.
  virtual void closeViewRemovals() {}

  // ======== play screen ========
  virtual void gameHandler();
  void updateCoins() override;
  virtual void updateCoinsPuzzle();
  virtual void mcHintAdd();

  // ======== puzzle panel ========
  virtual void add_skip1fun(platform::Event& e);
  virtual void add_skip2fun(platform::Event& e);
  virtual void add_skip3fun(platform::Event& e);
  virtual void yes_skip11();
  virtual void yes_skip21();
  virtual void yes_skip31();
  virtual void funskip1Puzzle_1(bool granted);
  virtual void funskip2Puzzle_1(bool granted);
  virtual void funskip3Puzzle_1(bool granted);
  // What every granted puzzle skip does: the skip's price tag hidden, `key`
  // (unless empty) set to its solved `value` and stored, the coin balance
  // clamped and shown, the panel put away, and walkbtn1 too unless the level
  // keeps it (skipKeepsPuzzleMark). Leaving the puzzle's scene, or playing it
  // solved, is the level's own follow-up.
  void puzzleSkipped(const char* key, int32_t value = 1);
  virtual void add_video1fun(platform::Event& e);
  virtual void add_video2fun(platform::Event& e);
  virtual void add_video3fun(platform::Event& e);
  virtual void yes_video11();
  virtual void yes_video21();
  virtual void yes_video31();
  virtual void funvideo1Puzzle_2(bool granted);
  virtual void funvideo2Puzzle_2(bool granted);
  virtual void funvideo3Puzzle_2(bool granted);
  void countValue();
  void countValue1();
  void countValue2();
  void countValue3();
  void countValue5();
  void countValue6();
  virtual void UR_Link1();
  virtual void UR_Link2();
  virtual void UR_Link3();
  virtual void levelskipfun(platform::Event& e);
  virtual void level_skipfun(bool granted);
  virtual void taskfun(platform::Event& e);
  virtual void identyFun(platform::Event& e);
  // Opening a puzzle, for the level's puzzle scenes: the panel takes the HUD's
  // place with the slot's skip (and video, when offered) and the level's reset
  // and hint handlers.
  void openPuzzlePanel(int slot, const std::string& back, bool video, platform::Listener reset);
  // The slot's HelpKey: level number and videoID<slot>.
  std::string helpKey(int slot) const;
  int32_t videoID(int slot) const;

  // ======== routines of the rest of the engine that the above relies on ========
  void gamesound() override;
  virtual void playsound(const std::string& name);
  virtual void playsoundk(const std::string& name);
  virtual void stopSound();
  virtual void fadeFun() {}
  virtual void onclickMenu(platform::Event& e);
  virtual void onclickMenuSET(platform::Event& e);
  // Closes the task panel and the note before a menu opens over them; true
  // when closing the task panel started the level's end instead.
  bool clearForMenu(platform::Event& e);
  virtual void BghintFun(platform::Event& e);
  virtual void GlowVisFalseFun();
  virtual void hintfuncom();
  virtual void hideHint(platform::Event& e);
  virtual void hintCountFun();
  virtual void TYROncompleteFunction();
  virtual void hideinventary();
  virtual void ScrollbarContentExampleView();
  virtual void update(double position);
  // The strip's height down to the foot of its last filled slot, the
  // distance from one slot to the next, and how many slots it scrolls.
  double filledHeight() const;
  double slotPitch() const;
  double scrollSlots() const;
  virtual void OncompleteFunctionend();
  virtual void GroupObjFun();
  void nameItems();
  virtual void GetLastBox();
  void downFun(platform::Event& e) override;
  virtual void mouseOut(platform::Event& e);
  void upFun(platform::Event& e) override;
  void upFun1(platform::Event& e) override;
  virtual void enablefalse();
  virtual void enabletrue();
  virtual void startlevel_comps();
  virtual void stoplevel_comps();
  void removel() override;

  // ======== in-level menu, settings panel and sound ========
  virtual void outMenu(platform::Event& e);
  virtual void MOncompleteFunction2();
  virtual void MOncompleteFunction3();
  virtual void outMenuClose(platform::Event& e);
  virtual void soundActions(platform::Event& e);
  virtual void soundActions1(platform::Event& e);
  // The level's own toggles of both panels show its copies of the switches.
  void showSoundToggles();
  virtual void glowsound();
  virtual void glowsound1();

  // ======== inventory bar ========
  virtual void clickFunction(int32_t Num, const std::string& namestring, int32_t Num1);
  virtual void TweenAgain(int32_t Num, const std::string& namestring);
  virtual void OncompleteFunction3(int place, int32_t currentframe, platform::Clip* mc, const std::string& namestring);
  virtual void OncompleteFunction(int place, int32_t currentframe, platform::Clip* mc, const std::string& namestring);
  virtual void OncompleteFunction1();
  virtual void OncompleteFunction2(int place, int32_t currentframe, platform::Clip* mc, const std::string& namestring);
  // The level's own steps of a landing in slot `place` (before SetFrame); by
  // default the first item of a stack kind starts its count at 1.
  virtual void landingSteps(int place, int32_t item);
  // The level's own follow-ups at the end of an add.
  virtual void addFollowUps() {}
  virtual void visiblefalse(int32_t item);
  virtual void visibletrue(int32_t item);
  virtual void rearrange();
  virtual void restore();
  virtual void SetFrame();
  virtual void Goreverse();
  int checkEmpyplace() const;
  int checkEmpyplace1() const;
  int checkGroupplace(int32_t item);
  // The name of an item in the current language.
  std::string itemName(int32_t item) const;
  // What a slot and the big view write on an item: its name, unless a level
  // tells apart two items of one name.
  virtual std::string slotName(int32_t item) const { return itemName(item); }
  // Fills the item names of the 25 languages: name(language, item) for items 1
  // to count, languages counted from 0 as the levels' tables are.
  // The item names from the package's symbol of that name: its frame k holds
  // item k's name, in every language (the package's text table), and its
  // picture, which the slots, the big view, the pick-up and the hint's hand
  // show above the name.
  void setItemNames(const std::string& symbol);
  // The picture of an item; nullptr for none.
  std::shared_ptr<const platform::Picture> itemPicture(int32_t item) const;
  // Shows the item's picture in the child "pic" of a clip that shows an item.
  void showItemPicture(platform::Clip* c, int32_t item) const;
  // 1 or 2 for an item of the first or second stack kind, else 0.
  int stackKind(int32_t item) const;

  // ======== drag and drop and item use ========
  virtual void hitchecksfun(platform::Event& e);
  virtual void objectHitFunction(int32_t item, const std::string& vstr, platform::Clip* target, const std::string& label,
                                 const std::string& sound, int32_t value);
  virtual void Movieclip_Hit_fun();
  virtual void GobjectHitFunction(int32_t item, const std::string& vstr, platform::Clip* target, const std::string& label,
                                  const std::string& sound, int32_t value);
  virtual void GMovieclip_Hit_fun();
  // A piece of a stack used on its target: the sound, and what the target
  // does; by default the sound on its own channel and the target plays on
  // from the rule's label.
  virtual void stackDropSound(int32_t item, const std::string& name) { (void)item; playsound(name); }
  virtual void stackPieceUsed(platform::Clip& target, const std::string& label);
  // An item used on its target: what the target does; by default it plays on
  // from the rule's label.
  virtual void targetUsed(platform::Clip& target, const std::string& label) { target.gotoAndPlay(label); }
  void invdis();
  // The dragged item's slot emptied: hidden, off its item, free, its cell unmarked.
  void emptyDraggedSlot();
  // With stackCountHidesInDrag: a stack slot shows its count again after a drag.
  void showStackCount(platform::Clip* s);
  // The level's item-use rules for the current scene, tried when a dragged item
  // is let go; by default the rows of useRules.
  virtual void itemUseRules();

  // ======== refused drops ========
  // A drop on the scene that did nothing (no field changed, no sound, no
  // caption, no scene change, input still on, the play clip's things as they
  // were): the item flies back to its slot and the place under the drop point
  // is marked (markRefused), with the look-closer caption where lookCloser
  // names it. A level's own answer that none of those shows calls dropAnswered.
  //
  // Where a thing of a room has a close-up that takes an item: in `scene`, a
  // drop on the play clip's child `hotspot` (or anything inside it) of one of
  // `items` (none: any item) says to look closer.
  struct LookCloser {
    std::string scene{}, hotspot{};
    std::vector<int32_t> items{};
  };
  std::vector<LookCloser> lookCloser;
  // The engine's one mark of a refusal: the place (nullptr: the whole scene)
  // flashes red and the sound "feedbackNo" plays. Levels call it for their
  // own refusals (a thing that is not ready yet).
  void markRefused(platform::DisplayObject* place);
  // The caption "Look closer: tap it first" for a moment, near the pointer
  // but over no text of the room nor the place it names. It goes, with the
  // red flash, when the scene changes (endSceneMarks).
  void sayLookCloser(const platform::DisplayObject* place = nullptr);
  void endSceneMarks();
  // The release being handled has answered in a way the engine cannot see.
  void dropAnswered() { ++answers_; }
  // A press lost while the scene takes none (an item on its way to the bar,
  // a door opening) shows a short "busy" mark where it landed.
  void lostPressFun(platform::Event& e);

  // ======== interaction routines and code lock ========
  virtual void object_takenfun(platform::Clip* mc, int32_t item, const std::string& vstr, int32_t value);
  virtual void object_takenfun2(platform::Clip* mc, int32_t item, const std::string& vstr, int32_t value);
  virtual void object_takenfun3(platform::Clip* mc, int32_t item, const std::string& vstr, int32_t value);
  virtual void object_takenfun4(platform::Clip* mc, int32_t item, const std::string& vstr, int32_t value);
  virtual void object_takenfun5(platform::Clip* mc, int32_t item, const std::string& vstr, int32_t value);
  // A pick-up in its view: hidden once the field `vstr` has reached `takenAt`,
  // else armed for take routine `routine` (1 to 5) with the field's value.
  void offerPickup(platform::Clip* mc, int routine, int32_t item, const std::string& vstr, int32_t takenAt = 1);
  virtual void object_takenfunfalse(platform::Event& e);
  virtual void object_takenfunfalse22(platform::Event& e);
  virtual void object_takenfunfalse33(platform::Event& e);
  virtual void object_takenfunfalse44(platform::Event& e);
  virtual void object_takenfunfalse55(platform::Event& e);
  virtual void Click_Movefun(platform::Clip* target, const std::string& vstr, const std::string& label,
                             const std::string& sound, int32_t value);
  virtual void Movieclip_clk_fun(platform::Event& e);
  // The sound of a click-to-animate press and of an accepted drop; by
  // default on the stoppable channel.
  virtual void clickSound(const std::string& name) { playsoundk(name); }
  virtual void dropSound(int32_t item, const std::string& name) { (void)item; playsoundk(name); }
  virtual void openLock(platform::Clip* lock, double dials, const std::string& vstr, const platform::Value& answers,
                        const std::string& clue, const std::string& label, const std::string& buttonPrefix,
                        const std::string& sound, platform::Clip* part, int32_t value, const std::string& storedLabel,
                        const std::string& dialPrefix);
  virtual void clk_fun(platform::Event& e);
  virtual void checkfun_open();

  // ======== hint engine ========
  virtual void HintCountFun1();
  virtual void conditionCheck() {}
  // The level's go-to conditions in a room, in its order: true when one of
  // them chose a hint (or a free pointer) and the decision ends.
  virtual bool goToHints() { return false; }
  // The level's rules after a room's hotspot scan found nothing, in its
  // order: true when one of them chose a hint.
  virtual bool afterScanHints() { return false; }
  // The room hint on the first hot spot of entries from..to still shown and
  // not marked done (paid once, or free with freeHotspotGlows); false when none.
  bool hotspotHint(int from, int to);
  virtual void ShowHintCheckzoom();
  virtual void funHintCallBackFunction(bool granted);
  virtual void showHint();
  virtual void BGHintGlow();
  virtual void DownVisible();
  virtual void DummyHandVis();
  virtual void InventoryDisplay();
  virtual void InvenHintVis();
  virtual void GlowInventory();
  // While the hand glides the hint button is off; a level may lock its input instead.
  virtual void glideStarts();
  virtual void glideEnds();
  // Arms or disarms the HUD hint button (a press, or a click with hintButtonClicks).
  void armHudHint(bool on);

  // ======== level completion ========
  virtual void congHandler();
  virtual void playagnfn(platform::Event& e);
  // Stars (5, 4, 3 or 0) and score of a finish after t seconds against the par.
  static std::pair<int, double> finishOf(double t, double par);

  // Level fields by name, for checks: the state fields and the engine's own.
  std::optional<platform::Value> field(const std::string& name) const override;
  // The saved fields whose value a restore from the record would not give
  // back (a plain vars.set where setVar was meant), but for those where
  // neither the field nor its record key changed since the game began or was
  // restored.
  std::vector<std::string> unsavedFields() const override;

  // ======== fields ========
  // State fields that routines address by name: the progress counters, the
  // task states, the stack counters and the level state.
  platform::FieldSet vars;

  // scene navigation
  std::string currentlabel = "main1", backFrame, lastFrame, lastobj;
  // inventory
  static constexpr int32_t LastFNo = 31;
  static constexpr int32_t TGobj10 = 10;
  platform::Value invFrameHint = platform::Value::array();
  std::array<bool, 35> placed{};  // placed[k]: slot k holds an item
  int32_t clickBoxFNo = 0;
  platform::Handle<platform::Clip> globalMc;
  platform::Value posXarray = platform::Value::array({""}), posYarray = platform::Value::array({""});
  // hints
  int32_t HID = 0, GetFinNo = 0;
  platform::Value arrShownHint = platform::Value::array(), seeHintArr = platform::Value::array(),
                  seeHintArr3 = platform::Value::array(), main1Arr = platform::Value::array({""}),
                  main2Arr = platform::Value::array({""});
  bool reomvFin = false, reomvFin1 = false, GolwDISINV = false;
  // puzzle panel
  int32_t videoID1 = 0, videoID2 = 0, videoID3 = 0;
  platform::Handle<platform::Clip> videobtn1, videobtn2;
  // sound
  double volumse = 1;
  bool sounBg = false;
  std::shared_ptr<platform::SoundChannel> mySoundChanel, mySoundChanel1, mySoundChanelk;
  double mySoundTransform = 0.2, mySoundTransform1 = 1, mySoundTransformk = 1;
  // Library sounds and the level's own share the stoppable channel (level data).
  bool oneEffectsChannel = false;

  // inventory bar (working fields and the stack counters' items)
  int32_t CCnum = 0, obj1 = 0, num1 = 0, num2 = 0;
  bool EnterTween = false;
  platform::Handle<platform::Clip> mcObj;
  std::shared_ptr<platform::Clip> _tween12;  // the pick-up clip, kept while it is off the play clip
  // drag and drop
  bool clicked = false;
  std::string num, lastobj1, numk;
  int32_t CFrameL = 0;
  platform::Handle<platform::Clip> hmc;
  int32_t HPlace = 0, HClk_value = 0, GHPlace = 0, GHClk_value = 0;
  platform::Handle<platform::Clip> HClk_Mcl, GHClk_Mcl;
  std::string HClk_curLabel, HSoundstr, HClk_vstr, GHClk_curLabel, GHSoundstr, GHClk_vstr;
  // take routines 1 to 5
  platform::Handle<platform::Clip> Object_Mc, Object_Mc22, Object_Mc33, Object_Mc44, Object_Mc55;
  int32_t Object_curfrm = 0, Object_curfrm22 = 0, Object_curfrm33 = 0, Object_curfrm44 = 0, Object_curfrm55 = 0;
  int32_t Object_curfrm1 = 0, Object_curfrm122 = 0, Object_curfrm133 = 0, Object_curfrm144 = 0, Object_curfrm155 = 0;
  std::string Object_vstr, Object_vstr22, Object_vstr33, Object_vstr44, Object_vstr55;
  // click to animate
  platform::Handle<platform::Clip> Clk_Mcl;
  std::string Clk_vstr, Clk_curLabel, Soundstr;
  int32_t Clk_value = 0;
  // code lock
  platform::Handle<platform::Clip> Mc, Llockname;
  int Nnum = 0;
  std::string vstr, cluestr, curLabel, Curname, MCurname, Soundname, McurLabel;
  int32_t vstr1 = 0;
  platform::Value ansarr = platform::Value::array();
  platform::GlowFilter glow{.color = 0xFFFF00, .alpha = 1, .blurX = 10, .blurY = 10};
  // hints
  int32_t ComeId = 0, zoomID = 0, invDisNo = 0, DummyNo = 0, HitHHno = 0, FHitHHno = 0, kMLL = 0;
  std::string backGoLabel;
  bool HEnterCom = false, GetFin = false;
  platform::Value jArr = platform::Value::array({"", 0, 0, 0, 0});
  double IMX = 0, IMY = 0;
  // completion
  double OverAllTime = 600;

  // clips of the title page
  std::shared_ptr<platform::Clip> titilepage, MSharepopup, btnPlay, btnContinue;
  // clips of the play screen (made by the build, or taken from the play clip)
  // (mcGamePlayUI, settingMc and pauseMc are LevelBase's)
  std::shared_ptr<platform::Clip> tweenbox, textbox, GlowObjMc, invUI_mc, Hand_mc1, hintGlow, hintGlow2, puzzle_design,
      level_comps, gamezoom, gamezoom1, hintpanel, puzzle_congss;
  // the mark where an item hint's hand lands; it stays after the glide
  std::shared_ptr<platform::Clip> handTarget;
  platform::Handle<platform::Clip> _tween, _mcScrollbar, mbase, DownHintpath_mc, InvenHintpath_mc, ZoomHintpath_mc,
      Hintnot_mc, BGHintpath_mc, FreeZoomHintpath_mc, Invbox, mcContent;
  std::shared_ptr<platform::ScrollBar> mcScrollbar;

  // ======== level data (set by the level's constructor) ========
  double progressStep = 1;            // points of one progress step
  double progressStepLate = 0;        // points of a step once procount has reached progressLateFrom (0: none)
  int32_t progressLateFrom = 0;
  bool clockStopsWithMenu = false;    // the clock stands still while the menu panel shows
  bool glowClearCutsSound = false;    // clearing the hint displays stops the stoppable channel
  bool glowClearHidesCaption = true;  // clearing the hint displays hides the caption
  bool backCutsSound = false;         // the back button stops the stoppable channel
  bool titleSilent = false;           // the title page's buttons make no sound
  double nameRiseTime = 400;          // a picked-up item's name rises over this time
  double nameHoldTime = 1100;         // then stays this long before the item flies to its slot
  bool clickTargetsAtOnce = false;    // several click-to-animate targets may be armed at once
  int32_t putBackCellFrame = 2;       // the cell frame of an item put back by visibletrue
  std::string progressFinalField;     // the bar is full once this field is 1 or more ("" for none)
  std::string musicName;              // the music class; "" for MsoundBg<N>
  std::string subViewScene = "zoom20", subViewClip = "mc20";  // the close-up with sub-views
  int32_t taskTextFrame = 5;          // the text container's frame of the task text
  // The task panel's rows 1 to 3: the linkage name of each row's text clip
  // ("" for none), and whether the row shows (a task the level never sets is left out).
  std::array<std::string, 4> taskTexts{};
  std::array<bool, 4> taskRowsShown = {false, true, true, true};
  std::map<std::string, int> instructionFrames;  // puzzle scene -> text container frame
  std::string identySound = "Marrowsnd";  // the sound of the instructions button ("" for none)
  bool endingOnFinalTask = false;     // a continued game restarts its ending once the final task is done
  double taskPanelHideDelay = 300;    // from the task panel's close to its hiding
  bool taskButtonClicks = true;       // the HUD task button plays the click
  std::string taskCloseSound = "Marrowsnd";  // the task panel's close ("" for none)
  int32_t tickPlayFrame = 2;          // a newly done task's tick animates from this frame
  double levelEndDelay = 1500;        // from the last frame of the level-complete animation to "cong"
  // item names per language: strInventoryObject[str3][id] ("" at index 0)
  std::array<platform::Value, 26> strInventoryObject;
  // item pictures: itemPictures[id - 1]
  std::vector<std::shared_ptr<const platform::Picture>> itemPictures;
  std::array<int32_t, 3> stackItems{};  // the item ids of the first and second stack kinds (0: none)
  std::map<int32_t, std::string> closeupItems;  // item id -> label of its inner view
  // An item-use rule: in `scene`, `item` released over the play clip's child
  // `target` standing at `label` uses it; the use is recorded in `vstr`.
  struct UseRule {
    std::string scene{};
    int32_t item = 0;
    std::string vstr{}, target{}, label{}, sound{};
    bool stack = false;
  };
  std::vector<UseRule> useRules;
  std::vector<std::string> hintRooms = {"main1", "main2", "main3", "main4"};  // scenes of the hotspot scan
  int hotspotCount = 0;               // hotspot indexes 1..hotspotCount of the scan
  bool backPointerWhenNoHint = true;  // the scan found nothing: the back pointer
  std::map<std::pair<std::string, int32_t>, int> handPaths;  // (scene, item) -> frame of InvenHintpath_mc
  std::map<std::string, int> hintTextFrames;                 // scene -> text container frame of an instruction hint
  bool hintDisplayClicks = true;      // a hint display plays the click sound
  double glideTime = 900;             // the hand's glide
  bool glideLocksInput = false;       // the play clip takes no press while the hand glides
  bool freeHotspotGlows = false;      // the room's hotspot glows cost nothing
  bool sceneMoveClicks = true;        // a move to a scene clicks
  bool roomMoveClicks = true;         // ... also a move to a room
  bool scrollArrowClicks = true;      // the strip's scroll arrows click
  std::string closeSound = "Mclosebtn";  // the back button of a close-up and the close of an inner view ("" for none)
  bool dialsSkipLastFrame = false;    // a lock dial of F frames cycles 1..F-1
  double lockOpenDelay = 500;         // from a lock's right combination to its open run
  std::array<bool, 4> skipSteps{};    // a granted skip of slot k counts one progress step
  bool skipKeepsPuzzleMark = false;   // a granted puzzle skip leaves the HUD's walkbtn1 as it is
  // The sound of a take by routine k (1 to 5).
  std::array<std::string, 6> pickupSounds = {"", "Minventory", "Mitemcollect", "Mitemcollect", "Mitemcollect",
                                             "Mitemcollect"};
  double captionTime = 4000;
  bool captionRestarts = true;
  bool hintButtonClicks = false;      // the HUD hint button answers a click, not a press
  bool useTestsWholeSlot = false;     // an item use touches the whole dragged slot, not its mark mj
  bool bigViewKeeps = false;          // the big view keeps the item last pressed after a use or an add
  bool stackUseSteps = true;          // an accepted stack drop counts a progress step
  bool itemUseSteps = true;           // an accepted single-item drop counts a progress step
  bool leaveStageSnapsBack = false;   // the pointer leaving the stage mid-drag sends the item home
  bool hintClickKeepsPause = false;   // a hint click with the menu open leaves the pause alone
  bool stackCountHidesInDrag = false; // a dragged stack slot hides its count until the drag ends
  bool pcountFromProgress = false;    // the level card's progress follows the progress bar
  bool progressAtLanding = false;     // a pick-up's progress step counts when the item lands, not at the press
  bool menuSkipsLevel = true;         // the menu panel sells a skip of the whole level
  bool stackPathNamed = true;         // a piece joining its stack shows its name over the slot

  // ======== shell access (defaults when run alone) ========
  std::string shellLanguage() const;
  int32_t levelNumber() const;
  double coins() const;
  void setCoins(double v);
  bool shellMusic() const;
  bool shellEffects() const;
  // The HelpKey is on the shell's list of that name.
  bool owned(const char* list, const std::string& key) const;

 protected:
  // The level's own state fields are declared with vars.declareInt/declareBoolean
  // in its constructor; resets and sharedfun walk them.

  // A callback for the shell that does nothing once this level is gone.
  std::function<void(bool)> answer(void (LevelEngine::*method)(bool));
  // A one-shot delay that does nothing once this level is gone.
  platform::TimerId after(double ms, std::function<void()> fn);
  // Mouse-down listener of this level on a child clip.
  template <typename T>
  void onPress(platform::DisplayObject& target, void (T::*method)(platform::Event&)) {
    target.addEventListener(platform::ev::mouseDown, static_cast<T*>(this), method);
  }
  template <typename T>
  void offPress(platform::DisplayObject& target, void (T::*method)(platform::Event&)) {
    target.removeEventListener(platform::ev::mouseDown, static_cast<T*>(this), method);
  }
  // A script of this level run when the clip reaches its label.
  template <typename T>
  void onLabel(platform::Clip& clip, const char* label, void (T::*script)()) {
    clip.addFrameScript(label, [self = static_cast<T*>(this), script] { (self->*script)(); });
  }
  // The play clip (raises when the art has none).
  platform::Clip& game() const;
  platform::Clip& hud() const { return *mcGamePlayUI.get(); }
  // The inventory slot k of the strip, or nullptr.
  platform::Clip* slot(int k) const;
  // The play screen of a room or a plain view: the HUD, the inventory strip
  // and its scroll bar shown, the puzzle panel hidden.
  void showPlayBar();
  // Sends a localized text clip to the frame of the current language.
  void showLanguage(platform::Clip& text) const;
  // The same for the named text clips of `clip` (those it has).
  void languageOf(platform::Clip* clip, std::initializer_list<const char*> names) const;
  // Shows frame F of the caption clip `Mtxt` (its text `txt` at the language
  // frame) and hides it captionTime ms later; with captionRestarts a new
  // caption restarts the one timer, else every caption keeps its own delay.
  void showCaption(int frame);
  // The same, hidden `ms` ms later.
  void showCaption(int frame, double ms);
  // The shapes of a hint the level's rules choose: a go-there hint to the
  // room's hotspot `index`, an item hint, an instruction text, a free
  // pointer; each marks the decision as made.
  void hintGoTo(int32_t index, const std::string& room = "main1");
  // An item hint is paid under the id 100 + item unless the level gives its own.
  void hintItem(int32_t item, int32_t id = 0);
  void hintInstruction(int32_t id);
  void hintFreePointer(int32_t n);
  // Gives the hint of the first row whose scene is on screen and whose
  // condition holds; false when no row gave one.
  bool pickHint(std::span<const HintRow> rows);
  void giveHint(const Hint& hint);
  // Leaving an item's close-up for a hint shows the examined item's slot again.
  void showExaminedSlot();

 private:
  void dispatch(const std::string& label);
  platform::Clip* taskRow(int k) const;
  void taskRowTexts();
  void rowScript1(int k);
  void rowScript2(int k);
  void tickScript1(int k);
  void tickScript2(int k);
  void bindSkip(int slot);
  void skipPay(int slot);
  void videoPay(int slot);
  void skipResult(int slot, bool granted);
  void openVideoPage(int slot);

  // What a release could change, to tell a refused drop.
  struct DropWatch {
    struct Child {
      const platform::DisplayObject* object;
      bool visible;
      int frame;
    };
    uint64_t answers = 0;
    std::string label;
    bool inputOn = true;
    std::vector<Child> children;
  };
  DropWatch watchDrop() const;
  bool dropDidSomething(const DropWatch& before) const;
  // Marks a refused drop of the slot, back home now, let go at `letGo` (stage
  // space); nothing when it was let go in the bar (a press, not a drop).
  void answerRefusedDrop(platform::Clip& slot, platform::Point letGo);
  // A copy of the item flies from where it was let go to its slot, which
  // shows it once it lands; a press on the slot meanwhile lands it at once.
  void flyHome(platform::Clip& slot, platform::Point letGo);
  void endFlightHome();
  platform::Handle<platform::Clip> flyingSlot_;
  bool looksCloser(const platform::DisplayObject& place, int32_t item) const;
  uint64_t answers_ = 0;
  std::map<std::string, std::function<void()>> scenes_;
  platform::TimerId captionTimer_ = 0;
  // Every field that a restore reads back from the record: its name, its value
  // now and the value a restore from `record` would give it.
  struct SavedField {
    std::string name;
    platform::Value now, restored;
  };
  std::vector<SavedField> savedFields(const platform::Value& record) const;
  // Those fields and their record keys as the game began or was restored
  // (empty before either), as JSON text in the order of savedFields.
  void markGameStart();
  std::vector<std::pair<std::string, std::string>> gameStart_;
 public:
  // The arguments a take routine or a click-to-animate target was armed with,
  // by the clip armed: each press acts with its own clip's arguments.
  struct Armed {
    platform::Handle<platform::Clip> clip;
    int32_t item = 0, value = 0;
    std::string vstr, label, sound;
  };
 private:
  std::array<std::vector<Armed>, 6> takeArms_;
  std::vector<Armed> clickArms_;
  void arm(std::vector<Armed>& arms, Armed a);
  std::optional<Armed> armedFor(std::vector<Armed>& arms, platform::DisplayObject* target);
};

// Registers the engine's clip classes and art into a level package. A level
// package's registration calls it before its own art is registered.
void registerLevelEngine(platform::ClassSpace& classes, const std::string& package);

// Decimal text with a leading "0" when it has one character.
std::string twoDigits(int64_t n);

}  // namespace vortalis
