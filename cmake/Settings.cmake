# Build settings: secrets and addresses live here as cache entries, never as literals in code.
# Each module that needs one adds it below and reads it from the generated header
# "BuildSettings.h" (namespace settings).
set(TESSARON_APP_IDENTIFIER "com.tessaron.game" CACHE STRING "Identifier of the app in the platform store")
set(TESSARON_STORE_PAGE_URL "https://play.google.com/store/apps/details?id=" CACHE STRING
    "Web page of an app in the platform store, followed by the app's identifier")
# Level files are scrambled by XOR-ing every UTF-16 character with this key; the level tools and
# the game must agree on it. A key below 0x400 keeps every character out of the surrogate range
# (and surrogate pairs intact), so any JSON scrambles into text a UTF-8 file can carry.
set(TESSARON_LEVEL_KEY "613" CACHE STRING "Scrambling key of the level files (1..65535; below 1024 keeps any text writable)")
if(NOT TESSARON_LEVEL_KEY MATCHES "^[0-9]+$" OR TESSARON_LEVEL_KEY LESS 1 OR TESSARON_LEVEL_KEY GREATER 65535)
  message(FATAL_ERROR "TESSARON_LEVEL_KEY must be a whole number from 1 to 65535")
endif()
if(TESSARON_LEVEL_KEY GREATER_EQUAL 1024)
  message(WARNING "TESSARON_LEVEL_KEY ${TESSARON_LEVEL_KEY} can scramble characters into the surrogate range; the encoder will refuse such levels")
endif()

# The stored profile: AES-128-CBC with a key from PBKDF2-HMAC-SHA1 of the password and SaltKey,
# and VIKey as the IV. Every build that shares profiles (and the cloud copy) must use the same three.
set(TESSARON_PROFILE_PASSWORD "t9Qe4LxW2mZr7VbK" CACHE STRING "Password of the stored profile (16 ASCII characters)")
set(TESSARON_PROFILE_SALT_KEY "Hs3nP8dJqY1cTf6A" CACHE STRING "Salt of the profile key (16 ASCII characters)")
set(TESSARON_PROFILE_VI_KEY "uG5kR0wNe2XbM9sL" CACHE STRING "IV of the profile cipher (16 ASCII characters)")
foreach(secret TESSARON_PROFILE_PASSWORD TESSARON_PROFILE_SALT_KEY TESSARON_PROFILE_VI_KEY)
  if(NOT "${${secret}}" MATCHES "^[!-~]+$")
    message(FATAL_ERROR "${secret} must be printable ASCII without spaces or quotes")
  endif()
  string(LENGTH "${${secret}}" secret_length)
  if(NOT secret_length EQUAL 16 OR "${${secret}}" MATCHES "[\\\"]")
    message(FATAL_ERROR "${secret} must be 16 ASCII characters, without quotes or backslashes")
  endif()
endforeach()
# The developer console's access code: eight digits, the same on every device of a build.
set(TESSARON_DEV_ACCESS_CODE "40718263" CACHE STRING "Access code of the developer console (8 digits)")
if(NOT TESSARON_DEV_ACCESS_CODE MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$")
  message(FATAL_ERROR "TESSARON_DEV_ACCESS_CODE must be eight digits")
endif()
# The consent window's links: the privacy policy and the identifier of the maker's other game
# whose store page the promotion button opens (letters, digits, '.' and '_').
set(TESSARON_PRIVACY_POLICY_URL "https://tessaron.example/privacy" CACHE STRING "Address of the privacy policy (https)")
set(TESSARON_PROMOTED_APP_IDENTIFIER "com.tessaron.next" CACHE STRING "Store identifier of the game the consent window promotes")
# Where the published level pack and its version text are fetched; empty: play on the
# packaged copy. Both must be https addresses.
set(TESSARON_LEVEL_PACK_VERSION_URL "" CACHE STRING "Address of the level pack's version text")
set(TESSARON_LEVEL_PACK_URL "" CACHE STRING "Address of the level pack archive")
set(TESSARON_SETTINGS_IN ${PROJECT_SOURCE_DIR}/cmake/BuildSettings.h.in)
configure_file(${TESSARON_SETTINGS_IN} ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
