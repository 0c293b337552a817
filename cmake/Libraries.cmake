find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)

# The tests' own clients and stand-in servers.
if(DRUBO7_TESTS)
    pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
