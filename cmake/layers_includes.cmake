# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless each row of cmake/layers.txt names exactly the folders its
# folder's code includes (besides its own), so the table, and the links and
# the picture drawn from it, say what the code does.
#   cmake -P cmake/layers_includes.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)
get_filename_component(src ${CMAKE_CURRENT_LIST_DIR}/../src ABSOLUTE)

battenley_layers_read()
set(faults)
foreach(folder IN LISTS battenley_layers)
    battenley_layer_key(${folder} key)
    file(GLOB files ${src}/${folder}/*.h ${src}/${folder}/*.cpp)
    list(SORT files)
    set(included)
    foreach(file IN LISTS files)
        file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS lines)
            # "ui/shared/text.h" is of ui/shared, "core/random.h" of core.
            if(NOT line MATCHES "\"((ui/)?[a-z_0-9]+)/")
                continue()
            endif()
            set(other ${CMAKE_MATCH_1})
            if(other STREQUAL folder OR NOT other IN_LIST battenley_layers)
                continue()
            endif()
            if(NOT other IN_LIST included)
                list(APPEND included ${other})
                if(NOT other IN_LIST battenley_layer_includes_${key})
                    file(RELATIVE_PATH where ${src} ${file})
                    list(APPEND faults "src/${folder} includes src/${other} (src/${where}), \
which its row does not name")
                endif()
            endif()
        endforeach()
    endforeach()
    foreach(other IN LISTS battenley_layer_includes_${key})
        if(NOT other IN_LIST included)
            list(APPEND faults "the row of src/${folder} names src/${other}, \
which its code no longer includes")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " faults)
    message(FATAL_ERROR "cmake/layers.txt does not say what the code includes:\n  ${faults}\n"
                        "Put the row right, then redraw the map (in the source folder) with\n"
                        "    cmake -P cmake/layers_map.cmake")
endif()
message(STATUS "Each row of the layers names the folders its code includes.")
