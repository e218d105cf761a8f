# Every library comes from the system: see scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(benchmark REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET libsecret-1 libnotify)
pkg_check_modules(Data REQUIRED IMPORTED_TARGET libzip pugixml libcrypto)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(MariaDb REQUIRED IMPORTED_TARGET libmariadb)

# Recast and Detour ship no package file, and their headers include each other by bare name.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(Navigation INTERFACE)
target_include_directories(Navigation SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(Navigation INTERFACE Recast Detour DetourTileCache)
