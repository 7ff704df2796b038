# Run by CPack before it packs (CPACK_PRE_BUILD_SCRIPTS): Debian keeps games in /usr/games, while
# a plain `cmake --install` puts the game in <prefix>/bin, where a user prefix's PATH finds it.
# The game finds its data from either (../share/squadgun/assets).
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${staged}/bin/squadgun")
  message(FATAL_ERROR "squadgun is not staged at ${staged}/bin")
endif()
file(MAKE_DIRECTORY "${staged}/games")
file(RENAME "${staged}/bin/squadgun" "${staged}/games/squadgun")
file(REMOVE_RECURSE "${staged}/bin")  # empty now
