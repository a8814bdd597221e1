# The `assets` target turns the text sources in assets/ into what the game loads, in <build>/assets.

set(NORVANE_ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(NORVANE_ASSETS ${PROJECT_BINARY_DIR}/assets)

# Tables, scenes, templates and shaders are loaded as they are written.
add_custom_target(assets ALL
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/bake/copy_sources.py
            ${NORVANE_ASSET_SOURCES} ${NORVANE_ASSETS}
    COMMENT "Copying tables, scenes, templates and shaders")

find_file(NORVANE_LATIN_FONT Play-Regular.ttf PATHS /usr/share/fonts/truetype/play REQUIRED)
find_file(NORVANE_BOLD_FONT Play-Bold.ttf PATHS /usr/share/fonts/truetype/play REQUIRED)
find_file(NORVANE_CHINESE_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
file(COPY ${NORVANE_LATIN_FONT} ${NORVANE_BOLD_FONT} ${NORVANE_CHINESE_FONT}
     DESTINATION ${NORVANE_ASSETS}/Fonts)

# Drawings become atlas pages and textures. A step that generates drawings writes them below
# NORVANE_GENERATED_ART, laid out like assets/, and makes `sprites` depend on it.
set(NORVANE_GENERATED_ART ${PROJECT_BINARY_DIR}/sprites/generated)
add_custom_target(sprites
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/bake/bake_sprites.py
            ${NORVANE_ASSET_SOURCES} ${NORVANE_ASSETS} ${PROJECT_BINARY_DIR}/sprites
    COMMENT "Baking sprites")
add_dependencies(assets sprites)

add_custom_target(stage_maps
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/bake/draw_stage_maps.py
            ${NORVANE_ASSET_SOURCES} ${NORVANE_GENERATED_ART}
    COMMENT "Drawing the stage maps")
add_dependencies(sprites stage_maps)
