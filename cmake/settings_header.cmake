# Turns settings.cmake into a header of constants, which any layer may include.

include(${PROJECT_SOURCE_DIR}/settings.cmake)
foreach(game IN LISTS SLOT_NAMES)
    string(APPEND GAME_SETTINGS "inline constexpr Game ${game}{\"${${game}_PLAY_PAGE}\", \"${${game}_WALKTHROUGH}\", "
        "\"${${game}_HELP_PAGE}\", \"${${game}_VIDEO}\", \"${${game}_PORTAL_ID}\"};\n")
endforeach()
list(JOIN SLOT_NAMES ", " SLOT_LIST)
configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.hpp.in generated/settings.hpp @ONLY)
include_directories(${PROJECT_BINARY_DIR}/generated)
