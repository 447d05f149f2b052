# Shared compile settings for every target of the project.
add_library(mc_settings INTERFACE)
target_compile_options(mc_settings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
                                             -Wnon-virtual-dtor -Woverloaded-virtual)
# GCC 12 reports std::string inserts as overlapping copies at -O2 (a known false positive).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(mc_settings INTERFACE -Wno-restrict)
endif()
if(MC_WERROR)
    target_compile_options(mc_settings INTERFACE -Werror)
endif()
if(MC_SANITIZE)
    target_compile_options(mc_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
    target_link_options(mc_settings INTERFACE -fsanitize=address,undefined)
endif()
# Floats stay 32-bit floats: no fused or reassociated arithmetic, so quoted figures reproduce.
target_compile_options(mc_settings INTERFACE -ffp-contract=off)
