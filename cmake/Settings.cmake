# Build settings of the game: one place, turned into lingka/BuildSettings.h.
# Desktop defaults; a store build passes its own values with -D.
set(LINGKA_SAVE_PASSPHRASE "Qm7vS2kLx9Tz" CACHE STRING "12-character save passphrase (FIXED_CHASH)")
set(LINGKA_RELEASE_TIME "1764547200" CACHE STRING "Release moment in Unix seconds; earlier clocks are refused")
set(LINGKA_VERSION_TEXT "v1.3.13" CACHE STRING "Version text on the loading screen")
set(LINGKA_RELEASE_MODE "1" CACHE STRING "1: start sign-in, compliance and ads; 0: skip them")
set(LINGKA_REVIEW_URL "https://www.taptap.cn/app/lingka/review" CACHE STRING "Store review-page address")
set(LINGKA_LOGIN_CLIENT_ID "lingka-desktop-client" CACHE STRING "Login SDK client id")
set(LINGKA_LOGIN_CLIENT_TOKEN "lingka-desktop-token" CACHE STRING "Login SDK client token")
set(LINGKA_AD_APP_ID "a_lingka_desktop" CACHE STRING "Rewarded-video application id")
set(LINGKA_AD_APP_KEY "lingka-desktop-ad-key" CACHE STRING "Rewarded-video application key")
set(LINGKA_AD_PLACEMENT_ID "b_lingka_reward" CACHE STRING "Rewarded-video placement id")

string(LENGTH "${LINGKA_SAVE_PASSPHRASE}" _lk_pass_len)
if(NOT _lk_pass_len EQUAL 12)
  message(FATAL_ERROR "LINGKA_SAVE_PASSPHRASE must be exactly 12 characters")
endif()

set(LINGKA_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/cmake/BuildSettings.h.in ${LINGKA_GENERATED_DIR}/lingka/BuildSettings.h @ONLY)
