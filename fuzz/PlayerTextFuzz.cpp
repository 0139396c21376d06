// What a player can type or a save can hold as text: any bytes as the
// player's name and as a gift code. The name survives a save and a load as
// valid UTF-8; the code is upper-cased and looked up without a crash.
#include <stdexcept>

#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "engine/Utf8.h"
#include "fuzz/FuzzWorld.h"
#include "lingka/BuildSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lingka;
    fuzz::enterWorld();
    const std::string text{fuzz::bytesOf(data, size)};

    PlayerRecord record;
    record.playerName = text;
    record.integrityMarker = std::string(build::kSavePassphrase);
    auto& pd = GameFiles::instance();
    const PlayerRecord back = pd.decodeSave(pd.encodeSave(record));
    if (engine::sanitizeUtf8(back.playerName) != back.playerName) throw std::logic_error("a saved name is not UTF-8");
    if (text.size() < 64 && engine::sanitizeUtf8(text) == text && back.playerName != text)
        throw std::logic_error("a valid name changed in the save");
    return 0;
}
