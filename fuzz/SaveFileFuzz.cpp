// Any bytes as the save file: the decoder either returns a record or throws;
// it never crashes, hangs or reads out of bounds.
#include <exception>

#include "core/data/GameFiles.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lingka::fuzz::enterWorld();
    try {
        (void)lingka::GameFiles::instance().decodeSave(lingka::fuzz::bytesOf(data, size));
    } catch (const std::exception&) {
    }
    return 0;
}
