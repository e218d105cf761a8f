option(EBRIN_FOLDER_UNITS "Compile the sources of each folder as one unit, which is several times faster" ON)
set(EBRIN_UNIT_FILES 3 CACHE STRING "The most sources in one unit: a folder with more is split, which an edit costs less")

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools ${PROJECT_SOURCE_DIR})
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)
target_compile_options(common INTERFACE
    -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
    # GCC 12 raises these falsely inside the standard library, and the last for any source compiled by inclusion.
    "$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-maybe-uninitialized;-Wno-stringop-overread;-Wno-subobject-linkage>")
target_link_libraries(common INTERFACE fmt::fmt Threads::Threads)

# Gives a target every source under a folder, but for main.cpp and the sub-folders named after EXCEPT.
function(ebrin_sources target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" EXCEPT)
    get_filename_component(folder ${folder} ABSOLUTE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    foreach(excepted IN LISTS arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${folder}/${excepted}/")
    endforeach()
    target_link_libraries(${target} PRIVATE common)

    if(NOT EBRIN_FOLDER_UNITS)
        list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/)
        target_sources(${target} PRIVATE ${sources})
        return()
    endif()

    # CMake's own unity files hold absolute paths, which would keep two checkouts from sharing a ccache.
    set(units ${folder})
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH unit)
        list(APPEND units ${unit})
        list(APPEND sources_${unit} ${source})
    endforeach()
    list(REMOVE_DUPLICATES units)
    foreach(unit IN LISTS units)
        ebrin_write_units(${target} ${unit} "${sources_${unit}}")
    endforeach()
endfunction()

# Splits the sources of one folder, in order, into parts that differ in size by one file at most, and so stay the same
# from build to build. The parts are UNIT.cpp, UNIT.2.cpp and on; the global property EBRIN_UNITS_<UNIT> lists them.
function(ebrin_write_units target unit sources)
    list(LENGTH sources count)
    math(EXPR parts "(${count} + ${EBRIN_UNIT_FILES} - 1) / ${EBRIN_UNIT_FILES}")
    if(parts EQUAL 0)
        set(parts 1)
    endif()
    set(text "")
    set(part 1)
    set(index 0)
    foreach(source IN LISTS sources)
        # The source's part, from 1: the parts differ in size by one file at most.
        math(EXPR own "${index} * ${parts} / ${count} + 1")
        if(NOT own EQUAL part)
            ebrin_write_unit(${target} ${unit} ${part} "${text}")
            set(text "")
            set(part ${own})
        endif()
        string(APPEND text "#include \"${source}\"\n")
        math(EXPR index "${index} + 1")
    endforeach()
    ebrin_write_unit(${target} ${unit} ${part} "${text}")
endfunction()

function(ebrin_write_unit target unit part text)
    if(part EQUAL 1)
        set(file ${PROJECT_BINARY_DIR}/units/${unit}.cpp)
    else()
        set(file ${PROJECT_BINARY_DIR}/units/${unit}.${part}.cpp)
    endif()
    file(CONFIGURE OUTPUT ${file} CONTENT "${text}")
    target_sources(${target} PRIVATE ${file})
    set_property(GLOBAL APPEND PROPERTY EBRIN_UNITS_${unit} ${file})
endfunction()

# A folder as a library. It is made of plain objects, so that components which only a scene names are still linked.
function(ebrin_library target folder)
    add_library(${target} OBJECT)
    ebrin_sources(${target} ${folder} ${ARGN})
endfunction()

function(ebrin_program target main)
    add_executable(${target} ${main})
    target_link_libraries(${target} PRIVATE common ${ARGN})
endfunction()

set(GAME_LAYERS foundation net world appearance hud frontend tutorial devtools app)
set(CLIENT_LAYERS engine ${GAME_LAYERS})
