# Build settings: secrets and addresses live here as cache entries, never as literals in code.
# Each module that needs one adds it below and reads it from the generated header
# "BuildSettings.h" (namespace settings).
set(TESSARON_APP_IDENTIFIER "com.tessaron.game" CACHE STRING "Identifier of the app in the platform store")
set(TESSARON_STORE_PAGE_URL "https://play.google.com/store/apps/details?id=" CACHE STRING
    "Web page of an app in the platform store, followed by the app's identifier")
# The key of the level files' character transform, shared by the game and the level tools;
# a positive number below 65536. Keys from 128 to 2047 keep every scrambled character at two
# bytes of UTF-8, so the pack stays small.
set(TESSARON_LEVEL_KEY 1443 CACHE STRING "Key of the level file scrambling")
# Where the published level pack and its version text are fetched; empty: play on the
# packaged copy. Both must be https addresses.
set(TESSARON_LEVEL_PACK_VERSION_URL "" CACHE STRING "Address of the level pack's version text")
set(TESSARON_LEVEL_PACK_URL "" CACHE STRING "Address of the level pack archive")
set(TESSARON_SETTINGS_IN ${PROJECT_SOURCE_DIR}/cmake/BuildSettings.h.in)
configure_file(${TESSARON_SETTINGS_IN} ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
