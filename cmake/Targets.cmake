option(EBRIN_FOLDER_UNITS "Compile the sources of each folder as one unit, which is several times faster" ON)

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
        string(APPEND text_${unit} "#include \"${source}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES units)
    foreach(unit IN LISTS units)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/units/${unit}.cpp CONTENT "${text_${unit}}")
        target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/units/${unit}.cpp)
    endforeach()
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
