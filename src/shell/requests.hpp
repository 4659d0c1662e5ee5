// Requests answered without a screen: one from the command line's operands,
// a batch of them (one a line) or a script of the dialogue's own lines
// (--plain) from standard input. They run the dialogue itself, with the
// lines given as the keyboard and Enter for every one-key question (its
// default), and print only the rows of each answer.
#pragma once

#include <cstdio>

#include "shell/command_line.hpp"

namespace tambrell {

// Each returns the exit status (see exit_status.hpp): answered when every
// request was, failed when one failed, or a usage error.
int RunOneShot(const CommandLine& line, std::FILE* out, std::FILE* err);
int RunBatch(const CommandLine& line, std::FILE* in, std::FILE* out, std::FILE* err);
int RunPlainScript(const CommandLine& line, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace tambrell
