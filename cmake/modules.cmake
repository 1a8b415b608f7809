# How a folder of art and code becomes NAME.mod.

set(BRINDLECOVE_BAKED_ART "" CACHE PATH "Take baked art from another build's art folder instead of baking it")
set(BRINDLECOVE_BAKE_CACHE ${PROJECT_SOURCE_DIR}/.cache/bake CACHE PATH "Where rendered pictures are kept between bakes")

# Each bake uses every core by itself.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS bake=2)
add_custom_target(art)      # everything that is baked
add_custom_target(modules)  # every module of the package

# Sets `out` to the C++ sources in the given folders and below them.
function(brindlecove_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Code that goes into a module. A single unique symbol would keep the module, and its statics, loaded for ever.
function(brindlecove_module_code target)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# brindlecove_module(NAME ART folder... [SOURCES file...] [LIBRARIES target...] [SOUND_SUFFIX text] [DESTINATION folder])
# Makes the target NAME_module. The shared art is always added; without a DESTINATION it goes into the package.
function(brindlecove_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOUND_SUFFIX;DESTINATION" "ART;SOURCES;LIBRARIES")

    if(BRINDLECOVE_BAKED_ART)
        set(art ${BRINDLECOVE_BAKED_ART}/${name}.art)
    else()
        set(art ${PROJECT_BINARY_DIR}/art/${name}.art)
        set(folders "")
        foreach(folder IN LISTS arg_ART ITEMS ${PROJECT_SOURCE_DIR}/art)
            cmake_path(ABSOLUTE_PATH folder)
            list(APPEND folders ${folder})
        endforeach()
        list(TRANSFORM folders APPEND /*.svg OUTPUT_VARIABLE drawings)
        list(TRANSFORM folders APPEND /*.sox OUTPUT_VARIABLE recipes)
        file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${drawings} ${recipes} ${PROJECT_SOURCE_DIR}/po/*.po)
        if(arg_SOUND_SUFFIX)
            set(sounds --sound-suffix ${arg_SOUND_SUFFIX})
        endif()
        add_custom_command(OUTPUT ${art}
            COMMAND brindlecove-bake art --art ${folders} --po ${PROJECT_SOURCE_DIR}/po ${sounds}
                    --cache ${BRINDLECOVE_BAKE_CACHE} --out ${art}
            DEPENDS brindlecove-bake ${inputs}
            JOB_POOL bake
            COMMENT "Baking ${name}"
            VERBATIM)
    endif()
    add_custom_target(${name}_art DEPENDS ${art})
    add_dependencies(art ${name}_art)

    if(arg_SOURCES)
        add_library(${name}_code MODULE ${arg_SOURCES})
        brindlecove_module_code(${name}_code)
        target_link_libraries(${name}_code PRIVATE brindlecove_platform ${arg_LIBRARIES})
        # The game has the platform library loaded already; a module names no path of the machine that built it.
        set_target_properties(${name}_code PROPERTIES SKIP_BUILD_RPATH ON)
        set(code $<TARGET_FILE:${name}_code>)
    endif()

    if(arg_DESTINATION)
        set(module ${arg_DESTINATION}/${name}.mod)
    else()
        set(module ${PACKAGE_DIR}/modules/${name}.mod)
        install(FILES ${module} DESTINATION share/brindlecove/modules)
    endif()
    add_custom_command(OUTPUT ${module}
        COMMAND brindlecove-pack ${module} ${art} ${code}
        DEPENDS brindlecove-pack ${art} ${code}
        COMMENT "Packing ${name}.mod"
        VERBATIM)
    add_custom_target(${name}_module ALL DEPENDS ${module})
    add_dependencies(${name}_module ${name}_art)
    if(NOT arg_DESTINATION)
        add_dependencies(modules ${name}_module)
    endif()
endfunction()
