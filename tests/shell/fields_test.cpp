// The shell's fields by name: every field of GameShell comes from the one list
// in shell/game_shell_fields.inc, and each reads through `expect shell`.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/shell/fixture.hpp"

namespace {

using shell_test::ShellTest;

// The text without comments, preprocessor lines and string literals (kept as "").
std::string code(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool lineStart = i == 0 || text[i - 1] == '\n';
    if (lineStart) {
      std::size_t j = text.find_first_not_of(" \t", i);
      if (j != std::string::npos && text[j] == '#') {
        i = text.find('\n', j);
        if (i == std::string::npos) break;
        out += '\n';
        continue;
      }
    }
    if (text.compare(i, 2, "//") == 0) {
      i = text.find('\n', i);
      if (i == std::string::npos) break;
      out += '\n';
    } else if (text.compare(i, 2, "/*") == 0) {
      i = text.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
      out += ' ';
    } else if (text[i] == '"' || text[i] == '\'') {
      char q = text[i];
      for (++i; i < text.size() && text[i] != q; ++i)
        if (text[i] == '\\') ++i;
      out += "\"\"";
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string trimmed(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t\n");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\n") - a + 1);
}

// The names of the data members that a class body declares itself (not its
// static members, functions, types or what a nested type declares).
std::vector<std::string> declaredMembers(const std::string& classBody) {
  std::string body = code(classBody);
  // Statements at the body's own level; a braced block ends a function or a
  // type, and is an initializer only after a name (`int x{1};`).
  std::vector<std::string> statements;
  std::string current;
  for (std::size_t i = 0; i < body.size(); ++i) {
    char c = body[i];
    if (c == '{') {
      int depth = 1;
      std::size_t j = i + 1;
      for (; j < body.size() && depth > 0; ++j) depth += body[j] == '{' ? 1 : body[j] == '}' ? -1 : 0;
      std::string before = trimmed(current);
      bool initializer = before.find('(') == std::string::npos && !before.starts_with("struct") &&
                         !before.starts_with("class") && !before.starts_with("enum") &&
                         !before.starts_with("union") && !before.empty();
      if (initializer) {
        current += "{}";
      } else {
        current.clear();
        std::size_t k = body.find_first_not_of(" \t\n", j);
        if (k != std::string::npos && body[k] == ';') j = k + 1;
      }
      i = j - 1;
    } else if (c == ';') {
      statements.push_back(trimmed(current));
      current.clear();
    } else if (c == ':' && (trimmed(current) == "public" || trimmed(current) == "private" ||
                            trimmed(current) == "protected")) {
      current.clear();
    } else {
      current += c;
    }
  }
  std::vector<std::string> names;
  for (const std::string& s : statements) {
    if (s.empty()) continue;
    for (const char* skip : {"static ", "using ", "friend ", "typedef ", "template", "struct ", "class ", "enum "})
      if (s.starts_with(skip)) goto next;
    {
      // A '(' before any top-level '=' or '{' makes it a function.
      std::size_t paren = s.find('('), eq = s.find_first_of("={");
      if (paren != std::string::npos && (eq == std::string::npos || paren < eq)) continue;
      // Declarators split at top-level commas; each one's name ends before its initializer.
      int depth = 0;
      std::vector<std::string> parts(1);
      for (char c : s) {
        if (c == '<' || c == '(' || c == '[' || c == '{') ++depth;
        if (c == '>' || c == ')' || c == ']' || c == '}') --depth;
        if (c == ',' && depth == 0) parts.emplace_back();
        else parts.back() += c;
      }
      for (std::string part : parts) {
        part = trimmed(part.substr(0, part.find_first_of("={")));
        std::size_t end = part.size();
        while (end > 0 && (std::isalnum(static_cast<unsigned char>(part[end - 1])) || part[end - 1] == '_')) --end;
        if (end < part.size()) names.push_back(part.substr(end));
      }
    }
  next:;
  }
  return names;
}

std::string readSource(const std::string& path) {
  std::ifstream in(std::string(VORTALIS_SOURCE_DIR) + "/" + path);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The body of `class NAME ... { ... };` in a source text.
std::string classBody(const std::string& text, const std::string& name) {
  std::size_t at = text.find("class " + name + " ");
  if (at == std::string::npos) return "";
  std::size_t open = text.find('{', at);
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    depth += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0;
    if (depth == 0) return text.substr(open + 1, i - open - 1);
  }
  return "";
}

TEST(ShellFieldList, TheScanFindsEveryKindOfDataMember) {
  const char* body = R"(
   public:
    static constexpr int kConst = 1;
    static Thing* launching;
    Thing();
    void f(int x = 0);
    void g() { int notAMember = 0; }
    std::map<int, std::string> m;  // a comment: int notAMember;
    bool a = false, b, c{true};
    std::shared_ptr<Thing> p
        , q;
    const char* text = "a; b";
    /* int notAMember; */
   private:
    struct Inner { int notAMember; };
    enum class Kind { A, B };
    Kind kind_ = Kind::A;
  )";
  EXPECT_EQ(declaredMembers(body), (std::vector<std::string>{"m", "a", "b", "c", "p", "q", "text", "kind_"}));
}

// A field added straight into the class, and not to the list, fails here. Only
// the class's private workings (named with a trailing underscore) may be
// declared there.
TEST(ShellFieldList, GameShellDeclaresNoFieldOutsideTheList) {
  std::string body = classBody(readSource("shell/game_shell.hpp"), "GameShell");
  ASSERT_NE(body, "") << "shell/game_shell.hpp has no class GameShell";
  std::vector<std::string> outside;
  std::set<std::string> privateOnes;
  for (const std::string& name : declaredMembers(body)) {
    if (name.ends_with('_')) privateOnes.insert(name);
    else outside.push_back(name);
  }
  EXPECT_TRUE(outside.empty()) << "declare these in shell/game_shell_fields.inc, so that they can be read by name: "
                               << ::testing::PrintToString(outside);
  EXPECT_TRUE(privateOnes.contains("ctx_")) << "the scan sees the class's own members";
}

TEST_F(ShellTest, FieldsOfEachKindReadByName) {
  toFirstScreen("LangBg");
  // Through the driver, with each kind of field.
  play(R"(
    expect shell leaderclick false
    expect shell logcheck false
    expect shell isLoading false
    expect shell isAutoCheck false
    expect shell isSaving false
    expect shell LoadAndSave false
    expect shell GameName "Vortalis"
    expect shell MyOS ""
    expect shell MyModel ""
    expect shell isSignInFailed true
    expect shell SessionNumber 1
    expect shell TotalHintCount 100
    expect shell nameStr "PLAYER001"
    expect shell LEVEL_REWARD_COINS 20
    expect shell VIDEO_ADDON_COINS 10
    expect shell mySoundTransform {"volume": 1}
    expect shell savedGame null
    expect shell old_f true
    expect shell monitor true
    expect shell HintfunSuccess false
    expect shell currentLabel "LangBg"
  )");
  out.str("");
  EXPECT_EQ(game().run("expect shell nosuchfield 1\n"), 1);
  EXPECT_NE(out.str().find("found no such shell field"), std::string::npos) << out.str();
}

}  // namespace
