# The Debian package: the program folder under /opt/kelto as `cmake --install` lays it out, plus what
# a desktop expects of an installed program (commands on the PATH, menu entry, icons, AppStream
# metadata, manual page, copyright). Those extra files belong to the component "desktop", which a
# plain `cmake --install` of the portable folder leaves out; only the package installs it.
#   cpack -G DEB (from the build folder; scripts/package.sh does it in a folder of its own)
include_guard(GLOBAL)

set(KELTO_PACKAGE_PREFIX /opt/kelto)
set(KELTO_APP_ID "io.github.kelto.Kelto" CACHE STRING "Desktop and AppStream identifier")
set(KELTO_HOMEPAGE "https://github.com/kelto/kelto" CACHE STRING "Project home page")
set(KELTO_SCREENSHOT_URL "${KELTO_HOMEPAGE}/raw/main/docs/workbench.png"
    CACHE STRING "Address of the screenshot AppStream shows (docs/workbench.png)")
set(KELTO_MAINTAINER "Kelto developers <kelto@example.org>" CACHE STRING "Package maintainer")

# The package's version is the installed version the program itself reports (kelto --version) and
# the launcher's update check compares: the one in the shipped SoftInfo.xml.
file(READ ${CMAKE_SOURCE_DIR}/launcher/SoftInfo.xml kelto_soft_info)
if(NOT kelto_soft_info MATCHES "<Version>([^<]+)</Version>")
  message(FATAL_ERROR "launcher/SoftInfo.xml has no <Version>")
endif()
set(KELTO_VERSION ${CMAKE_MATCH_1})

find_program(KELTO_RSVG_CONVERT rsvg-convert)
find_program(KELTO_HELP2MAN help2man)
find_program(KELTO_GZIP gzip)
if(NOT KELTO_RSVG_CONVERT OR NOT KELTO_HELP2MAN OR NOT KELTO_GZIP)
  message(STATUS "No Debian package: rsvg-convert, help2man or gzip missing (scripts/deps.sh)")
  set(KELTO_CAN_PACKAGE OFF)
  return()
endif()
set(KELTO_CAN_PACKAGE ON)

set(src ${CMAKE_SOURCE_DIR}/packaging)
set(out ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${out})

# Menu entry and AppStream metadata, named after the application's identifier.
configure_file(${src}/kelto.desktop.in ${out}/${KELTO_APP_ID}.desktop @ONLY)
configure_file(${src}/kelto.metainfo.xml.in ${out}/${KELTO_APP_ID}.metainfo.xml @ONLY)

# The icon: the drawing and the sizes menus and software centres look for.
set(icon_files)
foreach(size 48 128 256)
  set(png ${out}/icons/${size}/${KELTO_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/icons/${size}
    COMMAND ${KELTO_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${src}/kelto.svg
    DEPENDS ${src}/kelto.svg VERBATIM)
  list(APPEND icon_files ${png})
  install(FILES ${png} DESTINATION /usr/share/icons/hicolor/${size}x${size}/apps
          COMPONENT desktop EXCLUDE_FROM_ALL)
endforeach()

# The manual page is the tool's own --help and --version, so it never tells another story.
add_custom_command(OUTPUT ${out}/kelto.1.gz
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=1767225600
          ${KELTO_HELP2MAN} --no-info --section=1
          "--name=command-line tool of the Kelto three-digit lottery workbench"
          --output=${out}/kelto.1 $<TARGET_FILE:kelto>
  COMMAND ${KELTO_GZIP} -9nf ${out}/kelto.1
  DEPENDS kelto ${CMAKE_SOURCE_DIR}/launcher/SoftInfo.xml VERBATIM)

configure_file(${src}/changelog.in ${out}/changelog @ONLY)
add_custom_command(OUTPUT ${out}/changelog.gz
  COMMAND sh -c "${KELTO_GZIP} -9n -c '${out}/changelog' > '${out}/changelog.gz'"
  DEPENDS ${out}/changelog VERBATIM)

# The launcher has no command line to describe: its short page is written by hand.
add_custom_command(OUTPUT ${out}/kelto-workbench.1.gz
  COMMAND sh -c "${KELTO_GZIP} -9n -c '${src}/kelto-workbench.1' > '${out}/kelto-workbench.1.gz'"
  DEPENDS ${src}/kelto-workbench.1 VERBATIM)

add_custom_target(kelto_package_files ALL
  DEPENDS ${icon_files} ${out}/kelto.1.gz ${out}/kelto-workbench.1.gz ${out}/changelog.gz)

# Commands on the PATH: links into the program folder, which the program finds from its own
# executable's resolved path.
file(CREATE_LINK ${KELTO_PACKAGE_PREFIX}/kelto ${out}/kelto SYMBOLIC)
file(CREATE_LINK ${KELTO_PACKAGE_PREFIX}/Starter ${out}/kelto-workbench SYMBOLIC)

install(FILES ${out}/kelto ${out}/kelto-workbench DESTINATION /usr/bin
        COMPONENT desktop EXCLUDE_FROM_ALL)
install(FILES ${out}/${KELTO_APP_ID}.desktop DESTINATION /usr/share/applications
        COMPONENT desktop EXCLUDE_FROM_ALL)
install(FILES ${out}/${KELTO_APP_ID}.metainfo.xml DESTINATION /usr/share/metainfo
        COMPONENT desktop EXCLUDE_FROM_ALL)
install(FILES ${src}/kelto.svg DESTINATION /usr/share/icons/hicolor/scalable/apps
        RENAME ${KELTO_APP_ID}.svg COMPONENT desktop EXCLUDE_FROM_ALL)
install(FILES ${out}/kelto.1.gz ${out}/kelto-workbench.1.gz DESTINATION /usr/share/man/man1
        COMPONENT desktop EXCLUDE_FROM_ALL)
install(FILES ${src}/copyright ${out}/changelog.gz DESTINATION /usr/share/doc/kelto
        COMPONENT desktop EXCLUDE_FROM_ALL)
install(FILES ${src}/lintian-overrides DESTINATION /usr/share/lintian/overrides
        RENAME kelto COMPONENT desktop EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelto)
set(CPACK_PACKAGE_VERSION ${KELTO_VERSION})
set(CPACK_PACKAGE_CONTACT ${KELTO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KELTO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three-digit lottery workbench: pick, filter, validate bets")
set(CPACK_PACKAGE_DESCRIPTION
    "A workbench for the three-digit games Pick 3 (排列三) and Fucai 3D\n\
(福彩3D): choose digits per position, generate bets, cut them down with\n\
filters, validate the filters against the real draw history shipped with\n\
the program, and check prizes. The kelto command runs the same work\n\
without windows. Draws, setups and settings are kept in the user's home.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KELTO_HOMEPAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Libraries from dpkg-shlibdeps; the windowing plug-in and the Chinese fonts and translations are
# loaded at run time, so no linker finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# Install with DESTDIR, so that the desktop files' absolute destinations land in the package, and
# install the program (the unnamed component) and the desktop files, nothing else.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${KELTO_PACKAGE_PREFIX})
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};kelto;Unspecified;/;${CMAKE_BINARY_DIR};kelto;desktop;/")
include(CPack)
