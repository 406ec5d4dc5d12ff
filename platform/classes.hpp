// The one class space: every loaded package's symbols, sounds and classes,
// looked up by name.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/art.hpp"
#include "platform/embedded.hpp"
#include "platform/errors.hpp"
#include "platform/lifetime.hpp"

namespace platform {

class Clip;
class DisplayObject;

class ClassSpace {
 public:
  using Factory = std::function<std::shared_ptr<Tracked>()>;

  // A C++ class that symbols bind to by class name (or that getClass makes bare).
  void registerClass(const std::string& className, Factory factory, const std::string& package);
  template <typename T>
  void registerClip(const std::string& className, const std::string& package) {
    registerClass(className, [] { return std::make_shared<T>(); }, package);
  }
  // The symbols and sounds of a manifest. A name defined twice is an error that
  // names both packages; a child naming an unknown symbol is an error too.
  void registerManifest(ArtManifest manifest, const std::string& package);
  void registerArt(const EmbeddedFile& file, const std::string& package);
  // Forgets everything the package registered.
  void removePackage(const std::string& package);

  // A new instance per call: a clip (with its art), a text field or a Sound.
  // An unknown name raises a RuntimeError.
  std::shared_ptr<Tracked> getClass(const std::string& name);
  template <typename T>
  std::shared_ptr<T> create(const std::string& name) {
    auto obj = std::dynamic_pointer_cast<T>(getClass(name));
    if (!obj) throw RuntimeError("getClass: " + name + " is not of the requested kind");
    return obj;
  }
  bool has(const std::string& name) const;
  const Symbol* findSymbol(const std::string& name) const;
  // The library sound of that name, or nullptr (no name is both a sound and a symbol).
  const SoundDef* findSound(const std::string& name) const;
  std::vector<std::string> packages() const;
  // Class code and art of the package then run in (and belong to) that context.
  void setPackageContext(const std::string& package, int context) {
    contexts_[package] = context;
    ++generation_;
  }
  // The context the package's objects are made in; 0 when none is set.
  int contextOf(const std::string& package) const;
  // Changes whenever what the class space holds changes: what was worked out
  // from it before holds while this stays the same.
  uint64_t generation() const { return generation_; }

  // Builds one art child (its children, then its class code), placed as the art
  // says; its frame 1 script has not run yet (Clip::start does that).
  std::shared_ptr<DisplayObject> instantiateChild(const ArtChild& child);

 private:
  struct ClassEntry {
    Factory factory;
    std::string package;
  };
  struct SoundEntry {
    SoundDef def;
    std::string package;
  };
  // A symbol of a loaded package. One that came pre-parsed is read from its
  // bytes (in the package's own module, kept open while it is registered) the
  // first time it is needed.
  struct SymbolEntry {
    std::string package;
    mutable std::shared_ptr<const Symbol> symbol;
    std::string_view body;
    const char* file = nullptr;
  };
  const std::shared_ptr<const Symbol>& symbolOf(const std::string& name, const SymbolEntry& entry) const;
  void registerPreparsed(const EmbeddedFile& file, const std::string& package);
  // The names a manifest defines, each checked free; a sound may not share a symbol's name.
  std::set<std::string_view> claimNames(const std::vector<std::string_view>& symbols,
                                        const std::vector<SoundDef>& sounds, const std::string& file,
                                        const std::string& package) const;
  // A child's symbol that its manifest does not define must be another package's.
  void checkChild(const std::string& file, const std::string& symbol, std::size_t child, const std::string& ref) const;
  std::shared_ptr<DisplayObject> instantiate(const std::shared_ptr<const Symbol>& s, const ArtChild* placement);
  std::shared_ptr<DisplayObject> instantiate(const std::shared_ptr<const Symbol>& s, const ArtChild* placement,
                                             int context);
  std::shared_ptr<Tracked> construct(const ClassEntry& entry);
  void checkFree(const std::string& name, const std::string& package, const std::string& what) const;

  std::map<std::string, ClassEntry> classes_;
  std::map<std::string, SymbolEntry, std::less<>> symbols_;
  std::map<std::string, SoundEntry> sounds_;
  std::map<std::string, int> contexts_;
  uint64_t generation_ = 0;
  // What each art child built so far names: its symbol and the context it is
  // made in, while the generation stays the one they were looked up in.
  struct ChildSymbol {
    std::shared_ptr<const Symbol> symbol;
    int context = 0;
  };
  std::unordered_map<const ArtChild*, ChildSymbol> childSymbols_;
  // The lists of labels and of stops of the symbols read, and their
  // pictures, each kept once.
  mutable std::vector<std::weak_ptr<const Symbol::Labels>> labelLists_;
  mutable std::vector<std::weak_ptr<const std::set<int>>> stopLists_;
  mutable std::vector<std::weak_ptr<const Picture>> pictures_;
  uint64_t childSymbolsGeneration_ = 0;
};

}  // namespace platform
