# SPDX-License-Identifier: GPL-3.0-or-later
# The layers table (cmake/layers.txt) read for the build, the layer tests and
# the map in docs/architecture.md; usable in a project and in a script.
#
# battenley_layers_read() sets, in the caller's scope:
#   battenley_layers                  the folders, top first (ui/shell ... core)
#   battenley_layer_holds_<key>       what the folder holds
#   battenley_layer_includes_<key>    the folders its code includes
# where <key> is the folder with "/" made "_" (battenley_layer_key).

set(BATTENLEY_LAYERS_TABLE ${CMAKE_CURRENT_LIST_DIR}/layers.txt)

function(battenley_layer_key folder key_var)
    string(REPLACE "/" "_" key "${folder}")
    set(${key_var} ${key} PARENT_SCOPE)
endfunction()

function(battenley_layers_fail)
    string(JOIN "" message ${ARGN})
    message(FATAL_ERROR "cmake/layers.txt: ${message}")
endfunction()

macro(battenley_layers_read)
    battenley_layers_parse(${BATTENLEY_LAYERS_TABLE})
endmacro()

function(battenley_layers_parse table)
    file(READ ${table} text)
    string(REGEX REPLACE "(^|\n)[ \t]*#[^\n]*" "\\1" text "${text}")
    # The rows are read as CMake lists, which these would split or bind.
    string(FIND "${text}" ";" semicolon)
    string(FIND "${text}" "[" open)
    string(FIND "${text}" "]" close)
    if(semicolon GREATER -1 OR open GREATER -1 OR close GREATER -1)
        battenley_layers_fail("no ';', '[' or ']', please: the rows are read as CMake lists")
    endif()
    string(REPLACE "\n" ";" lines "${text}")
    set(folders)
    set(keys)
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*$")
            continue()
        endif()
        if(NOT line MATCHES "^([^|]*)\\|([^|]*)\\|([^|]*)$")
            battenley_layers_fail("a row is \"folder | holds | includes\", not \"${line}\"")
        endif()
        string(STRIP "${CMAKE_MATCH_1}" folder)
        string(STRIP "${CMAKE_MATCH_2}" holds)
        string(STRIP "${CMAKE_MATCH_3}" includes)
        string(REGEX REPLACE "[ \t]+" ";" includes "${includes}")
        if(folder IN_LIST folders)
            battenley_layers_fail("src/${folder} has two rows")
        endif()
        battenley_layer_key(${folder} key)
        list(APPEND folders ${folder})
        list(APPEND keys ${key})
        set(holds_${key} "${holds}")
        set(includes_${key} ${includes})
    endforeach()
    # One way: each folder includes only folders written below it.
    set(below ${folders})
    foreach(folder key IN ZIP_LISTS folders keys)
        list(POP_FRONT below)
        foreach(included IN LISTS includes_${key})
            if(NOT included IN_LIST below)
                battenley_layers_fail(
                    "src/${folder} includes src/${included}, which is not written below it")
            endif()
        endforeach()
    endforeach()
    set(battenley_layers ${folders} PARENT_SCOPE)
    foreach(key IN LISTS keys)
        set(battenley_layer_holds_${key} "${holds_${key}}" PARENT_SCOPE)
        set(battenley_layer_includes_${key} ${includes_${key}} PARENT_SCOPE)
    endforeach()
endfunction()

# Every folder `folder`'s code may include besides its own: the folders it
# includes and, since their headers include theirs, all they may include.
function(battenley_layer_reach folder reach_var)
    set(reach)
    set(todo ${folder})
    while(todo)
        list(POP_FRONT todo next)
        battenley_layer_key(${next} key)
        foreach(included IN LISTS battenley_layer_includes_${key})
            if(NOT included IN_LIST reach)
                list(APPEND reach ${included})
                list(APPEND todo ${included})
            endif()
        endforeach()
    endwhile()
    set(${reach_var} ${reach} PARENT_SCOPE)
endfunction()

# Gives `target`, built from src/`folder`, its place in the layers: an
# include folder of its own holding a link to src/`folder` alone, through
# which its code and its users write "`folder`/name.h", and links to the
# libraries of the folders the table lets it include (declared before it).
# The layer tests find the target again through the global property
# BATTENLEY_LAYER_TARGET_<key>.
function(battenley_layer target folder)
    battenley_layer_key(${folder} key)
    if(NOT folder IN_LIST battenley_layers)
        battenley_layers_fail("${target} is built from src/${folder}, which has no row")
    endif()
    set(include_root ${CMAKE_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)

    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        set(scope PRIVATE)
    else()
        set(scope PUBLIC)
    endif()
    target_include_directories(${target} ${scope} ${include_root})
    foreach(included IN LISTS battenley_layer_includes_${key})
        battenley_layer_key(${included} included_key)
        get_property(included_target GLOBAL PROPERTY BATTENLEY_LAYER_TARGET_${included_key})
        if(NOT included_target)
            message(FATAL_ERROR "src/${folder} includes src/${included}, "
                                "whose library is not declared yet: declare it first")
        endif()
        target_link_libraries(${target} ${scope} ${included_target})
    endforeach()
    set_property(GLOBAL PROPERTY BATTENLEY_LAYER_TARGET_${key} ${target})
    set_property(GLOBAL PROPERTY BATTENLEY_LAYER_FOLDER_OF_${target} ${folder})
    set_property(GLOBAL APPEND PROPERTY BATTENLEY_LAYER_TARGETS ${target})
endfunction()

# Stops the configuration where a folder's library links the library of a
# folder its row does not name (those links come from the table alone) or,
# when the whole game is built, where a row has no library.
function(battenley_layers_check_build)
    get_property(targets GLOBAL PROPERTY BATTENLEY_LAYER_TARGETS)
    if(BATTENLEY_GAME)
        foreach(folder IN LISTS battenley_layers)
            battenley_layer_key(${folder} key)
            get_property(target GLOBAL PROPERTY BATTENLEY_LAYER_TARGET_${key})
            if(NOT target)
                battenley_layers_fail("src/${folder} has a row but no library: "
                                      "declare it with battenley_layer()")
            endif()
        endforeach()
    endif()
    foreach(target IN LISTS targets)
        get_property(folder GLOBAL PROPERTY BATTENLEY_LAYER_FOLDER_OF_${target})
        battenley_layer_key(${folder} key)
        get_target_property(links ${target} LINK_LIBRARIES)
        foreach(linked IN LISTS links)
            if(NOT linked IN_LIST targets)
                continue()
            endif()
            get_property(linked_folder GLOBAL PROPERTY BATTENLEY_LAYER_FOLDER_OF_${linked})
            if(NOT linked_folder IN_LIST battenley_layer_includes_${key})
                battenley_layers_fail("${target} links ${linked}, but the row of src/${folder} "
                                      "does not name src/${linked_folder}")
            endif()
        endforeach()
    endforeach()
endfunction()
