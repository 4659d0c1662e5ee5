// Requests answered without a screen: one from the command line's operands,
// or a script of them from standard input (--plain). They run the dialogue
// itself, with the lines given as the keyboard and Enter for every one-key
// question (its default), and print only the rows of each answer.
#pragma once

#include <cstdio>

#include "app/command_line.hpp"

namespace tambrell {

// Returns the exit status: 0 when every request was answered, 1 when one
// failed, 2 for a usage error.
int RunOneShot(const CommandLine& line, std::FILE* out, std::FILE* err);
int RunPlainScript(const CommandLine& line, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace tambrell
