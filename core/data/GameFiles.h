// The read-only content tables and the save file. GameFiles reads the 22
// tables once at start-up into its lists (initGameData) and writes and reads
// the encrypted save file "qmvs.json" in the data folder.
//
// The save half takes the record explicitly, so the run state (which owns the
// live record) uses it like this:
//
//     auto& pd = GameFiles::instance();
//     if (!pd.initGameData()) return;              // packaging error: stop start-up
//     if (pd.saveExists()) {
//         if (auto loaded = pd.loadGame()) playerData = std::move(*loaded);
//         else pd.keepRejectedSaveAside();          // before the new player is saved
//     }
//     ...
//     if (pd.saveGame(playerData)) logInfo("已自动保存");
//
// After a packaging error in a table nothing is ever saved in that run.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/PlayerRecord.h"
#include "core/Singleton.h"
#include "core/data/TableReader.h"
#include "core/data/Tables.h"

namespace lingka {

// The save file's envelope: the record's JSON text and its digest.
struct SaveEnvelope {
    std::string data;  // the record's JSON text
    std::string hash;  // Base64 of the SHA-256 of data (44 characters)
};

class GameFiles : public Singleton<GameFiles> {
public:
    GameFiles() = default;

    // ---- Tables ----

    static constexpr int headerLineCount = kTableHeaderLines;  // header lines skipped per table
    int tableCells = 0;  // cells per line of the table being read (it counts columns)

    std::vector<CommonCard> commonCardList;
    std::vector<ExploreCard> exploreCardList;
    std::vector<BlueprintRecipe> blueprintRecipeList;
    std::vector<MedicineFurnace> medicineFurnaceList;
    std::vector<EquipmentFurnace> equipmentFurnaceList;
    std::vector<MedicineItem> medicineItemList;
    std::vector<EquipmentItem> equipmentItemList;
    std::vector<PlayerLevelData> playerLevelDataList;
    std::vector<NPCData> npcDataList;
    std::vector<ShopData> shopDataList;
    std::vector<ShopItem> shopItemList;
    std::vector<BookItem> bookItemList;
    std::vector<VideoShopItem> videoShopItemList;
    std::vector<ManufactoryItem> manufactoryItemList;
    std::vector<ExtraLevelLianQi> extraLianQi;
    std::vector<ExtraLevelDaoJi> extraDaoJi;
    std::vector<ExtraLevelJinDan> extraJinDan;
    std::vector<ExtraLevelYuanYing> extraYuanYing;
    std::vector<ExtraLevelHuaShen> extraHuaShen;
    std::vector<SignReward> signRewards;
    std::vector<VideoCountReward> videoCountRewards;
    std::vector<GiftCodeReward> giftCodeRewards;

    // Start-up: the save key, the 22 tables in load order, then the id pools
    // from `heldRecord` (the freshly constructed record at that moment, so the
    // pools start empty). Appends to the lists, so it runs once per run.
    // False on a packaging error, which is logged and kept in tableError().
    bool initGameData(const PlayerRecord& heldRecord = PlayerRecord{});

    // The 22 tables in load order, stopping at the first packaging error.
    bool loadTables();
    // The content checker's read: every table, every problem; the lists get
    // every row that parsed. Does not block saving.
    std::vector<TableError> loadTablesCollectingErrors();

    // The first packaging error of this run, if any.
    const std::optional<TableError>& tableError() const { return tableError_; }

    // The resource "Texts/" + name, if it exists.
    std::optional<std::string> getTextData(const std::string& name) const;
    // Index of a cell in the flat sequence: offsetIdx + tableCells × (currentIdx + uselessCols).
    static int getCurrentRowIndex(int tableCells, int currentIdx, int uselessCols, int offsetIdx);

    // One reader per table, in load order; each appends its rows and returns
    // false on a packaging error (recorded in tableError()).
    bool getCommonCardList();
    bool getExploreCard();
    bool getBlueprintRecipe();
    bool getMedicineFurnace();
    bool getEquipmentFurnace();
    bool getMedicineItem();
    bool getEquipmentItem();
    bool getPlayerLevelData();
    bool getNPCData();
    bool getShopData();
    bool getShopItem();
    bool getBookItem();
    bool getVideoShopItem();
    bool getManufactoryItem();
    bool getExtraLevelLianQi();
    bool getExtraLevelDaoJi();
    bool getExtraLevelJinDan();
    bool getExtraLevelYuanYing();
    bool getExtraLevelHuaShen();
    bool getSignReward();
    bool getVideoCountReward();
    bool getGiftCodeReward();

    // ---- Save file ----

    static constexpr const char* kSaveFileName = "qmvs.json";
    // The previous good save, kept beside the current one.
    static constexpr const char* kBackupFileName = "qmvs.json.bak";

    // services().dataFolder / "qmvs.json".
    std::filesystem::path savePath() const;
    bool saveExists() const;
    // services().dataFolder / "qmvs.json.bak".
    std::filesystem::path backupPath() const;
    bool backupExists() const;

    // _encryptionKey from the build's passphrase; the first step of initGameData.
    void initEncryptionKey();
    // 64 lowercase hex digits of the SHA-256 of the text.
    static std::string deriveKey(std::string_view text);
    // Base64 of the SHA-256 of the text.
    static std::string dataHash(std::string_view text);
    // AES-256-CBC, PKCS#7, zero IV, key = the first 32 characters of the
    // derived key; Base64 without line breaks. Both throw std::runtime_error.
    std::string encrypt(std::string_view plain);
    std::string decrypt(std::string_view base64);
    // The digest and the integrityMarker marker of a record text; logs why it fails.
    bool validateRecordText(const std::string& data, const std::string& storedHash);

    // The whole file text for a record (deterministic: same record, same text).
    std::string encodeSave(const PlayerRecord& record);
    // The record inside a file text; throws std::runtime_error when the text
    // cannot be read, and SaveRejected when it reads but fails its checks.
    PlayerRecord decodeSave(std::string_view fileText);

    // Writes the file atomically (temporary file beside it, flushed, renamed
    // over); the file it replaces becomes the backup. True on success; on
    // failure logs "存档失败: " and the reason and leaves the old files
    // untouched. Refuses after a packaging error, and first keeps aside a file
    // that the last load refused.
    bool saveGame(const PlayerRecord& record);

    // The player's notice of a failed save, once it is due: at the first
    // failure of the run, and at a failure that follows a save that worked.
    // Taking it clears it.
    std::optional<std::string> takeSaveFailureNotice();
    static constexpr std::string_view saveFailureText = "存档失败，请检查存储空间和权限";

    // Reads and checks the file; the record on success ("读档成功"), nothing
    // otherwise with the reason logged. A file that exists but was refused is
    // remembered (saveRejected()) so that it is never overwritten.
    std::optional<PlayerRecord> loadGame();

    // The backup instead; a backup that cannot be read is kept aside at once
    // (as "qmvs.json.bak.rejected-<unix seconds>"), since the next save
    // would replace it.
    std::optional<PlayerRecord> loadBackup();

    // True when the last loadGame refused a file that has not been kept aside yet.
    bool saveRejected() const { return rejectedPending_; }

    // Moves a refused file to "qmvs.json.rejected-<unix seconds>" beside it
    // and logs where it went; returns that path. Does nothing (nothing
    // returned) when no refused file is waiting. Call it before a new player
    // is started.
    std::optional<std::filesystem::path> keepRejectedSaveAside();

    // Thrown by decodeSave when the file reads but fails its checks.
    struct SaveRejected : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

private:
    template <class Record>
    bool readTable(std::vector<Record>& list, std::vector<TableError>& errors, TableReadMode mode);
    template <class Record>
    bool readForGame(std::vector<Record>& list);
    template <class Visit>
    bool forEachTable(Visit&& visit);

    std::optional<PlayerRecord> loadFile(const std::filesystem::path& path);
    bool writeSave(const PlayerRecord& record);

    std::string encryptionKey_;  // _encryptionKey: 64 lowercase hex digits
    std::optional<TableError> tableError_;
    bool rejectedPending_ = false;
    bool backupStuck_ = false;  // a refused backup that could not be moved aside
    // Save failures told to the player: the first of the run, and each that
    // follows a save that worked.
    bool failureNoticed_ = false;
    bool lastSaveWorked_ = false;
    bool failureNoticeDue_ = false;
};

}  // namespace lingka
