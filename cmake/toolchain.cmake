# Language level, warnings and the tools that speed the build up.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC below 13 frees temporaries in co_await expressions twice. Use clang++-19 or GCC 13+.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Fused multiply-add would make the same seed play differently from one processor to the next.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)
# Option records are filled with designated initialisers that name only what differs from the default.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    # Clang 19 reports a deprecated call inside libstdc++ 12 at every use of stable_sort.
    add_compile_options(-Wno-deprecated-declarations)
endif()

if(PANTRY_EDITOR)
    add_compile_definitions(PANTRY_EDITOR)
endif()

if(PANTRY_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # The standard library checks its own preconditions too, such as reading an empty optional, which the sanitizers
    # let pass.
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_library(leak_check OBJECT ${CMAKE_CURRENT_LIST_DIR}/leak_check.cpp)
    target_compile_options(leak_check PRIVATE -fno-sanitize=all)
    link_libraries(leak_check)
endif()

if(PANTRY_THREAD_SANITIZE)
    # Passes split over the cores write side by side: this build finds two threads at one place.
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
    add_library(thread_check OBJECT ${CMAKE_CURRENT_LIST_DIR}/thread_check.cpp)
    target_compile_options(thread_check PRIVATE -fno-sanitize=all)
    link_libraries(thread_check)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths are kept relative to the checkout, so that another clone or work tree finds the same cache entries.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    # What every frame runs is marked [[gnu::hot]] and kept together, apart from the rest of the code: a frame that
    # comes back to it cold, after the driver and the other threads have run, then finds it on a few pages, in order.
    add_link_options(-fuse-ld=mold -Wl,-z,keep-text-section-prefix)
endif()
