// A regression guard, not a test of what the program ought to do: it holds
// a refactoring to byte-identical output. It runs the built program on a few
// thousand generated dialogue scripts (on pipes) and shell requests, folds
// every case's standard output, standard error and exit status into one
// digest per kind of case, and compares them with the digests recorded in
// transcript_digests.txt. The expected values are the program's own output
// by design: this is the one place where that is right.
//
//   transcript_digests --check FILE    compare with the recorded digests
//   transcript_digests --record FILE   write the digests of this build
//   transcript_digests --dump FOLDER   write every case's input and output,
//                                      one file each, for diff -r
// --program PATH runs another build of the program (the one built beside
// the tool by default). --sampled runs every fifth case of each kind only,
// for the sanitizer build, whose program takes many times longer to start;
// the digests of that sample are recorded beside those of all the cases.
#include <getopt.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "case_runs.hpp"
#include "generated_case.hpp"
#include "transcript_digest.hpp"

namespace tambrell::end_to_end {
namespace {

struct Tally {
  std::size_t cases = 0;
  Digest digest;
};

std::uint64_t CaseDigest(const GeneratedCase& one, const CaseOutput& output) {
  Digest digest;
  digest.Add(one.group);
  digest.Add(one.kind);
  digest.AddNumber(one.arguments.size());
  for (const std::string& argument : one.arguments) digest.Add(argument);
  digest.Add(one.input);
  digest.Add(output.out);
  digest.Add(output.err);
  digest.Add(output.ending);
  return digest.Value();
}

constexpr int kSampleEvery = 5;
constexpr std::string_view kSamplePrefix = "sampled/";

bool InSample(const GeneratedCase& one) { return one.number % kSampleEvery == 1; }

// One line a kind, one a group and one for everything, in the order of the
// cases: "NAME CASES DIGEST"; and the same for the sampled cases alone,
// under names that begin with "sampled/". The tallies of all the cases are
// left out when only the sample was run.
std::map<std::string, Tally> Tallies(const std::vector<GeneratedCase>& cases, const std::vector<CaseOutput>& outputs,
                                     bool sampleOnly) {
  std::map<std::string, Tally> tallies;
  const auto add = [&tallies](const std::string& name, std::uint64_t digest) {
    Tally& tally = tallies[name];
    ++tally.cases;
    tally.digest.AddNumber(digest);
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::uint64_t digest = CaseDigest(cases[i], outputs[i]);
    for (const std::string& name : {cases[i].group + "/" + cases[i].kind, cases[i].group, std::string("all")}) {
      if (!sampleOnly) add(name, digest);
      if (InSample(cases[i])) add(std::string(kSamplePrefix) + name, digest);
    }
  }
  return tallies;
}

std::string DigestLine(const std::string& name, const Tally& tally) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(tally.digest.Value()));
  return name + " " + std::to_string(tally.cases) + " " + hex;
}

constexpr const char* kRecordHeader =
    "# Digests of the program's standard output, standard error and exit status\n"
    "# on the generated dialogue scripts and shell requests of transcript_digests\n"
    "# (a regression guard: a change that must not change what a user sees\n"
    "# keeps them equal). One line a kind of case: NAME CASES DIGEST; the lines\n"
    "# under sampled/ hold every fifth case of each kind, which the sanitizer\n"
    "# build runs.\n"
    "#\n"
    "# Where they differ: write every case's output before and after the change\n"
    "# and compare,\n"
    "#   build/dev/tests/end_to_end/transcript_digests --program OLD/tambrell --dump /tmp/before\n"
    "#   build/dev/tests/end_to_end/transcript_digests --dump /tmp/after\n"
    "#   diff -r /tmp/before /tmp/after\n"
    "# To re-record, once a change of output is meant:\n"
    "#   cmake --build --preset dev && build/dev/tests/end_to_end/transcript_digests \\\n"
    "#     --record tests/end_to_end/transcript_digests.txt\n";

int Record(const std::map<std::string, Tally>& tallies, const std::string& file) {
  std::ofstream out(file, std::ios::binary);
  out << kRecordHeader;
  for (const auto& [name, tally] : tallies) out << DigestLine(name, tally) << '\n';
  if (!out) {
    std::fprintf(stderr, "transcript_digests: cannot write %s\n", file.c_str());
    return 1;
  }
  std::printf("recorded %zu digests in %s\n", tallies.size(), file.c_str());
  return 0;
}

int Check(const std::map<std::string, Tally>& tallies, const std::string& file, bool sampleOnly) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "transcript_digests: cannot read %s\n", file.c_str());
    return 1;
  }
  std::map<std::string, std::string> recorded;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (sampleOnly && !line.starts_with(kSamplePrefix)) continue;
    recorded[line.substr(0, line.find(' '))] = line;
  }
  int differing = 0;
  for (const auto& [name, tally] : tallies) {
    const std::string now = DigestLine(name, tally);
    const auto found = recorded.find(name);
    if (found == recorded.end()) {
      std::printf("not recorded: %s\n", now.c_str());
      ++differing;
    } else if (found->second != now) {
      std::printf("differs: %s (recorded: %s)\n", now.c_str(), found->second.c_str());
      ++differing;
    }
    if (found != recorded.end()) recorded.erase(found);
  }
  for (const auto& [name, unmade] : recorded) {
    std::printf("recorded but not made: %s\n", unmade.c_str());
    ++differing;
  }
  if (differing == 0) {
    const Tally& all = tallies.at(sampleOnly ? std::string(kSamplePrefix) + "all" : "all");
    std::printf("all %zu cases give the recorded output (%zu digests)\n", all.cases, tallies.size());
    return 0;
  }
  std::printf(
      "\nThe output differs from the record in the kinds of case above. To see how,\n"
      "write every case's output with the build before the change and with this one\n"
      "and compare them:\n"
      "  transcript_digests --program OLD/tambrell --dump /tmp/before\n"
      "  transcript_digests --dump /tmp/after\n"
      "  diff -r /tmp/before /tmp/after\n"
      "If the change of output is meant, re-record: transcript_digests --record %s\n",
      file.c_str());
  return 1;
}

// Bytes written so that any of them can be read in a text file: printable
// ASCII as it is, the rest as \xHH (and the backslash doubled).
std::string Escaped(const std::string& bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      text += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7F) {
      text += c;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      text += hex;
    }
  }
  return text;
}

int Dump(const std::vector<GeneratedCase>& cases, const std::vector<CaseOutput>& outputs, const std::string& folder) {
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::filesystem::path kindFolder = std::filesystem::path(folder) / cases[i].group / cases[i].kind;
    std::filesystem::create_directories(kindFolder);
    char name[16];
    std::snprintf(name, sizeof name, "%04d.txt", cases[i].number);
    std::ofstream out(kindFolder / name, std::ios::binary);
    out << "arguments:";
    for (const std::string& argument : cases[i].arguments) out << " '" << Escaped(argument) << "'";
    out << "\ninput: " << Escaped(cases[i].input) << "\nending: " << outputs[i].ending
        << "\n--- standard output\n" << outputs[i].out << "--- standard error\n" << outputs[i].err;
    if (!out) {
      std::fprintf(stderr, "transcript_digests: cannot write in %s\n", kindFolder.c_str());
      return 1;
    }
  }
  std::printf("wrote %zu cases under %s\n", cases.size(), folder.c_str());
  return 0;
}

constexpr const char* kUsage =
    "usage: transcript_digests [--program PATH] [--sampled] (--check FILE | --record FILE | --dump FOLDER)\n";

}  // namespace
}  // namespace tambrell::end_to_end

int main(int argc, char** argv) {
  using namespace tambrell::end_to_end;
  enum class Task { None, Check, Record, Dump };
  Task task = Task::None;
  std::string target;
  std::string program = TAMBRELL_BINARY;
  bool sampleOnly = false;
  const option options[] = {{"check", required_argument, nullptr, 'c'},
                            {"record", required_argument, nullptr, 'r'},
                            {"dump", required_argument, nullptr, 'd'},
                            {"program", required_argument, nullptr, 'p'},
                            {"sampled", no_argument, nullptr, 's'},
                            {nullptr, 0, nullptr, 0}};
  int chosen;
  while ((chosen = getopt_long(argc, argv, "", options, nullptr)) != -1) {
    switch (chosen) {
      case 'c':
        task = Task::Check;
        target = optarg;
        break;
      case 'r':
        task = Task::Record;
        target = optarg;
        break;
      case 'd':
        task = Task::Dump;
        target = optarg;
        break;
      case 'p':
        program = optarg;
        break;
      case 's':
        sampleOnly = true;
        break;
      default:
        std::fputs(kUsage, stderr);
        return 2;
    }
  }
  if (task == Task::None || optind != argc || (sampleOnly && task == Task::Record)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::vector<GeneratedCase> cases = DialogueScripts();
  std::vector<GeneratedCase> shell = ShellRequests();
  cases.insert(cases.end(), shell.begin(), shell.end());
  if (sampleOnly) std::erase_if(cases, [](const GeneratedCase& one) { return !InSample(one); });
  const std::vector<CaseOutput> outputs = RunCases(program, cases);
  switch (task) {
    case Task::Check:
      return Check(Tallies(cases, outputs, sampleOnly), target, sampleOnly);
    case Task::Record:
      return Record(Tallies(cases, outputs, false), target);
    default:
      return Dump(cases, outputs, target);
  }
}
