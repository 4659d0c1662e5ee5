// One generated run of the program: its arguments and its standard input,
// filed under a group (dialogue or shell) and a kind, which the digests are
// kept for.
#pragma once

#include <string>
#include <vector>

namespace tambrell::end_to_end {

struct GeneratedCase {
  std::string group;
  std::string kind;
  std::vector<std::string> arguments;
  std::string input;
  int number = 0;  // counted from 1 within its kind
};

// The cases in a fixed order: every dialogue script, then every shell
// request, each kind's cases together.
std::vector<GeneratedCase> DialogueScripts();
std::vector<GeneratedCase> ShellRequests();

}  // namespace tambrell::end_to_end
