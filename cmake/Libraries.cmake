find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_ttf SDL2_image openal sqlite3 pugixml cpp-httplib openssl fmt)
# Everything is compiled with the same flags, so that one precompiled header serves all.
include_directories(SYSTEM ${LIBRARIES_INCLUDE_DIRS})
add_compile_options(${LIBRARIES_CFLAGS_OTHER})

find_file(MAIN_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)
find_file(FALLBACK_FONT NanumSquareRoundB.ttf PATHS /usr/share/fonts/truetype/nanum REQUIRED)
