# Installation and the Debian package. The layout under the prefix:
#   bin/squadgun                              the game (games/squadgun in the Debian package)
#   share/squadgun/assets/                    its data (found relative to the executable)
#   share/applications/<id>.desktop           the menu entry
#   share/icons/hicolor/<size>/apps/<id>.png  the icon, rendered from our SVG at build time
#   share/icons/hicolor/scalable/apps/<id>.svg
#   share/metainfo/<id>.metainfo.xml          AppStream metadata
#   share/doc/squadgun/                       copyright and changelog (what a Debian package needs)
#   share/man/man6/squadgun.6.gz              the manual page
include(GNUInstallDirs)

set(SQUADGUN_APP_ID "org.squadgun.Squadgun")
set(SQUADGUN_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(dist_dir ${CMAKE_SOURCE_DIR}/dist/linux)
set(dist_out ${CMAKE_BINARY_DIR}/dist)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(GZIP gzip REQUIRED)

set(icon_pngs)
foreach(size IN LISTS SQUADGUN_ICON_SIZES)
  set(png ${dist_out}/icons/${size}x${size}/${SQUADGUN_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dist_out}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${dist_dir}/${SQUADGUN_APP_ID}.svg
    DEPENDS ${dist_dir}/${SQUADGUN_APP_ID}.svg
    COMMENT "Icon ${size}x${size}" VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

configure_file(${dist_dir}/${SQUADGUN_APP_ID}.metainfo.xml.in ${dist_out}/${SQUADGUN_APP_ID}.metainfo.xml @ONLY)
configure_file(${dist_dir}/changelog.in ${dist_out}/changelog @ONLY)
configure_file(${dist_dir}/squadgun.6 ${dist_out}/squadgun.6 @ONLY)
# -n: no name or time stamp inside, so the package is the same for the same sources.
foreach(doc changelog squadgun.6)
  add_custom_command(OUTPUT ${dist_out}/${doc}.gz
    COMMAND ${GZIP} -9nkf ${dist_out}/${doc}
    DEPENDS ${dist_out}/${doc} VERBATIM)
endforeach()
add_custom_target(squadgun_dist ALL DEPENDS ${icon_pngs} ${dist_out}/changelog.gz ${dist_out}/squadgun.6.gz)

install(TARGETS squadgun RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/squadgun/assets)
install(FILES ${dist_dir}/${SQUADGUN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dist_dir}/${SQUADGUN_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${dist_out}/${SQUADGUN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${dist_dir}/copyright ${dist_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${dist_out}/squadgun.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME squadgun)
set(CPACK_PACKAGE_VENDOR "The squadgun developers")
set(CPACK_PACKAGE_CONTACT "The squadgun developers <dev@squadgun.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual 3D runner with a squad of stickmen shaped like a gun")
set(CPACK_PACKAGE_DESCRIPTION "A squad of stickmen standing in the shape of a gun runs along a generated
road, passes arithmetic gates that grow or shrink it, shoots the obstacles in
its way and ends each level on bonus lanes. Steer with the mouse, a finger,
the keyboard or a gamepad.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Linked libraries from dpkg-shlibdeps; the mixer and the SVG rasteriser are opened at run time
# (platform/core/runtime_library.h), so they are named here, as are the fonts fontconfig finds.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, librsvg2-2, fonts-lato | fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/SquadgunDebLayout.cmake)
include(CPack)
