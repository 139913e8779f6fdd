# CMake's own precompiled header holds the build folder's path, which makes every checkout miss the compiler cache.
# Compiled from standard input in the root folder, it is the same file everywhere.
set(precompiled ${PROJECT_BINARY_DIR}/precompiled.pch)
separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
get_directory_property(options COMPILE_OPTIONS)
get_directory_property(definitions COMPILE_DEFINITIONS)
list(TRANSFORM definitions PREPEND -D)
add_custom_command(OUTPUT ${precompiled}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${options} ${definitions} -fpch-instantiate-templates
            -fdebug-compilation-dir=. -x c++-header - -o ${precompiled} < ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h
    WORKING_DIRECTORY /
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h ${CMAKE_CXX_COMPILER} COMMENT "Precompiling the library headers")
add_custom_target(precompiled_header DEPENDS ${precompiled})

function(use_precompiled_header target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_dependencies(${target} precompiled_header)
        target_compile_options(${target} PRIVATE "SHELL:-include-pch ${precompiled}")
    endif()
endfunction()
