# Converting pictures and fonts at build time, with the tools of the package
# (find_package(quorrel) imports them as quorrel::quorrel_image and
# quorrel::quorrel_font) or of a Quorrel added as a subdirectory (built on
# demand, only when a target converts something).
#
#   quorrel_add_picture(<target> <name> <picture>
#                       [WIDTH w] [HEIGHT h] [STRETCH] [DITHER method] [LEVEL n] [INVERT]
#                       [GAMMA g] [BRIGHTNESS b] [CONTRAST c] [BACKGROUND white|black])
#       <name>.h: uint8_t <name>[], int32_t <name>_width, <name>_height, for draw_bitmap.
#
#   quorrel_add_font(<target> <name> <font file> SIZE px
#                    [CHARS set] [TEXT text] [NAMESPACE ns] [COLUMN])
#       <name>.h declares `const quorrel::BitmapFont <name>` (with COLUMN,
#       `const uint8_t <name>[96][6]`); its definition, <name>.cpp, is compiled
#       into <target>.
#
# Relative paths are from the calling folder. The files are written to
# <build folder>/quorrel_generated/<target>/, which goes on the target's
# include path (#include "<name>.h"), and are made again when the input or
# the tool changes.
include_guard(GLOBAL)

# The command and the dependency that run `tool`: an alias of a target of this
# build depends on the target itself, so that it is built first.
function(_quorrel_tool tool caller command_var depends_var)
    if(NOT TARGET quorrel::${tool})
        message(FATAL_ERROR "${caller}: the tool quorrel::${tool} is not available: install Quorrel with its "
                            "tools (${tool} needs libjpeg for pictures, libfreetype-dev for fonts), or add Quorrel as "
                            "a subdirectory on a machine that has them")
    endif()
    get_target_property(real quorrel::${tool} ALIASED_TARGET)
    if(real)
        set(${depends_var} ${real} PARENT_SCOPE)
    else()
        set(${depends_var} $<TARGET_FILE:quorrel::${tool}> PARENT_SCOPE)
    endif()
    set(${command_var} $<TARGET_FILE:quorrel::${tool}> PARENT_SCOPE)
endfunction()

function(_quorrel_generated_dir target caller dir_var)
    if(NOT TARGET ${target})
        message(FATAL_ERROR "${caller}: ${target} is not a target")
    endif()
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/quorrel_generated/${target})
    file(MAKE_DIRECTORY ${dir})
    target_include_directories(${target} PRIVATE ${dir})
    set(${dir_var} ${dir} PARENT_SCOPE)
endfunction()

function(_quorrel_check_name name caller)
    if(NOT name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
        message(FATAL_ERROR "${caller}: \"${name}\" is not a C++ identifier")
    endif()
endfunction()

function(quorrel_add_picture target name picture)
    cmake_parse_arguments(PARSE_ARGV 3 arg "STRETCH;INVERT" "WIDTH;HEIGHT;DITHER;LEVEL;GAMMA;BRIGHTNESS;CONTRAST;BACKGROUND" "")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "quorrel_add_picture: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
    endif()
    _quorrel_check_name(${name} quorrel_add_picture)
    _quorrel_tool(quorrel_image quorrel_add_picture tool tool_depends)
    _quorrel_generated_dir(${target} quorrel_add_picture dir)
    get_filename_component(picture ${picture} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set(options --name ${name})
    foreach(value WIDTH HEIGHT DITHER LEVEL GAMMA BRIGHTNESS CONTRAST BACKGROUND)
        if(DEFINED arg_${value})
            string(TOLOWER ${value} option)
            list(APPEND options --${option} ${arg_${value}})
        endif()
    endforeach()
    foreach(flag STRETCH INVERT)
        if(arg_${flag})
            string(TOLOWER ${flag} option)
            list(APPEND options --${option})
        endif()
    endforeach()
    set(out ${dir}/${name}.h)
    add_custom_command(OUTPUT ${out}
        COMMAND ${tool} ${picture} -o ${out} ${options}
        DEPENDS ${tool_depends} ${picture}
        COMMENT "quorrel_image: ${picture} into ${name}.h"
        VERBATIM)
    target_sources(${target} PRIVATE ${out})
endfunction()

function(quorrel_add_font target name font)
    cmake_parse_arguments(PARSE_ARGV 3 arg "COLUMN" "SIZE;CHARS;TEXT;NAMESPACE" "")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "quorrel_add_font: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT DEFINED arg_SIZE)
        message(FATAL_ERROR "quorrel_add_font: SIZE is required (the font's size in pixels)")
    endif()
    _quorrel_check_name(${name} quorrel_add_font)
    _quorrel_tool(quorrel_font quorrel_add_font tool tool_depends)
    _quorrel_generated_dir(${target} quorrel_add_font dir)
    get_filename_component(font ${font} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set(options --size ${arg_SIZE} --name ${name})
    foreach(value CHARS TEXT NAMESPACE)
        if(DEFINED arg_${value})
            string(TOLOWER ${value} option)
            list(APPEND options --${option} ${arg_${value}})
        endif()
    endforeach()
    if(arg_COLUMN)
        list(APPEND options --format column)
    endif()
    add_custom_command(OUTPUT ${dir}/${name}.cpp ${dir}/${name}.h
        COMMAND ${tool} ${font} -o ${dir}/${name}.cpp --header ${dir}/${name}.h ${options}
        DEPENDS ${tool_depends} ${font}
        COMMENT "quorrel_font: ${font} at ${arg_SIZE} px into ${name}.cpp and ${name}.h"
        VERBATIM)
    target_sources(${target} PRIVATE ${dir}/${name}.cpp ${dir}/${name}.h)
endfunction()
