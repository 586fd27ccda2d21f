# What a Debian user installs, and the .deb CPack makes of it (tools/package).
#
#   /usr/lib/zintra/        the program folder: the program, its core and
#                           engine libraries, the resource bundle and the
#                           player page; the program finds them beside itself
#   /usr/bin/zintra         a relative symlink into the program folder (the
#                           program resolves its own folder through it)
#   /usr/share/applications/zintra.desktop, the icon, the package's doc files
#
# Tests and developer programs stay out: only the targets installed by name
# in src/, platform/engine and here are packaged.

include(GNUInstallDirs)
# Installing (and so packaging) builds nothing on its own: tools/package and
# the package test build just what is installed, not every test.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(_staging ${CMAKE_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${_staging})

set(ZINTRA_COMMAND ${CMAKE_INSTALL_FULL_BINDIR}/zintra)
file(RELATIVE_PATH _program_from_bin ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${ZINTRA_INSTALL_DIR}/zintra)
file(CREATE_LINK ${_program_from_bin} ${_staging}/zintra SYMBOLIC)
install(FILES ${_staging}/zintra DESTINATION ${CMAKE_INSTALL_BINDIR})

configure_file(${CMAKE_CURRENT_LIST_DIR}/zintra.desktop.in ${_staging}/zintra.desktop @ONLY)
install(FILES ${_staging}/zintra.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The brand's application picture (the tray icon) at the size it is drawn.
install(FILES ${CMAKE_SOURCE_DIR}/src/resources/image/logo/zintra/logo_2x.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/72x72/apps RENAME zintra.png)

# The changelog carries the program's version and its release date, both read
# from the program itself, so a rebuild gives the same bytes.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/app/appinfo.h _date_line REGEX "kBuiltInUpgradeDate\\[\\] = ")
string(REGEX MATCH "([0-9][0-9][0-9][0-9])/([0-9][0-9])/([0-9][0-9])" _date "${_date_line}")
if(NOT _date)
  message(FATAL_ERROR "No release date in src/app/appinfo.h")
endif()
math(EXPR _y "${CMAKE_MATCH_1}")
math(EXPR _m "${CMAKE_MATCH_2}")
math(EXPR _d "${CMAKE_MATCH_3}")
# Days since 1970-01-01 of a Gregorian date (years after 1970 only).
if(_m LESS_EQUAL 2)
  math(EXPR _y "${_y} - 1")
  math(EXPR _mp "${_m} + 9")
else()
  math(EXPR _mp "${_m} - 3")
endif()
math(EXPR _era "${_y} / 400")
math(EXPR _yoe "${_y} - ${_era} * 400")
math(EXPR _doy "(153 * ${_mp} + 2) / 5 + ${_d} - 1")
math(EXPR _doe "${_yoe} * 365 + ${_yoe} / 4 - ${_yoe} / 100 + ${_doy}")
math(EXPR _epoch "(${_era} * 146097 + ${_doe} - 719468) * 86400")
set(_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${_epoch})
string(TIMESTAMP ZINTRA_RELEASE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${_saved_epoch}")

set(ZINTRA_MAINTAINER "Zintra developers <packages@zintra.example>")
string(SUBSTRING "${ZINTRA_RELEASE_DATE}" 12 4 ZINTRA_RELEASE_YEAR)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${_staging}/changelog @ONLY)
# The fonts' licence text, as it lies beside them, in the copyright file's
# layout: every line indented by one blank, empty lines as " .".
set(_ofl ${CMAKE_SOURCE_DIR}/src/resources/font/OFL.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_ofl})
file(READ ${_ofl} ZINTRA_OFL_TEXT)
string(STRIP "${ZINTRA_OFL_TEXT}" ZINTRA_OFL_TEXT)
string(REPLACE "\n" "\n " ZINTRA_OFL_TEXT " ${ZINTRA_OFL_TEXT}")
foreach(_pass 1 2)
  string(REGEX REPLACE "\n[ \t]*\n" "\n .\n" ZINTRA_OFL_TEXT "${ZINTRA_OFL_TEXT}")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${_staging}/copyright @ONLY)
add_custom_command(OUTPUT ${_staging}/changelog.gz ${_staging}/zintra.1.gz
  COMMAND gzip -9 -n -c ${_staging}/changelog > ${_staging}/changelog.gz
  COMMAND gzip -9 -n -c ${CMAKE_CURRENT_LIST_DIR}/zintra.1 > ${_staging}/zintra.1.gz
  DEPENDS ${_staging}/changelog ${CMAKE_CURRENT_LIST_DIR}/zintra.1
  VERBATIM)
add_custom_target(zintra_package_docs ALL DEPENDS ${_staging}/changelog.gz ${_staging}/zintra.1.gz)
install(FILES ${_staging}/changelog.gz ${_staging}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zintra)
install(FILES ${_staging}/zintra.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zintra)
set(CPACK_PACKAGE_VENDOR "Zintra")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZINTRA_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "media finder, downloader and player")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Zintra finds media on video and music sites, turns page links into\n"
  "downloadable formats, downloads audio, video, images, subtitles and\n"
  "lyrics, and files them into a local media library with playlists and a\n"
  "music player.")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
# Libraries the binaries link come from dpkg-shlibdeps; these are what the
# program loads or starts at run time: the SQLite driver, the media player's
# back end, the media tools and the interface fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt5sql5-sqlite, libqt5multimedia5-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, ffmpeg, yt-dlp, fonts-open-sans, fonts-dejavu-core")
# Chinese, Japanese and Korean text, the elevation prompt of the self-update
# and the desktop's opener.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, pkexec, xdg-utils")
include(CPack)
