// A folder of its own for each test that runs the program, removed with
// everything in it at the end: the program's HOME and XDG_STATE_HOME point
// into it, so that no test ever reads or writes the real home folder.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tambrell::testing {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && base[0] == '/' ? base : "/tmp") + "/tambrell-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    path_ = pattern;
  }
  ~TemporaryFolder() {
    // Folders a test made read-only are opened up again first.
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, ignored);
    for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored)) {
      if (it->is_directory(ignored)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }

  // HOME is the folder itself, XDG_STATE_HOME its "state" folder (which the
  // program makes when it first keeps a line).
  std::string StateHome() const { return path_ + "/state"; }
  std::vector<std::string> Environment() const { return {"HOME=" + path_, "XDG_STATE_HOME=" + StateHome()}; }

 private:
  std::string path_;
};

// `base` (NAME=value entries) with each entry of `overrides` put in place of
// the entry of the same name, or added.
inline std::vector<std::string> WithEntries(std::vector<std::string> base, const std::vector<std::string>& overrides) {
  for (const std::string& entry : overrides) {
    const std::string name = entry.substr(0, entry.find('=') + 1);
    std::erase_if(base, [&name](const std::string& existing) { return existing.compare(0, name.size(), name) == 0; });
    base.push_back(entry);
  }
  return base;
}

}  // namespace tambrell::testing
