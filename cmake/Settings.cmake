# Build settings: secrets and addresses live here as cache entries, never as literals in code.
# Each module that needs one adds it below and reads it from the generated header
# "BuildSettings.h" (namespace settings).
set(TESSARON_APP_IDENTIFIER "com.tessaron.game" CACHE STRING "Identifier of the app in the platform store")
set(TESSARON_STORE_PAGE_URL "https://play.google.com/store/apps/details?id=" CACHE STRING
    "Web page of an app in the platform store, followed by the app's identifier")
set(TESSARON_SETTINGS_IN ${PROJECT_SOURCE_DIR}/cmake/BuildSettings.h.in)
configure_file(${TESSARON_SETTINGS_IN} ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
