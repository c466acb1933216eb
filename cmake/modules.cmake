# The standard library, GLM, fmt and JSON, compiled once and shared by every target.
add_library(precompiled OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
target_compile_definitions(precompiled PUBLIC GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)
target_include_directories(precompiled PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(precompiled PUBLIC fmt::fmt nlohmann_json::nlohmann_json Boost::headers)

# A library made of every source file below FOLDER that no earlier module has taken.
#   USES   the modules that it stands on; they are passed on to its users
#   WRAPS  the outside libraries that it hides
function(oncoming_module name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;WRAPS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    get_property(taken GLOBAL PROPERTY ONCOMING_MODULE_SOURCES)
    list(REMOVE_ITEM sources ${taken} "")
    set_property(GLOBAL APPEND PROPERTY ONCOMING_MODULE_SOURCES ${sources})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC precompiled ${arg_USES} PRIVATE ${arg_WRAPS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    oncoming_stands_alone(${name})
endfunction()

function(oncoming_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    if(ONCOMING_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/leak_check.cpp)
    endif()
    target_link_libraries(${name} PRIVATE precompiled ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# A program that links every object of module NAME and nothing above it, so that a reach upward fails the build.
function(oncoming_stands_alone name)
    add_executable(${name}_stands_alone ${PROJECT_SOURCE_DIR}/cmake/stands_alone.cpp)
    set_target_properties(${name}_stands_alone PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/stands_alone)
    target_link_libraries(${name}_stands_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
endfunction()
