// Any text as a board slot's entry, read alone and against the shipped tables.
#include "core/board/CardEntry.h"
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lingka;
    fuzz::enterWorld();
    static const bool tables = GameFiles::instance().loadTables();
    (void)tables;
    const auto text = fuzz::bytesOf(data, size);
    const CardEntry alone = CardEntry::parse(text);
    const CardEntry read = RunData::readCardEntry(text);
    // The tables can only make a well-formed entry inert, never the reverse.
    if (alone.isInert() && !read.isInert()) __builtin_trap();
    return 0;
}
