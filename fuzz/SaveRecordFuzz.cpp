// Any record text inside a validly signed save file (the passphrase ships with
// the game, so anyone can sign one): the whole load sequence and the entry into
// the main game run on it; a save and a load of the result must give the same
// record back, and the next start must accept the save it wrote.
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/GameStartup.h"
#include "core/data/IdPools.h"
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "fuzz/FuzzWorld.h"
#include "lingka/BuildSettings.h"

namespace {

using namespace lingka;

void resetSingletons() {
    RunData::resetInstance();
    GameFiles::resetInstance();
    IdPools::resetInstance();
    EventManager::resetInstance();
}

// The file the game would read for that record text.
std::string signedFile(const std::string& recordText) {
    const nlohmann::ordered_json envelope{{"data", recordText},
                                          {"hash", GameFiles::dataHash(recordText)}};
    return GameFiles::instance().encrypt(
        envelope.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterWorld();
    std::string text{fuzz::bytesOf(data, size)};
    // Mostly records that pass the marker check, so the fuzzer reaches the binding.
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_discarded() && json.is_object()) {
        json["cHash"] = std::string(build::kSavePassphrase);
        text = json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    resetSingletons();
    const auto savePath = services().dataFolder / GameFiles::kSaveFileName;
    std::filesystem::remove(services().dataFolder / (std::string(GameFiles::kSaveFileName) + ".bak"));
    {
        std::ofstream out(savePath, std::ios::binary | std::ios::trunc);
        out << signedFile(text);
    }
    const StartupOutcome outcome = runLoadSequence();
    if (!outcome.ready()) return 0;
    if (outcome.returningPlayer) (void)enterMainGame();
    if (!autosaveGame()) throw std::logic_error("a loaded record could not be saved");
    auto& pd = GameFiles::instance();
    const std::string first = toJsonText(RunData::instance().playerData);
    if (toJsonText(pd.decodeSave(pd.encodeSave(RunData::instance().playerData))) != first)
        throw std::logic_error("a save and a load changed the record");

    // The next start reads the game's own save as a returning or new player, never refuses it.
    resetSingletons();
    const StartupOutcome again = runLoadSequence();
    if (!again.ready() || again.keptAside) throw std::logic_error("the game's own save was refused");
    // Rejected files, the backup and the visible backups are not kept between inputs.
    for (const auto& entry : std::filesystem::directory_iterator(services().dataFolder))
        std::filesystem::remove_all(entry.path());
    return 0;
}
