// The look of the game in one place: the palette of the art kit, font sizes,
// the paths and nine-slice borders of the generated images, the card size,
// and the screen layers. Screens and card views take their colours and
// images from here, so the game keeps one look.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace lingka::engine {
class Button;
class Text;
}  // namespace lingka::engine

namespace lingka::ui::theme {

using engine::Color;
using engine::Insets;

// ---- Palette ----
inline constexpr Color ink = Color::rgb(0x1E1A17);
inline constexpr Color inkSoft = Color::rgb(0x4A4039);
inline constexpr Color paper = Color::rgb(0xF4ECDA);
inline constexpr Color parchment = Color::rgb(0xE8D9B5);
inline constexpr Color parchmentDark = Color::rgb(0xC9B285);
inline constexpr Color jade = Color::rgb(0x3E9C7F);
inline constexpr Color jadeLight = Color::rgb(0x9AD8BE);
inline constexpr Color jadeDark = Color::rgb(0x1F5E4C);
inline constexpr Color cinnabar = Color::rgb(0xC23B22);
inline constexpr Color cinnabarDark = Color::rgb(0x85200F);
// The rim of a text drawn over a bar's fill and track.
inline constexpr Color barTextRim = Color::rgb(0x1E1A17);
inline constexpr Color gold = Color::rgb(0xD4A64A);
inline constexpr Color goldLight = Color::rgb(0xF6DE97);
inline constexpr Color goldDark = Color::rgb(0x8A6422);
inline constexpr Color azure = Color::rgb(0x4A86B8);
inline constexpr Color wood = Color::rgb(0x4A2F20);
inline constexpr Color woodDark = Color::rgb(0x2A1A12);
inline constexpr Color textOnDark = Color::rgb(0xF3E6C4);
inline constexpr Color textTitle = Color::rgb(0x3A2414);
inline constexpr Color textBody = Color::rgb(0x4E3B2A);
inline constexpr Color textGreen = Color::rgb(0x307E15);
// The warning pool's two text colours: red warnings, black notices.
inline constexpr Color warningRed = Color::rgb(0xFF0000);
inline constexpr Color noticeBlack = Color::rgb(0x000000);
// The breathing highlight's colour of a producing furnace.
inline constexpr Color breathPink = Color::rgb(0xFF9EC4);
// The dim behind a popup.
inline constexpr Color backdrop = Color{0, 0, 0, 150};

// ---- Font sizes (layout units) ----
inline constexpr int fontHud = 38;
inline constexpr int fontHudLevel = 42;
// The smallest a HUD text is drawn to fit its box.
inline constexpr int fontHudSmallest = 18;
inline constexpr int fontTitle = 48;
inline constexpr int fontBody = 40;
inline constexpr int fontSmall = 32;
inline constexpr int fontButton = 44;
inline constexpr int fontWarning = 44;
inline constexpr int fontCardTitle = 22;
inline constexpr int fontCardCount = 22;

// ---- Images of the kit (paths without extension) ----
namespace img {
inline constexpr const char* bgMain = "Textures/Backgrounds/bg_main";
inline constexpr const char* bgBattle = "Textures/Backgrounds/bg_battle";
inline constexpr const char* bgLoading = "Textures/Backgrounds/bg_loading";
inline constexpr const char* titleLingka = "Textures/Backgrounds/title_lingka";
inline constexpr const char* loadingBack = "Textures/UI/loading_back";
inline constexpr const char* loadingFill = "Textures/UI/loading_fill";
inline constexpr const char* storyBand = "Textures/Story/story_band";
inline constexpr const char* iconDice = "Textures/UI/icon_dice";
inline constexpr const char* boardTile = "Textures/Backgrounds/board_tile";
inline constexpr const char* slotWell = "Textures/Backgrounds/slot_well";
inline constexpr const char* hudPanel = "Textures/UI/hud_panel";
inline constexpr const char* levelPlaque = "Textures/UI/level_plaque";
inline constexpr const char* progressBack = "Textures/UI/progress_back";
inline constexpr const char* progressFill = "Textures/UI/progress_fill";
inline constexpr const char* barEnergy = "Textures/UI/bar_fill_energy";
inline constexpr const char* barExp = "Textures/UI/bar_fill_exp";
inline constexpr const char* barHealth = "Textures/UI/bar_fill_health";
inline constexpr const char* popupFrame = "Textures/UI/popup_frame";
inline constexpr const char* popupTitle = "Textures/UI/popup_title";
inline constexpr const char* ribbonJade = "Textures/UI/ribbon_jade";
inline constexpr const char* btnPrimary = "Textures/UI/btn_primary_normal";
inline constexpr const char* btnPrimaryPressed = "Textures/UI/btn_primary_pressed";
inline constexpr const char* btnPrimaryDisabled = "Textures/UI/btn_primary_disabled";
inline constexpr const char* btnSecondary = "Textures/UI/btn_secondary_normal";
inline constexpr const char* btnSecondaryPressed = "Textures/UI/btn_secondary_pressed";
inline constexpr const char* btnSecondaryDisabled = "Textures/UI/btn_secondary_disabled";
inline constexpr const char* btnClose = "Textures/UI/btn_close";
inline constexpr const char* btnClosePressed = "Textures/UI/btn_close_pressed";
inline constexpr const char* sliderTrack = "Textures/UI/slider_track";
inline constexpr const char* sliderFill = "Textures/UI/slider_fill";
inline constexpr const char* sliderKnob = "Textures/UI/slider_knob";
inline constexpr const char* bubbleWarning = "Textures/UI/bubble_warning";
inline constexpr const char* bubblePlain = "Textures/UI/bubble_plain";
inline constexpr const char* inputBox = "Textures/UI/input_box";
inline constexpr const char* divider = "Textures/UI/divider";
inline constexpr const char* spark = "Textures/UI/spark";
inline constexpr const char* glowSoft = "Textures/UI/glow_soft";
inline constexpr const char* iconSettings = "Textures/UI/icon_settings";
inline constexpr const char* iconEnergy = "Textures/UI/icon_energy";
inline constexpr const char* iconExp = "Textures/UI/icon_exp";
inline constexpr const char* iconExit = "Textures/UI/icon_exit";
inline constexpr const char* iconLock = "Textures/UI/icon_lock";
inline constexpr const char* currency = "Textures/Icons/currency";
inline constexpr const char* cardBack = "Textures/Cards/card_back";
inline constexpr const char* cardEmpty = "Textures/Cards/card_empty";
inline constexpr const char* cardPlaceholder = "Textures/Cards/card_placeholder";
inline constexpr const char* cardSelected = "Textures/Cards/card_selected";
inline constexpr const char* cardHover = "Textures/Cards/card_hover";
inline constexpr const char* itemFramePlain = "Textures/Frames/item_frame_plain";
inline constexpr const char* markClaimed = "Textures/UI/mark_claimed";
inline constexpr const char* tabActive = "Textures/UI/tab_active";
inline constexpr const char* tabInactive = "Textures/UI/tab_inactive";
}  // namespace img

// Nine-slice borders of the images above.
inline constexpr Insets popupFrameSlices{72, 72, 72, 72};
inline constexpr Insets popupTitleSlices{90, 0, 90, 0};
inline constexpr Insets buttonSlices{40, 40, 40, 44};
inline constexpr Insets barSlices{18, 18, 18, 18};
inline constexpr Insets sliderSlices{14, 14, 14, 14};
inline constexpr Insets bubbleSlices{52, 40, 52, 40};
inline constexpr Insets inputSlices{24, 24, 24, 24};
inline constexpr Insets plaqueSlices{24, 24, 24, 24};
inline constexpr Insets tabSlices{30, 30, 30, 10};

// Card faces by card type (1 to 15) and menu value (70000 to 70004), tier glows and badges (1 to 7).
std::string cardFrame(int cardType);
std::string menuCardFace(int menuValue);
std::string tierGlow(int tier);
std::string tierBadge(int tier);
// The small frame of reward, shop and sign-in rows, by card type; the plain one otherwise.
std::string itemFrame(int cardType);

// ---- Cards (layout units) ----
inline constexpr engine::Vec2 cardSize{170, 220};
inline constexpr engine::Rect cardTitleRect{14, 14, 142, 30};
inline constexpr engine::Rect cardIconRect{29, 56, 112, 112};
inline constexpr engine::Rect cardCountRect{22, 176, 126, 28};
inline constexpr engine::Vec2 cardGlowOffset{-16, -16};  // glow and highlight images, 202 x 252
inline constexpr engine::Vec2 slotWellOffset{-8, -8};    // the carved well, 186 x 236
inline constexpr engine::Vec2 tierBadgePos{128, 2};

// ---- Main screen layout (layout units of the 1080 x 1920 screen) ----
inline constexpr float hudHeight = 240;
// Where the card pool sits on the main screen.
inline constexpr engine::Rect boardRect{24, 300, 1032, 1400};

// ---- Screen layers: higher layers stay above ----
inline constexpr int layerMain = 0;
inline constexpr int layerPlayer = 5;       // the player screen over the board
inline constexpr int layerBattle = 8;
inline constexpr int layerPopupHost = 10;   // menu and card popups
inline constexpr int layerPopup = 20;       // the small popups of the main screen
inline constexpr int layerWarnings = 100;   // messages over everything

// ---- Popup motion ----
inline constexpr double popupInSeconds = 0.25;
inline constexpr float popupInScale = 0.86f;

// Button looks of the kit: jade primary, parchment secondary.
void stylePrimary(engine::Button& b);
void styleSecondary(engine::Button& b);
// The round close button of a popup's corner.
void styleClose(engine::Button& b);
// A popup's row of buttons, each w x h and gap apart, centred along the bottom
// of their parent with their feet at y (negative: above the bottom edge).
void layoutButtonRow(const std::vector<engine::Button*>& buttons, float w, float h, float gap, float y);

}  // namespace lingka::ui::theme
