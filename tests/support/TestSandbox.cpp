// Every test binary keeps away from the real user's files, however it is started. CTest starts
// each one with HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and TMPDIR inside a fresh folder and names
// that folder in FARKLE_TEST_SANDBOX. A binary started any other way (by hand, from a debugger)
// makes such a folder of its own before anything else runs, points the four there, and removes
// the folder when it ends: the settings file, the scenery folder and the private temporary folder
// the tests write are then never the player's.
//
// Linked into every test binary as an object file, so that it runs even where nothing refers to it.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Each variable and its folder in the sandbox, as the runner lays them out.
constexpr const char* kFolders[][2] = {
    {"HOME", "home"}, {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"}, {"TMPDIR", "tmp"}};

// Plain data: this runs before the constructors of other globals, std::string's included.
char ownFolder[PATH_MAX] = "";
pid_t owner = 0;

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The runner's sandbox: named, existing, and holding all four folders.
bool InRunnersSandbox() {
  const char* root = std::getenv("FARKLE_TEST_SANDBOX");
  if (!root || root[0] != '/' || !IsFolder(root)) return false;
  const std::string prefix = std::string(root) + "/";
  for (const auto& variable : kFolders) {
    const char* value = std::getenv(variable[0]);
    if (!value || std::string(value).rfind(prefix, 0) != 0) return false;
  }
  return true;
}

void RemoveOwnFolder() {
  // Only the process that made it: a test's forked child ends through here too.
  if (getpid() != owner || ownFolder[0] == '\0') return;
  std::error_code ignored;
  std::filesystem::remove_all(ownFolder, ignored);
}

__attribute__((constructor(101))) void EnterSandbox() {
  if (InRunnersSandbox()) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string base = tmp && tmp[0] == '/' && IsFolder(tmp) ? tmp : "/tmp";
  const std::string pattern = base + "/farkle-test-XXXXXX";
  if (pattern.size() >= sizeof ownFolder) std::_Exit(1);
  pattern.copy(ownFolder, pattern.size());
  if (!mkdtemp(ownFolder)) {
    std::perror("test sandbox: no folder of its own could be made");
    std::_Exit(1);
  }
  owner = getpid();
  std::atexit(RemoveOwnFolder);
  for (const auto& [name, folder] : kFolders) {
    const std::string path = std::string(ownFolder) + "/" + folder;
    mkdir(path.c_str(), 0700);
    setenv(name, path.c_str(), 1);
  }
  setenv("FARKLE_TEST_SANDBOX", ownFolder, 1);
  // Test windows stay off the screen, as they do under CTest.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

}  // namespace
