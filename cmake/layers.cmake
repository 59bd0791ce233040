# A layer is a static library made of one folder of src/. Its include path holds a link to that folder alone, so a
# file can include only the layers that its own layer uses, and the compiler holds the layering rule.

# The sources below a folder. New files are picked up by the next build.
function(pantry_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Links `link` to `target` by a relative path, so that the checkout can be moved.
function(pantry_link target link)
    cmake_path(GET link PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    file(RELATIVE_PATH relative ${folder} ${target})
    file(CREATE_LINK ${relative} ${link} SYMBOLIC)
endfunction()

# pantry_layer(NAME [USES layers and public libraries...] [PRIVATE libraries...])
function(pantry_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE")
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(include_root ${PROJECT_BINARY_DIR}/layers/${name})
    pantry_link(${folder} ${include_root}/${name})
    pantry_sources(sources ${folder})
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
endfunction()
