/*
 * Keeps one name registry for the classes, symbols and sounds of the loaded packages and builds
 * objects from it. Registration runs its name checks before it stores anything; pre-parsed symbols
 * are stored as byte views and parsed at first use. Building goes through instantiate, which
 * publishes the symbol and placement in a thread-local slot that the constructors read, and runs
 * in the owning package's context. Registering or removing bumps a shared generation counter,
 * which tells the cache used for children to start over.
 */
#include "platform/classes.hpp"

#include <functional>
#include <set>

#include "platform/construct.hpp"
#include "platform/display.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"

namespace platform {

thread_local detail::Pending* detail::pending = nullptr;

namespace {

// Makes a symbol and a placement the construction in progress for one scope.
class PendingScope {
 public:
  // Saving the previous pointer lets constructions nest: a constructor that builds another object
  // gets its own symbol back when the inner scope ends, on a throw too.
  explicit PendingScope(detail::Pending& p) : saved_(detail::pending) { detail::pending = &p; }
  ~PendingScope() { detail::pending = saved_; }

 private:
  detail::Pending* saved_;
};

// The one in the pool equal to value, else value, put into the pool: the
// symbols of a package mostly share a few lists of labels and of stops, and
// several symbols may show the same picture.
template <typename T, typename Equal = std::equal_to<T>>
std::shared_ptr<const T> shared(std::vector<std::weak_ptr<const T>>& pool, std::shared_ptr<const T> value,
                                Equal equal = {}) {
  // A null value is returned unpooled, since equal dereferences both sides. Expired entries are
  // erased first, so the locks below yield objects; weak pointers keep the pool from prolonging
  // any lifetime.
  if (!value) return value;
  std::erase_if(pool, [](const std::weak_ptr<const T>& w) { return w.expired(); });
  for (const auto& w : pool)
    if (auto p = w.lock(); equal(*p, *value)) return p;
  pool.push_back(value);
  return value;
}

// The id comes first because it settles most comparisons cheaply; the bytes are still compared, as
// two pictures could share a hash. Equal bytes under different file names stay separate pictures.
bool samePicture(const Picture& a, const Picture& b) {
  return a.id == b.id && a.file == b.file && a.bytes == b.bytes && a.raster == b.raster;
}

}  // namespace

// Symbols and sounds share one set of names while classes have their own, so a class Door and a
// symbol Door can coexist but a symbol and a sound Door cannot. A package registered twice without
// removal between also fails here.
void ClassSpace::checkFree(const std::string& name, const std::string& package, const std::string& what) const {
  const std::string* other = nullptr;
  if (what == "class") {
    if (auto it = classes_.find(name); it != classes_.end()) other = &it->second.package;
  } else if (auto it = symbols_.find(name); it != symbols_.end()) {
    other = &it->second.package;
  } else if (auto it2 = sounds_.find(name); it2 != sounds_.end()) {
    other = &it2->second.package;
  }
  if (other) throw RuntimeError(what + " " + name + " is defined by both package " + *other + " and package " + package);
}

void ClassSpace::registerClass(const std::string& className, Factory factory, const std::string& package) {
  checkFree(className, package, "class");
  ++generation_;
  classes_[className] = ClassEntry{std::move(factory), package};
}

// The returned views point into the caller's strings, which must stay unmoved while the set is in
// use.
std::set<std::string_view> ClassSpace::claimNames(const std::vector<std::string_view>& symbols,
                                                  const std::vector<SoundDef>& sounds, const std::string& file,
                                                  const std::string& package) const {
  std::set<std::string_view> mine;
  for (std::string_view name : symbols) {
    checkFree(std::string(name), package, "symbol");
    mine.insert(name);
  }
  for (const auto& d : sounds) {
    checkFree(d.name, package, "sound");
    if (!mine.insert(d.name).second) throw ArtError(file + ": sound '" + d.name + "': also a symbol");
  }
  return mine;
}

// Only symbols already registered count, so a package must be registered after those whose symbols
// its children use. A sound of another package does not satisfy the check.
void ClassSpace::checkChild(const std::string& file, const std::string& symbol, std::size_t child,
                            const std::string& ref) const {
  if (!symbols_.count(ref))
    throw ArtError(file + ": symbol '" + symbol + "': field 'children[" + std::to_string(child) +
                   "].symbol': no symbol named '" + ref + "'");
}

void ClassSpace::registerManifest(ArtManifest m, const std::string& package) {
  std::vector<std::string_view> names;
  for (const auto& s : m.symbols) names.push_back(s.name);
  std::set<std::string_view> mine = claimNames(names, m.sounds, m.file, package);
  ++generation_;
  // This loop must finish before the next one moves the symbols away: mine views their names, and
  // a bad child has to throw while the maps are still untouched.
  for (const auto& s : m.symbols)
    for (std::size_t i = 0; i < s.children.size(); ++i)
      if (!mine.count(s.children[i].symbol)) checkChild(m.file, s.name, i, s.children[i].symbol);
  for (auto& s : m.symbols) {
    s.package = package;
    // The key is copied first because an assignment evaluates its right side before its left, so
    // s.name would already be moved from when used as the key.
    std::string name = s.name;
    symbols_[name] = SymbolEntry{package, std::make_shared<const Symbol>(std::move(s)), {}, nullptr};
  }
  for (auto& d : m.sounds) sounds_[d.name] = SoundEntry{d, package};
}

void ClassSpace::registerArt(const EmbeddedFile& file, const std::string& package) {
  if (isPreparsedArt(file.text())) registerPreparsed(file, package);
  else registerManifest(parseArtManifest(file.text(), file.name), package);
}

// The same checks as registerManifest, in the same order, on the table of
// contents; the symbols themselves are read when first needed.
void ClassSpace::registerPreparsed(const EmbeddedFile& file, const std::string& package) {
  PreparsedArt art = readPreparsedIndex(file.text(), file.name);
  std::vector<std::string_view> names;
  for (const auto& s : art.symbols) names.push_back(s.name);
  claimNames(names, art.sounds, file.name, package);
  ++generation_;
  for (const auto& ref : art.outside) checkChild(file.name, art.symbols[ref.symbol].name, ref.child, ref.name);
  // The body is a view into the file's bytes, which must therefore stay in place; the null symbol
  // marks an entry not yet read. Names can be moved only now, after the child check has used them.
  for (auto& s : art.symbols) symbols_[std::move(s.name)] = SymbolEntry{package, nullptr, s.body, file.name};
  for (auto& d : art.sounds) sounds_[d.name] = SoundEntry{d, package};
}

// Parses at first use and stores the result in the entry, so a damaged symbol raises its error
// here and not at registration. The reference returned lives in the entry: copy it if the package
// may be removed meanwhile.
const std::shared_ptr<const Symbol>& ClassSpace::symbolOf(const std::string& name, const SymbolEntry& entry) const {
  if (!entry.symbol) {
    // Its texts stay in the module's bytes: the module stays open while any
    // object built from its symbols lives.
    Symbol s = readPreparsedSymbol({name, entry.body}, entry.file, TextBytes::viewed);
    s.package = entry.package;
    s.labels = shared(labelLists_, std::move(s.labels));
    s.stops = shared(stopLists_, std::move(s.stops));
    // Runs of frames with one picture search the pool once. For frames A, A, none, B, the second A
    // reuses kept, the empty frame stays null and B is looked up. last holds the pointer as read,
    // since p itself is replaced.
    std::shared_ptr<const Picture> last, kept;
    for (auto& p : s.pictures) {
      if (p != last) {
        last = p;
        kept = shared(pictures_, p, samePicture);
      }
      if (p) p = kept;
    }
    entry.symbol = std::make_shared<const Symbol>(std::move(s));
  }
  return entry.symbol;
}

// Objects still alive can hold their symbol after this, and its texts may view the module's bytes.
void ClassSpace::removePackage(const std::string& package) {
  ++generation_;
  childSymbols_.clear();  // none of its symbols is kept alive from here
  std::erase_if(classes_, [&](const auto& kv) { return kv.second.package == package; });
  std::erase_if(symbols_, [&](const auto& kv) { return kv.second.package == package; });
  std::erase_if(sounds_, [&](const auto& kv) { return kv.second.package == package; });
  contexts_.erase(package);
}

bool ClassSpace::has(const std::string& name) const {
  return symbols_.count(name) || sounds_.count(name) || classes_.count(name);
}

// May parse the symbol. The plain pointer does not own it and is good only while the entry stays
// registered.
const Symbol* ClassSpace::findSymbol(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : symbolOf(it->first, it->second).get();
}

const SoundDef* ClassSpace::findSound(const std::string& name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : &it->second.def;
}

// The set removes duplicates and sorts the names; a package that registered nothing is not listed.
std::vector<std::string> ClassSpace::packages() const {
  std::set<std::string> out;
  for (const auto& [k, v] : classes_) out.insert(v.package);
  for (const auto& [k, v] : symbols_) out.insert(v.package);
  for (const auto& [k, v] : sounds_) out.insert(v.package);
  return {out.begin(), out.end()};
}

int ClassSpace::contextOf(const std::string& package) const {
  auto it = contexts_.find(package);
  return it == contexts_.end() ? 0 : it->second;
}

// The context is that of the class's package. Opened inside instantiate's scope, it takes over
// when a symbol of one package uses a class of another.
std::shared_ptr<Tracked> ClassSpace::construct(const ClassEntry& entry) {
  int context = contextOf(entry.package);
  Runtime::ContextScope scope(rt(), context);
  std::shared_ptr<Tracked> obj = entry.factory();
  // Display objects note themselves; other classes of a package are noted here.
  if (obj && context != 0 && !dynamic_cast<DisplayObject*>(obj.get())) rt().noteContextObject(*obj, context);
  return obj;
}

std::shared_ptr<DisplayObject> ClassSpace::instantiate(const std::shared_ptr<const Symbol>& s,
                                                       const ArtChild* placement) {
  return instantiate(s, placement, contextOf(s->package));
}

std::shared_ptr<DisplayObject> ClassSpace::instantiate(const std::shared_ptr<const Symbol>& s,
                                                       const ArtChild* placement, int context) {
  // The slot must be set before any constructor runs, and p lives on this stack frame, so it is
  // valid only during construction.
  detail::Pending p{s, placement};
  PendingScope pendingScope(p);
  Runtime::ContextScope scope(rt(), context);
  std::shared_ptr<DisplayObject> obj;
  if (!s->className.empty()) {
    auto it = classes_.find(s->className);
    if (it == classes_.end())
      throw RuntimeError("symbol " + s->name + ": class " + s->className + " is not registered");
    // A factory that returns null also ends in the error below, as the cast of null is null.
    obj = std::dynamic_pointer_cast<DisplayObject>(construct(it->second));
    if (!obj) throw RuntimeError("symbol " + s->name + ": class " + s->className + " is not a display object");
  } else if (s->isText) {
    obj = std::make_shared<TextField>();
  } else {
    obj = std::make_shared<Clip>();
  }
  // Checked after construction because the constructor is what takes the symbol; a class that
  // ignores it would otherwise appear without its art.
  if (!p.symbolTaken)
    throw RuntimeError("symbol " + s->name + ": class " + s->className + " does not take the symbol's art");
  return obj;
}

// Caches symbol and context by the placement's address, which spares the name lookups when a child
// is built again. The generation check drops entries that a registration or removal could have
// made stale.
std::shared_ptr<DisplayObject> ClassSpace::instantiateChild(const ArtChild& child) {
  if (childSymbolsGeneration_ != generation_) {
    childSymbols_.clear();
    childSymbolsGeneration_ = generation_;
  }
  auto known = childSymbols_.find(&child);
  if (known == childSymbols_.end()) {
    auto it = symbols_.find(child.symbol);
    if (it == symbols_.end()) throw RuntimeError("no symbol named " + child.symbol);
    const std::shared_ptr<const Symbol>& s = symbolOf(it->first, it->second);
    known = childSymbols_.emplace(&child, ChildSymbol{s, contextOf(s->package)}).first;
  }
  // Building may come back into this function and clear the cache, so known must not be used
  // afterwards.
  ChildSymbol c = known->second;  // kept alive while it is built
  return instantiate(c.symbol, &child, c.context);
}

// Symbols come before sounds and classes, so a name that is both a symbol and a class gives the
// object with its art. Clips are started here, whereas instantiateChild returns them unstarted.
std::shared_ptr<Tracked> ClassSpace::getClass(const std::string& name) {
  std::shared_ptr<Tracked> obj;
  if (auto it = symbols_.find(name); it != symbols_.end()) {
    std::shared_ptr<const Symbol> s = symbolOf(it->first, it->second);
    auto d = instantiate(s, nullptr);
    if (auto* c = dynamic_cast<Clip*>(d.get())) c->start();
    return d;
  }
  if (auto it = sounds_.find(name); it != sounds_.end())
    return std::make_shared<Sound>(it->second.def.name, it->second.def.music);
  if (auto it = classes_.find(name); it != classes_.end()) {
    ClassEntry entry = it->second;
    // An empty pending record hides any construction in progress, so that a class made by name
    // inside another's constructor cannot take the outer symbol.
    detail::Pending bare;
    PendingScope pendingScope(bare);
    obj = construct(entry);
    if (auto* c = dynamic_cast<Clip*>(obj.get())) c->start();
    return obj;
  }
  throw RuntimeError("getClass: no class named " + name);
}

}  // namespace platform
