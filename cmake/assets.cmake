# The game reads the folder `assets` beside its binary: links to the hand-written folders, and what the tools bake.

set(PANTRY_ASSETS ${PROJECT_BINARY_DIR}/assets)
foreach(folder config levels Localizations)
    pantry_link(${PROJECT_SOURCE_DIR}/assets/${folder} ${PANTRY_ASSETS}/${folder})
endforeach()

# Each baking tool adds its output to this target.
add_custom_target(assets ALL)
