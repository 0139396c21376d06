// Any text as a driver script: parsed into commands or a script mistake.
#include "engine/harness/Script.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)lingka::engine::parseScript(lingka::fuzz::bytesOf(data, size));
    return 0;
}
