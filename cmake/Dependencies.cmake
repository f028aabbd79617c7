# Every library is a system package; scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET
  bullet fontconfig freetype2 glesv2 libcrypto SDL2_image yaml-cpp zlib)
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE nlohmann_json::nlohmann_json)

# Only the headers: the library is loaded at the first request (src/engine/net/http.cpp).
pkg_check_modules(CURL REQUIRED libcurl>=7.87)
target_include_directories(engine_libraries SYSTEM INTERFACE ${CURL_INCLUDE_DIRS})
target_link_libraries(engine_libraries INTERFACE ${CMAKE_DL_LIBS})

pkg_check_modules(DESKTOP REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
add_library(desktop_libraries INTERFACE)
target_link_libraries(desktop_libraries INTERFACE PkgConfig::DESKTOP CLI11::CLI11)
