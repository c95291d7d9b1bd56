# Bakes assets/ into module archives: one rule for each scene file, so that only what changed is baked again.

set(ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(BAKED ${PROJECT_BINARY_DIR}/art)
set(MODULES ${PROJECT_BINARY_DIR}/modules)

if(LATCHKEY_MODULES_FROM)
    file(CREATE_LINK ${LATCHKEY_MODULES_FROM} ${MODULES} SYMBOLIC)
    install(DIRECTORY ${LATCHKEY_MODULES_FROM}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/latchkey)
    function(add_game_module)
    endfunction()
    function(add_host_module)
    endfunction()
    function(bake_folder)
    endfunction()
    return()
endif()

find_file(FIELD_FONT NotoSerif-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/noto noto REQUIRED)
file(MAKE_DIRECTORY ${BAKED}/tiles ${MODULES})
# Each baker already works on several cores.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS baking=4)

file(GLOB tile_sources CONFIGURE_DEPENDS ${ASSETS}/common/tiles/*.svg)
foreach(source IN LISTS tile_sources)
    cmake_path(GET source STEM name)
    list(APPEND TILES ${BAKED}/tiles/${name}.jpg)
    add_custom_command(OUTPUT ${BAKED}/tiles/${name}.jpg
        COMMAND baker tile ${source} ${BAKED}/tiles/${name}.jpg
        DEPENDS baker ${source} COMMENT "Baking the tile ${name}" VERBATIM)
endforeach()
add_custom_target(art-tiles DEPENDS ${TILES})
add_custom_target(all-modules ALL)

# Makes the target art-<folder>, whose property OUTPUTS lists its baked scenes and sounds.
function(bake_folder folder)
    file(GLOB scenes CONFIGURE_DEPENDS ${ASSETS}/${folder}/*.yaml)
    list(REMOVE_ITEM scenes ${ASSETS}/common/texts.yaml)
    foreach(scene IN LISTS scenes)
        cmake_path(GET scene STEM name)
        set(out ${BAKED}/${folder}/${name})
        list(APPEND outputs ${out}/part.json)
        add_custom_command(OUTPUT ${out}/part.json
            COMMAND baker scene ${scene} ${out} ${BAKED}/tiles ${ASSETS}/common/texts.yaml
            DEPENDS baker ${scene} ${TILES} DEPFILE ${out}/part.d JOB_POOL baking
            COMMENT "Baking ${folder}/${name}" VERBATIM)
    endforeach()

    file(GLOB recipes CONFIGURE_DEPENDS ${ASSETS}/${folder}/sounds/*.sh)
    file(MAKE_DIRECTORY ${BAKED}/${folder})
    foreach(recipe IN LISTS recipes)
        cmake_path(GET recipe STEM name)
        list(APPEND outputs ${BAKED}/${folder}/${name}.ogg)
        add_custom_command(OUTPUT ${BAKED}/${folder}/${name}.ogg
            COMMAND bash ${recipe} ${BAKED}/${folder}/${name}.ogg
            DEPENDS ${recipe} ${ASSETS}/common/sound-kit.sh COMMENT "Recording ${folder}/${name}" VERBATIM)
    endforeach()

    add_custom_target(art-${folder} DEPENDS ${outputs})
    add_dependencies(art-${folder} art-tiles)
    set_target_properties(art-${folder} PROPERTIES OUTPUTS "${outputs}")
endfunction()

# `game` is "-" for the host. The module takes those outputs of the further folders that match `pattern`.
function(pack_module module game own pattern)
    get_target_property(outputs art-${own} OUTPUTS)
    foreach(folder IN LISTS ARGN)
        get_target_property(more art-${folder} OUTPUTS)
        list(FILTER more INCLUDE REGEX ${pattern})
        list(APPEND outputs ${more})
    endforeach()
    list(TRANSFORM outputs REPLACE "/part\\.json$" "" OUTPUT_VARIABLE inputs)
    add_custom_command(OUTPUT ${MODULES}/${module}.zip
        COMMAND baker pack ${MODULES}/${module}.zip ${game} ${inputs} ${FIELD_FONT}
        DEPENDS baker ${outputs} COMMENT "Packing ${module}" VERBATIM)
    add_custom_target(module-${module} DEPENDS ${MODULES}/${module}.zip)
    add_dependencies(all-modules module-${module})
    list(TRANSFORM ARGN PREPEND art-)
    add_dependencies(module-${module} art-${own} ${ARGN})
    install(FILES ${MODULES}/${module}.zip DESTINATION ${CMAKE_INSTALL_DATADIR}/latchkey)
endfunction()

function(add_game_module slot game)
    bake_folder(${game})
    pack_module(Game${slot} ${game} ${game} . common)
endfunction()

# The hub shows a poster from each of the games.
function(add_host_module)
    bake_folder(host)
    pack_module(Host - host /poster/ ${ARGN})
endfunction()

bake_folder(common)
