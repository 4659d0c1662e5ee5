#include "app/shell_completion.hpp"

#include "app/command_line.hpp"
#include "app/word_completer.hpp"
#include "console/completer.hpp"

namespace tambrell {

std::vector<std::string> ShellCompletions(const UnitDatabase& units, std::string_view word) {
  std::vector<std::string> completions;
  if (word.starts_with('-')) {
    for (const std::string_view name : OptionNames()) {
      if (name.starts_with(word)) completions.emplace_back(name);
    }
    return completions;
  }
  // Tab completes nothing before the cursor, so neither does this.
  if (word.empty()) return completions;
  for (const std::string& candidate : LazyWordCompleter(units).Candidates(word)) {
    completions.push_back(InTypedCase(word, candidate));
  }
  return completions;
}

int PrintCompletions(std::string_view word, std::FILE* out) {
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  for (const std::string& completion : ShellCompletions(units, word)) {
    std::fwrite(completion.data(), 1, completion.size(), out);
    std::fputc('\n', out);
  }
  return 0;
}

}  // namespace tambrell
