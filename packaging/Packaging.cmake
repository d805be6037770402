# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game as a desktop application (program, desktop entry,
# AppStream metainfo, hicolor icons) and packs it as a Debian package:
#   cpack -G DEB   (in the build folder)
# Only the game and its command-line outlook are installed; tests and
# benchmarks never are.
include(GNUInstallDirs)

# The career outlook needs no Qt, so it installs with the engine alone too,
# to games/ like the game, with its manual page compressed as policy asks.
if(TARGET battenley-outlook)
    install(TARGETS battenley-outlook RUNTIME DESTINATION games COMPONENT game)
    set(outlook_man ${CMAKE_BINARY_DIR}/packaging/doc/battenley-outlook.6)
    add_custom_command(OUTPUT ${outlook_man}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/battenley-outlook.6 ${outlook_man}
        COMMAND gzip -9nf ${outlook_man}
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/battenley-outlook.6
        VERBATIM)
    add_custom_target(battenley_outlook_docs ALL DEPENDS ${outlook_man}.gz)
    install(FILES ${outlook_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
endif()

if(NOT TARGET battenley)
    return()
endif()

set(BATTENLEY_ICON_SIZES 16 22 24 32 48 64 128 256)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The theme icons are the window icon itself, written out at build time.
add_executable(battenley_make_icons ${CMAKE_CURRENT_LIST_DIR}/make_icons.cpp)
target_link_libraries(battenley_make_icons PRIVATE battenley_ui)
set_target_properties(battenley_make_icons PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)

set(icon_folder ${CMAKE_BINARY_DIR}/packaging/icons)
set(icon_files)
foreach(side IN LISTS BATTENLEY_ICON_SIZES)
    list(APPEND icon_files ${icon_folder}/${side}x${side}/apps/battenley.png)
endforeach()
# Leak reports from a sanitizer build would fail the build over a one-shot tool.
add_custom_command(OUTPUT ${icon_files}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:battenley_make_icons> ${icon_folder} ${BATTENLEY_ICON_SIZES}
    DEPENDS battenley_make_icons
    COMMENT "Painting the theme icons"
    VERBATIM)
add_custom_target(battenley_icons ALL DEPENDS ${icon_files})

# Debian keeps games in /usr/games, which is on every user's PATH.
install(TARGETS battenley RUNTIME DESTINATION games COMPONENT game)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/battenley.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/example.morvanegames.battenley.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
foreach(side IN LISTS BATTENLEY_ICON_SIZES)
    install(FILES ${icon_folder}/${side}x${side}/apps/battenley.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps COMPONENT game)
endforeach()

# Debian's documents, compressed the way policy asks.
set(doc_folder ${CMAKE_BINARY_DIR}/packaging/doc)
set(doc_files)
foreach(doc IN ITEMS changelog.Debian battenley.6)
    add_custom_command(OUTPUT ${doc_folder}/${doc}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/${doc} ${doc_folder}/${doc}
        COMMAND gzip -9nf ${doc_folder}/${doc}
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${doc}
        VERBATIM)
    list(APPEND doc_files ${doc_folder}/${doc}.gz)
endforeach()
add_custom_target(battenley_docs ALL DEPENDS ${doc_files})
install(FILES ${doc_folder}/battenley.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${doc_folder}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/battenley COMPONENT game)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/battenley.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME battenley COMPONENT game)

# One package holding the game component alone.
set(CPACK_GENERATOR DEB)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};game;/")
set(CPACK_PACKAGE_NAME battenley)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Morvane Games")
set(CPACK_PACKAGE_CONTACT "Tolvar Morvane <tolvar@morvanegames.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cricket career game")
set(CPACK_PACKAGE_DESCRIPTION [=[
Battenley follows the career of a young cricket batsman from his first
club match to the captaincy of his country. Join a club, play match after
match, spend the salary on practice and new bats, and rise to the city,
state and national teams. A career can be saved and loaded again.]=])
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its display plugins and the SQLite driver of the career history
# at run time, so dpkg-shlibdeps cannot see them; the fonts stand in for the
# faces the screens were designed with. Wine's Tahoma has Liberation Sans to
# fall back on, so it is only recommended.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6sql6-sqlite, fonts-liberation2, fonts-urw-base35, fonts-comic-neue")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine")

include(CPack)
