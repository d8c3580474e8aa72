# Each library becomes the target PkgConfig::NAME; packages.txt names the Debian packages.
find_package(PkgConfig REQUIRED)
foreach(library
        alsa sdl2 SDL2_mixer libmpg123 glesv2 cairo libpng libdeflate pangocairo glib-2.0 librsvg-2.0
        libcurl openssl zlib libzip pugixml fmt sleef sqlite3 lame)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
    # Some .pc files set feature macros, which the precompiled header was not built with.
    set_target_properties(PkgConfig::${library} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
endforeach()
