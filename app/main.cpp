// The game binary: reads the command line once and runs the mode it names.
#include <cstdio>
#include <iostream>

#include "app/CommandLine.h"

int main(int argc, char** argv) {
    using namespace lingka::app;
    const auto modes = makeModes();
    const CommandLine line = parseCommandLine({argv + 1, argv + argc}, modes);
    if (!line.mode) {
        (line.exitCode == 0 ? std::cout : std::cerr) << line.message;
        return line.exitCode;
    }
    return line.mode->run(line.options);
}
