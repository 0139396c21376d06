// The colours of the game's look: ink, paper, jade, cinnabar and gold.
// The same values are listed in the manifest so that screens can reuse them for text and panels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace lingka::assetgen::palette {

inline constexpr std::uint32_t kInk = 0x1E1A17;          // ink black: outlines, dark text
inline constexpr std::uint32_t kInkSoft = 0x4A4039;      // washed ink: secondary text
inline constexpr std::uint32_t kPaper = 0xF4ECDA;        // rice paper: panel fill
inline constexpr std::uint32_t kParchment = 0xE8D9B5;    // parchment: card faces
inline constexpr std::uint32_t kParchmentDark = 0xC9B285;  // aged parchment: wells, borders
inline constexpr std::uint32_t kJade = 0x3E9C7F;         // jade: primary buttons, positive values
inline constexpr std::uint32_t kJadeLight = 0x9AD8BE;
inline constexpr std::uint32_t kJadeDark = 0x1F5E4C;
inline constexpr std::uint32_t kCinnabar = 0xC23B22;     // cinnabar: warnings, seals
inline constexpr std::uint32_t kCinnabarDark = 0x85200F;
inline constexpr std::uint32_t kGold = 0xD4A64A;         // gold trims
inline constexpr std::uint32_t kGoldLight = 0xF6DE97;
inline constexpr std::uint32_t kGoldDark = 0x8A6422;
inline constexpr std::uint32_t kAzure = 0x4A86B8;        // energy
inline constexpr std::uint32_t kWood = 0x4A2F20;         // board table
inline constexpr std::uint32_t kWoodDark = 0x2A1A12;
inline constexpr std::uint32_t kTextOnDark = 0xF3E6C4;   // text over dark wood or ink
inline constexpr std::uint32_t kTextTitle = 0x3A2414;    // titles over paper
inline constexpr std::uint32_t kTextBody = 0x4E3B2A;     // body text over paper
inline constexpr std::uint32_t kTextGreen = 0x307E15;    // count pulse colour

// Frame colour of each card type 1..15 (index 0 unused) and its seal character.
struct CardKind {
    std::uint32_t color;
    const char* seal;
    const char* key;  // file-name part
};
inline const std::array<CardKind, 16> kCardKinds = {{
    {0x8C7A5B, "卡", "none"},
    {0x3F7FA8, "探", "explore"},          // 1 exploration map
    {0xC9962E, "财", "currency"},         // 2 spirit stones
    {0x8D7B5E, "材", "common_material"},  // 3
    {0x8A4A7C, "书", "book"},             // 4 technique book
    {0x3C5B96, "图", "blueprint"},        // 5
    {0x4E9A5A, "药", "medicine_material"},  // 6 alchemy material
    {0x6F7F8E, "矿", "eqpmt_material"},   // 7 forging material
    {0xC2602A, "炉", "medicine_furnace"}, // 8 alchemy furnace
    {0x8F6236, "炉", "eqpmt_furnace"},    // 9 forging furnace
    {0xC23B22, "丹", "medicine"},         // 10 pill
    {0x5D7FA0, "器", "eqpmt"},            // 11 equipment
    {0x7D5636, "坊", "manufactory"},      // 12 workshop
    {0x5B4FA5, "境", "extra_level"},      // 13 realm
    {0x3E9AA6, "灵", "extra_level_exp"},  // 14 realm experience
    {0xCC4E6C, "礼", "gift_card"},        // 15 gift
}};

// Tier glow colours, tier 1 (plain) to 7 (mythic).
inline const std::array<std::uint32_t, 8> kTierGlow = {
    0xFFFFFF, 0xE9E2CF, 0x7ED492, 0x6FB6F0, 0xB981F2, 0xF2B24C, 0xF2604C, 0xFFF2A8};
inline const std::array<const char*, 8> kTierName = {"", "凡", "灵", "玄", "地", "天", "仙", "神"};

}  // namespace lingka::assetgen::palette
