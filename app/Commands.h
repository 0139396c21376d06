// The game binary's command-line modes. Each mode lives in its own file and
// registers itself with a CommandRegistrar; main() picks the first argument
// that names a registered flag, or the default mode (flag "") otherwise.
#pragma once

#include <string>
#include <vector>

namespace lingka::app {

// args: every command-line argument after the program name.
using CommandFn = int (*)(const std::vector<std::string>& args);

struct CommandRegistrar {
    CommandRegistrar(const char* flag, const char* usage, CommandFn fn);
};

// The value after `name` in args ("--data-dir DIR"), if present.
const std::string* optionValue(const std::vector<std::string>& args, const std::string& name);
bool hasFlag(const std::vector<std::string>& args, const std::string& name);

}  // namespace lingka::app
