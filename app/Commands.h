// The game binary's command-line modes. Each mode lives in its own file and
// registers itself with a CommandRegistrar: how it declares its flag and its
// own options on the CLI11 parser, and what it runs. main() reads the whole
// command line with that parser (refusing anything it does not know) and runs
// the mode whose flag was given, or the default mode (flag "") otherwise.
#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace lingka::app {

// args: every command-line argument after the program name.
using CommandFn = int (*)(const std::vector<std::string>& args);
// Declares the mode's flag (and its own options) on the parser; the flag's
// option, or null for the default mode.
using DeclareFn = CLI::Option* (*)(CLI::App& cli);

struct CommandRegistrar {
    CommandRegistrar(const char* flag, DeclareFn declare, CommandFn fn);
};

// The value after `name` in args ("--data-dir DIR"), if present.
const std::string* optionValue(const std::vector<std::string>& args, const std::string& name);
bool hasFlag(const std::vector<std::string>& args, const std::string& name);

}  // namespace lingka::app
