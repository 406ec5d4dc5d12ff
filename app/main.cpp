// vortalis [--headless] [--data-dir DIR] [--set KEY=VALUE]... [--script FILE|-]
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frontend.hpp"
#include "platform/headless/driver.hpp"
#include "platform/quit.hpp"
#include "platform/storage.hpp"
#include "shell/shell_app.hpp"

namespace {

// The app every front end runs: the game.
std::unique_ptr<platform::App> makeApp() { return std::make_unique<vortalis::ShellApp>(); }

// Exit status for a bad command line, an unreadable script included; a front end that can't be had
// exits with 1 instead.
constexpr int kUsageError = 2;

const char* const kUsage =
    "usage: vortalis [--data-dir DIR] [--set KEY=VALUE]... [--script FILE|-]\n"
    "       vortalis --headless [--data-dir DIR] [--set KEY=VALUE]... --script FILE|-\n"
    "  (no --headless)  play in a window; with --script, play the script in it in real time\n"
    "  --headless       run without a window on a virtual clock, driven by the script\n"
    "  --data-dir DIR   the storage folder (default $XDG_DATA_HOME/vortalis or ~/.local/share/vortalis)\n"
    "  --set KEY=VALUE  override a setting (may be repeated)\n"
    "  --script FILE    the script to run; - reads it from standard input\n";

// An empty optional means the option was not given, which main tells apart from a given value.
// Options given twice keep the last value, and so does a repeated --set of one key.
struct CommandLine {
  bool headless = false;
  bool help = false;
  std::optional<std::string> dataDir;
  std::map<std::string, std::string> settings;
  std::optional<std::string> script;
};

int usageError(const std::string& message) {
  std::cerr << "vortalis: " << message << "\n" << kUsage;
  return kUsageError;
}

// Parses the arguments; returns an error message, or "" when they are good.
std::string parse(const std::vector<std::string_view>& args, CommandLine& cl) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view a = args[i];
    // Takes the argument after the option and moves i onto it, so the loop doesn't read it as an
    // option. It is taken even if it starts with dashes: "--script --headless" names a script
    // called "--headless".
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return std::string(args[++i]);
    };
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--data-dir") {
      auto v = value();
      if (!v || v->empty()) return "--data-dir needs a folder";
      cl.dataDir = *v;
    } else if (a == "--set") {
      auto v = value();
      // The first '=' splits the pair: "a=b=c" sets a to "b=c" and "a=" sets it to an empty text,
      // but "=b" is refused for its empty key.
      std::size_t eq = v ? v->find('=') : std::string::npos;
      if (!v || eq == 0 || eq == std::string::npos) return "--set needs KEY=VALUE";
      cl.settings[v->substr(0, eq)] = v->substr(eq + 1);
    } else if (a == "--script") {
      auto v = value();
      if (!v || v->empty()) return "--script needs a file (or - for standard input)";
      cl.script = *v;
    } else {
      return "unknown option '" + std::string(a) + "'";
    }
  }
  return "";
}

// Returns nullopt when the script can't be read; an empty script is good and gives "".
std::optional<std::string> readScript(const std::string& file) {
  std::ostringstream text;
  if (file == "-") {
    text << std::cin.rdbuf();
    if (std::cin.bad()) return std::nullopt;
    return text.str();
  }
  std::error_code ec;
  // Opening a folder as a stream can succeed on Linux, so folders are turned away first. With ec a
  // missing path doesn't throw; it goes on to fail at the open.
  if (std::filesystem::is_directory(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  text << in.rdbuf();
  // Only the input's badbit counts. An empty file sets failbit on text, which is no read error.
  if (in.bad()) return std::nullopt;
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  CommandLine cl;
  if (std::string error = parse(args, cl); !error.empty()) return usageError(error);
  // Tested before the --script rule, so "--headless --help" prints the usage and exits 0. An
  // unknown option still wins over --help.
  if (cl.help) {
    std::cout << kUsage;
    return 0;
  }
  if (cl.headless && !cl.script) return usageError("--headless needs --script FILE");
  std::optional<std::string> script;
  if (cl.script) {
    script = readScript(*cl.script);
    if (!script) return usageError("cannot read the script " + *cl.script);
  }

  // SIGTERM and SIGINT end the app as closing its window does.
  platform::catchQuitSignals();
  platform::LaunchOptions options;
  options.dataDir = platform::Storage::defaultFolder(cl.dataDir);
  options.settings = cl.settings;
  options.headless = cl.headless;
  if (!cl.headless) {
    std::string why;
    const platform::FrontEnd* sdl = platform::frontEnd(why, true);
    if (!sdl) {
      std::cerr << "vortalis: " << why << "\n";
      return 1;
    }
    return sdl->runDesktop(makeApp, options, script);
  }
  platform::Driver driver(makeApp, options, std::cout, std::cerr);
  // script holds a value here: headless without --script and a failed read have both returned
  // above.
  return driver.run(*script);
}
