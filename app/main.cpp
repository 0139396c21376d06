#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/Commands.h"

namespace lingka::app {
namespace {
struct Command {
    std::string usage;
    CommandFn fn;
};
std::map<std::string, Command>& registry() {
    static std::map<std::string, Command> r;
    return r;
}
}  // namespace

CommandRegistrar::CommandRegistrar(const char* flag, const char* usage, CommandFn fn) {
    registry()[flag] = {usage, fn};
}

const std::string* optionValue(const std::vector<std::string>& args, const std::string& name) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name) return &args[i + 1];
    return nullptr;
}

bool hasFlag(const std::vector<std::string>& args, const std::string& name) {
    for (const auto& a : args)
        if (a == name) return true;
    return false;
}

}  // namespace lingka::app

int main(int argc, char** argv) {
    using namespace lingka::app;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (hasFlag(args, "--help")) {
        std::printf("lingka [options]\n");
        for (const auto& [flag, cmd] : registry())
            std::printf("  %s\n", cmd.usage.c_str());
        return 0;
    }
    for (const auto& a : args) {
        auto it = registry().find(a);
        if (!a.empty() && it != registry().end()) return it->second.fn(args);
    }
    auto def = registry().find("");
    if (def == registry().end()) {
        std::fprintf(stderr, "lingka: nothing to run\n");
        return 2;
    }
    return def->second.fn(args);
}
