#include "platform/storage.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <thread>

#include "platform/json.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Kind = Value::Kind;

// Every value with its kind, so that an int 3 and a number 3 differ.
std::string typed(const Value& v) {
  switch (v.kind()) {
    case Kind::Array: {
      std::string out = "[";
      for (const Value& item : v.items()) out += typed(item) + ",";
      return out + "]";
    }
    case Kind::Object: {
      std::string out = "{";
      for (const auto& [key, item] : v.fields().entries()) out += key + ":" + typed(item) + ",";
      return out + "}";
    }
    default:
      return std::string(v.kindName()) + " " + v.describe();
  }
}

std::vector<uint8_t> bytesOf(std::initializer_list<int> xs) {
  std::vector<uint8_t> out;
  for (int x : xs) out.push_back(static_cast<uint8_t>(x));
  return out;
}

class StorageTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = testing::TempDir() + "storage_test.XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<std::string> filesIn(const fs::path& dir) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

TEST_F(StorageTest, ObjectRoundTripKeepsKindsValuesAndOrder) {
  Storage storage(dir_ / "nested" / "folder");  // created on first write
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Value object = Value::object({
      {"zeta", 7},
      {"uint", Value::uint(3000000000u)},
      {"uintMax", Value::uint(UINT32_MAX)},
      {"negative", -12},
      {"intMin", INT32_MIN},
      {"fraction", 2.5},
      {"integral", 3.0},
      {"beyondUint", 4294967296.0},
      {"negZero", -0.0},
      {"nan", nan},
      {"inf", -INFINITY},
      {"flag", true},
      {"off", false},
      {"text", "Grüße, 鍵 🗝"},
      {"empty", ""},
      {"nothing", Value::null()},
      {"gone", Value()},
      {"fn", Value(Function([](const std::vector<Value>&) { return Value(); }))},
      {"list", Value::array({1, Value::array({2.5, "x", Value()}), Value::object({{"b", 1}, {"a", 2}}),
                             Value::array()})},
      {"alpha", Value::object()},
  });
  ASSERT_TRUE(storage.writeObject("save", object));
  auto back = storage.readObject("save");
  ASSERT_TRUE(back);
  EXPECT_EQ(typed(*back),
            "{zeta:int 7,uint:uint 3000000000,uintMax:uint 4294967295,negative:int -12,intMin:int -2147483648,"
            "fraction:number 2.5,integral:number 3,beyondUint:number 4294967296,negZero:number 0,nan:number NaN,"
            "inf:number -Infinity,flag:boolean true,off:boolean false,text:text \"Grüße, 鍵 🗝\",empty:text \"\","
            "nothing:null null,list:[int 1,[number 2.5,text \"x\",null null,],{b:int 1,a:int 2,},[],],alpha:{},}");
  EXPECT_TRUE(std::signbit(back->get("negZero").asNumber()));

  // Writing again replaces the whole object.
  ASSERT_TRUE(storage.writeObject("save", Value::object({{"only", 1}})));
  EXPECT_EQ(typed(*storage.readObject("save")), "{only:int 1,}");
}

TEST(JsonTest, IntegersTakeTheNarrowestKind) {
  struct Case {
    Json json;
    const char* expected;
  };
  const Case cases[] = {
      {Json(int64_t{5}), "int 5"},
      {Json(uint64_t{5}), "int 5"},
      {Json(int64_t{INT32_MAX}), "int 2147483647"},
      {Json(uint64_t{INT32_MAX} + 1), "uint 2147483648"},
      {Json(int64_t{INT32_MAX} + 1), "uint 2147483648"},
      {Json(int64_t{UINT32_MAX}), "uint 4294967295"},
      {Json(uint64_t{UINT32_MAX} + 1), "number 4294967296"},
      {Json(int64_t{INT32_MIN}), "int -2147483648"},
      {Json(int64_t{INT32_MIN} - 1), "number -2147483649"},
      {Json(3.0), "number 3"},
      {Json(-0.5), "number -0.5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(typed(fromJson(c.json)), c.expected) << c.json.dump();
    // CBOR writes non-negative integers as unsigned; the kind must not depend on that.
    EXPECT_EQ(typed(*parseCbor(Json::to_cbor(c.json))), c.expected) << c.json.dump();
  }
  // A uint that fits int32 reads back as an int of the same value.
  EXPECT_EQ(typed(*parseCbor(toCbor(Value::uint(5)))), "int 5");
}

// The CBOR writer works from Values directly; its bytes must be those the JSON
// library writes for the same tree, so that files keep their exact form.
TEST(JsonTest, CborBytesAreThoseOfTheJsonLibrary) {
  Value fn = Value(Function([](const std::vector<Value>&) { return Value(); }));
  std::vector<Value> cases = {
      0, 23, 24, 255, 256, 65535, 65536, INT32_MAX, -1, -24, -25, -256, -257, -65536, -65537, INT32_MIN,
      Value::uint(0), Value::uint(24), Value::uint(3000000000u), Value::uint(UINT32_MAX),
      0.0, -0.0, 0.5, 0.1, 1e39, -1e39, 3.4028234663852886e38, 4294967296.0, 1e300, 5e-324,
      std::numeric_limits<double>::quiet_NaN(), INFINITY, -INFINITY,
      true, false, Value::null(), Value(), fn,
      "", std::string(23, 'a'), std::string(24, 'b'), std::string(255, 'c'), std::string(256, 'd'),
      std::string(65536, 'e'), "Grüße, 鍵 🗝", std::string("bad \xff"),
      Value::array(), Value::array({1, Value(), fn, Value::null(), "x"}),
      Value::object({{"gone", Value()}, {"fn", fn}, {"kept", 1}}),
  };
  Value many = Value::array();
  Value wide = Value::object();
  for (int i = 0; i < 300; ++i) {
    many.push(i * 1000);
    wide.set("k" + std::to_string(i), Value::array({i, 0.25 * i, "t"}));
  }
  cases.push_back(many);
  cases.push_back(wide);
  cases.push_back(Value::object({{"nested", Value::object({{"deeper", Value::array({wide})}})}}));
  for (const Value& v : cases) EXPECT_EQ(toCbor(v), Json::to_cbor(toJson(v))) << v.describe().substr(0, 80);
}

TEST(JsonTest, TextConversion) {
  Value fn = Value(Function([](const std::vector<Value>&) { return Value(); }));
  Value v = Value::object({{"z", Value::array({1, Value(), fn, std::numeric_limits<double>::quiet_NaN()})},
                           {"skipped", Value()},
                           {"method", fn},
                           {"a", Value::uint(4000000000u)},
                           {"t", "é\"\n"}});
  EXPECT_EQ(toJsonText(v), R"({"z":[1,null,null,null],"a":4000000000,"t":"é\"\n"})");
  EXPECT_EQ(toJsonText(Value()), "null");
  EXPECT_EQ(toJsonText(std::string("bad \xff")), "\"bad \xEF\xBF\xBD\"");  // replaced, not thrown

  auto parsed = parseJsonText(R"( {"z": [1, 2.0, -3, 3000000000, 1e2, true, null, "x"], "a": {}} )");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(typed(*parsed),
            "{z:[int 1,number 2,int -3,uint 3000000000,number 100,boolean true,null null,text \"x\",],a:{},}");
  EXPECT_EQ(typed(*parseJsonText("7")), "int 7");

  for (const char* bad : {"", "  ", "{", "[1,]", "{\"a\":1} x", "nul", "{'a':1}", "{\"a\" 1}", "NaN"})
    EXPECT_FALSE(parseJsonText(bad)) << bad;
}

TEST(JsonTest, NestingIsBounded) {
  auto nested = [](std::size_t containers) {
    Value v = Value::array();
    for (std::size_t i = 1; i < containers; ++i) v = Value::array({v});
    return v;
  };
  EXPECT_NO_THROW(toCbor(nested(kMaxJsonDepth)));
  EXPECT_TRUE(parseCbor(toCbor(nested(kMaxJsonDepth))));
  EXPECT_THROW(toJson(nested(kMaxJsonDepth + 1)), RuntimeError);

  Value loop = Value::object();
  loop.set("self", loop);
  EXPECT_THROW(toJsonText(loop), RuntimeError);
  loop.erase("self");  // let the object go

  // Input far deeper than any stack could recurse through must fail, not crash.
  std::vector<uint8_t> deep = bytesOf({0xA1, 0x61, 'a'});
  deep.insert(deep.end(), 200000, 0x81);
  deep.push_back(0x00);
  EXPECT_FALSE(parseCbor(deep));
  EXPECT_FALSE(parseJsonText(std::string(200000, '[') + std::string(200000, ']')));
  EXPECT_THROW(fromJson(Json::parse(std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']'))),
               RuntimeError);
}

TEST_F(StorageTest, UnreadableFilesFail) {
  Storage storage(dir_);
  std::vector<uint8_t> whole = Json::to_cbor(Json::parse(R"({"key": "value", "n": [1, 2, 3]})"));
  std::vector<uint8_t> trailing = whole;
  trailing.push_back(0x00);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"truncated by one byte", {whole.begin(), whole.end() - 1}},
      {"truncated to its header", {whole.begin(), whole.begin() + 1}},
      {"trailing bytes", trailing},
      {"garbage", bytesOf({0xFF, 0xFE, 0x13, 0x37, 0x00})},
      {"JSON text", bytesOf({'{', '}'})},
      {"array", Json::to_cbor(Json::array({1, 2}))},
      {"number", Json::to_cbor(Json(42))},
      {"text", Json::to_cbor(Json("object"))},
      {"null", Json::to_cbor(Json())},
      {"tagged object", bytesOf({0xC1, 0xA0})},
      {"byte string member", bytesOf({0xA1, 0x61, 'b', 0x42, 0x01, 0x02})},
      {"integer key", bytesOf({0xA1, 0x01, 0x01})},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(storage.writeBytes("file", c.bytes)) << c.what;
    EXPECT_FALSE(storage.readObject("file")) << c.what;
  }
  EXPECT_FALSE(storage.readObject("missing"));
  fs::create_directory(dir_ / "folder");
  EXPECT_FALSE(storage.readObject("folder"));
  EXPECT_FALSE(storage.readBytes("folder"));
  EXPECT_FALSE(storage.exists("folder"));

  ASSERT_TRUE(storage.writeBytes("file", whole));
  EXPECT_TRUE(storage.readObject("file"));  // the fixture itself is fine
}

TEST_F(StorageTest, NamesMustStayInsideTheFolder) {
  Storage storage(dir_ / "store");
  ASSERT_TRUE(storage.writeBytes("ok", bytesOf({1})));
  std::ofstream(dir_ / "outside") << "x";
  const Value object = Value::object({{"a", 1}});
  const std::vector<uint8_t> bytes = bytesOf({1, 2});
  for (const std::string& name :
       {std::string(), std::string("."), std::string(".."), std::string("a/b"), std::string("../outside"),
        (dir_ / "outside").string(), std::string("ok/"), std::string("ok\0x", 4)}) {
    SCOPED_TRACE(testing::PrintToString(name));
    EXPECT_FALSE(storage.writeObject(name, object));
    EXPECT_FALSE(storage.writeBytes(name, bytes));
    EXPECT_FALSE(storage.readObject(name));
    EXPECT_FALSE(storage.readBytes(name));
    EXPECT_FALSE(storage.exists(name));
    EXPECT_FALSE(storage.remove(name));
  }
  EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{"outside", "store"}));
  EXPECT_EQ(filesIn(dir_ / "store"), (std::vector<std::string>{"ok"}));
  // Odd but plain names are fine.
  EXPECT_TRUE(storage.writeBytes("...", bytes));
  EXPECT_TRUE(storage.writeBytes(".hidden save", bytes));
  EXPECT_EQ(storage.readBytes("..."), bytes);
}

TEST_F(StorageTest, BytesRoundTripReplaceAndRemove) {
  Storage storage(dir_);
  std::vector<uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i);
  std::vector<uint8_t> big(300000);
  std::mt19937 rng(1);
  for (auto& b : big) b = static_cast<uint8_t>(rng());

  EXPECT_FALSE(storage.exists("blob"));
  EXPECT_FALSE(storage.readBytes("blob"));
  for (const auto& content : {all, big, std::vector<uint8_t>{}, bytesOf({9})}) {
    ASSERT_TRUE(storage.writeBytes("blob", content));
    EXPECT_EQ(storage.readBytes("blob"), content);  // an empty file reads as empty, not as a failure
  }
  EXPECT_TRUE(storage.exists("blob"));
  EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{"blob"}));  // no temporary files left

  EXPECT_TRUE(storage.remove("blob"));
  EXPECT_FALSE(storage.exists("blob"));
  EXPECT_FALSE(storage.readBytes("blob"));
  EXPECT_TRUE(storage.remove("blob"));  // already gone

  EXPECT_FALSE(storage.writeObject("notAnObject", Value::array({1})));
  EXPECT_FALSE(storage.writeObject("notAnObject", 5));
  Value loop = Value::object();
  loop.set("self", loop);
  EXPECT_FALSE(storage.writeObject("loop", loop));
  loop.erase("self");
  EXPECT_TRUE(filesIn(dir_).empty());
}

TEST_F(StorageTest, FailedAtomicWriteKeepsTheOldStateAndCleansUp) {
  const std::vector<uint8_t> bytes = bytesOf({1, 2, 3});
  EXPECT_FALSE(writeFileAtomic(dir_ / "no such folder" / "file", bytes));

  // The rename fails when the target is a non-empty folder; the temporary file must go.
  fs::create_directories(dir_ / "target" / "inside");
  EXPECT_FALSE(writeFileAtomic(dir_ / "target", bytes));
  EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{"target"}));

  ASSERT_TRUE(writeFileAtomic(dir_ / "file", bytes));
  EXPECT_EQ(Storage(dir_).readBytes("file"), bytes);

  if (::geteuid() != 0) {  // root ignores permissions
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(writeFileAtomic(dir_ / "file", bytesOf({4})));
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(Storage(dir_).readBytes("file"), bytes);
  }
}

// The real file system calls, each logged as "call file" with the file's name
// in its folder ("<temp>" for a temporary of an atomic write). The call named
// `failing` fails instead ("sync <temp>" for the temporary's flush, "sync folder"
// for the folder's); a failing close still closes.
class RecordingOps : public FileOps {
 public:
  std::vector<std::string> log;
  std::string failing;

  int createTemporary(std::string& pathTemplate) override {
    int fd = fails("create <temp>") ? -1 : FileOps::createTemporary(pathTemplate);
    if (fd >= 0) files_[fd] = nameOf(pathTemplate);
    return fd;
  }
  bool write(int fd, std::span<const uint8_t> bytes) override {
    return !fails("write " + files_[fd]) && FileOps::write(fd, bytes);
  }
  bool sync(int fd) override { return !fails("sync " + files_[fd]) && FileOps::sync(fd); }
  bool close(int fd) override {
    bool failed = fails("close " + files_[fd]);
    return FileOps::close(fd) && !failed;
  }
  bool rename(const fs::path& from, const fs::path& to) override {
    return !fails("rename " + nameOf(from) + " " + nameOf(to)) && FileOps::rename(from, to);
  }
  bool unlink(const fs::path& path) override { return !fails("unlink " + nameOf(path)) && FileOps::unlink(path); }
  bool syncFolder(const fs::path& folder) override { return !fails("sync folder") && FileOps::syncFolder(folder); }

 private:
  static std::string nameOf(const fs::path& p) {
    std::string name = p.filename().string();
    return isAtomicTemporary(name) ? "<temp>" : name;
  }
  // Logs the call; true when it is the one to fail.
  bool fails(const std::string& call) {
    log.push_back(call);
    return call == failing;
  }
  std::map<int, std::string> files_;
};

// The new content is on the disk under the temporary name before it takes the
// old one's place, and the new name is on the disk before the write counts as
// done: a power cut at any moment leaves the old file or the new one.
TEST_F(StorageTest, AnAtomicWriteFlushesTheTemporaryBeforeTheRenameAndTheFolderAfterIt) {
  RecordingOps ops;
  Storage storage(dir_, ops);
  ASSERT_TRUE(storage.writeObject("state", Value::object({{"a", 1}})));
  EXPECT_EQ(ops.log, (std::vector<std::string>{"create <temp>", "write <temp>", "sync <temp>", "close <temp>",
                                                "rename <temp> state", "sync folder"}));

  // A file that can be made again (a screenshot) is replaced as atomically, unflushed.
  ops.log.clear();
  ASSERT_TRUE(writeFileAtomic(dir_ / "picture", bytesOf({1, 2}), false, ops));
  EXPECT_EQ(ops.log, (std::vector<std::string>{"create <temp>", "write <temp>", "close <temp>", "rename <temp> picture"}));

  ops.log.clear();
  ASSERT_TRUE(storage.remove("state"));
  EXPECT_EQ(ops.log, (std::vector<std::string>{"unlink state", "sync folder"}));
}

// A step that fails stops the write: before the rename the old file stays and
// the temporary goes; after it the new file is in place, unconfirmed.
TEST_F(StorageTest, AFailedStepOfAnAtomicWriteStopsItThere) {
  const std::vector<uint8_t> old = bytesOf({1}), fresh = bytesOf({2, 2});
  struct Case {
    const char* failing;
    std::vector<std::string> calls;
    const std::vector<uint8_t>& left;
  };
  const Case cases[] = {
      {"create <temp>", {"create <temp>"}, old},
      {"write <temp>", {"create <temp>", "write <temp>", "close <temp>", "unlink <temp>"}, old},
      {"sync <temp>", {"create <temp>", "write <temp>", "sync <temp>", "close <temp>", "unlink <temp>"}, old},
      {"close <temp>", {"create <temp>", "write <temp>", "sync <temp>", "close <temp>", "unlink <temp>"}, old},
      {"rename <temp> state",
       {"create <temp>", "write <temp>", "sync <temp>", "close <temp>", "rename <temp> state", "unlink <temp>"},
       old},
      {"sync folder",
       {"create <temp>", "write <temp>", "sync <temp>", "close <temp>", "rename <temp> state", "sync folder"},
       fresh},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    ASSERT_TRUE(Storage(dir_).writeBytes("state", old));
    RecordingOps ops;
    ops.failing = c.failing;
    EXPECT_FALSE(Storage(dir_, ops).writeBytes("state", fresh));
    EXPECT_EQ(ops.log, c.calls);
    EXPECT_EQ(Storage(dir_).readBytes("state"), c.left);
    EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"state"});
  }
}

// Sets or unsets an environment variable for the lifetime of the guard.
class EnvGuard {
 public:
  EnvGuard(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~EnvGuard() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(StorageFolderTest, DefaultFolderPrecedence) {
  struct Case {
    std::optional<std::string> option;
    const char* xdg;
    const char* home;
    fs::path expected;
  };
  const Case cases[] = {
      {"/opt/data", "/xdg", "/home/u", "/opt/data"},
      {"relative/dir", "/xdg", "/home/u", "relative/dir"},
      {std::nullopt, "/xdg", "/home/u", "/xdg/vortalis"},
      {std::string(), "/xdg", "/home/u", "/xdg/vortalis"},
      {std::nullopt, nullptr, "/home/u", "/home/u/.local/share/vortalis"},
      {std::nullopt, "", "/home/u", "/home/u/.local/share/vortalis"},
      {std::nullopt, "not/absolute", "/home/u", "/home/u/.local/share/vortalis"},
  };
  for (const Case& c : cases) {
    EnvGuard xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(Storage::defaultFolder(c.option), c.expected)
        << c.option.value_or("(none)") << " " << (c.xdg ? c.xdg : "(unset)");
  }
  EnvGuard xdg("XDG_DATA_HOME", nullptr), home("HOME", nullptr);
  fs::path fallback = Storage::defaultFolder(std::nullopt);  // from the password database
  EXPECT_EQ(fallback.filename(), "vortalis");
  EXPECT_EQ(fallback.parent_path().filename(), "share");
}

// A child process rewrites one file as fast as it can, generation after
// generation, and is killed at random moments. Whatever the moment, the file
// must hold one whole generation, never an older one than before the child ran.
TEST_F(StorageTest, KilledWriterLeavesOldOrNewFileWhole) {
  auto generation = [](int32_t gen) {
    Value list = Value::array();
    for (int32_t i = 0; i < 200; ++i) list.push(gen * 1000 + i);
    return Value::object({{"generation", gen},
                          {"payload", std::string(20000, static_cast<char>('a' + gen % 26))},
                          {"list", list},
                          {"odd", gen % 2 == 1}});
  };
  unsigned seed = std::random_device()();
  if (const char* s = std::getenv("STORAGE_CRASH_SEED")) seed = static_cast<unsigned>(std::stoul(s));
  std::cout << "seed " << seed << " (set STORAGE_CRASH_SEED to repeat)\n";
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> pause(0, 3000);  // microseconds

  Storage storage(dir_);
  ASSERT_TRUE(storage.writeObject("state", generation(0)));
  int32_t current = 0;
  const int rounds = 300;
  for (int round = 0; round < rounds; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      if (::write(ready[1], "r", 1) != 1) ::_exit(1);
      for (int32_t gen = current + 1;; ++gen)
        if (!storage.writeObject("state", generation(gen))) ::_exit(1);
    }
    // Start the clock once the child runs: starting a process can take longer than the pause.
    ::close(ready[1]);
    char byte;
    EXPECT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    // Now and then wait for a write to land, reading alongside the writer, so
    // that the file does change however slow the disk is.
    bool wholeWhileWriting = true;
    int status = 0;
    pid_t reaped = 0;
    if (round % 50 == 49) {
      while ((reaped = ::waitpid(pid, &status, WNOHANG)) == 0) {
        auto seen = storage.readObject("state");
        wholeWhileWriting = seen.has_value();
        if (!seen || seen->get("generation").toInt() != current) break;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(pause(rng)));
    ::kill(pid, SIGKILL);
    if (reaped == 0) reaped = ::waitpid(pid, &status, 0);
    ASSERT_EQ(reaped, pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself: " << status;
    ASSERT_TRUE(wholeWhileWriting) << "a read during a write failed, round " << round;

    auto read = storage.readObject("state");
    ASSERT_TRUE(read) << "round " << round;
    int32_t gen = read->get("generation").toInt();
    ASSERT_GE(gen, current) << "round " << round;
    ASSERT_EQ(toJsonText(*read), toJsonText(generation(gen))) << "round " << round;
    current = gen;
  }
  std::cout << current << " generations completed in " << rounds << " rounds\n";
  EXPECT_GT(current, 0) << "the writer never finished a write";

  // Killed writers may leave temporary files; they are hidden and never read,
  // and the clean-up of the game's start takes them all and nothing else.
  for (const std::string& name : filesIn(dir_)) {
    if (name != "state") {
      EXPECT_EQ(name.rfind(".state.", 0), 0u) << name;
      EXPECT_TRUE(isAtomicTemporary(name)) << name;
    }
  }
  removeStaleTemporaries(dir_, std::chrono::seconds(0));
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"state"});
  ASSERT_TRUE(storage.writeObject("state", generation(-1)));
  EXPECT_EQ(toJsonText(*storage.readObject("state")), toJsonText(generation(-1)));
}

}  // namespace
}  // namespace platform
