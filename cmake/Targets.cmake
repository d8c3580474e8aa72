# What every target of the project is compiled with. The precompiled header is built once and shared.
add_library(mq_common INTERFACE)
target_include_directories(mq_common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_compile_options(mq_common INTERFACE ${MQ_SANITIZER_FLAGS} -pthread)
target_link_options(mq_common INTERFACE ${MQ_SANITIZER_FLAGS} -pthread
    "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:MQ_STATIC_SANITIZERS>>>:${MQ_SANITIZER_LINK_FLAGS}>")
target_link_libraries(mq_common INTERFACE PkgConfig::fmt)

set(MQ_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <cstring> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)

# mq_precompiled_header(NAME HEADER...)
function(mq_precompiled_header name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/generated/${name}.cpp)
    target_link_libraries(${name} PRIVATE mq_common)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
mq_precompiled_header(mq_pch ${MQ_COMMON_HEADERS})
mq_precompiled_header(mq_hot_pch ${MQ_COMMON_HEADERS})
set(MQ_HOT_FLAGS $<$<CONFIG:Debug>:-O1>)
target_compile_options(mq_hot_pch PRIVATE ${MQ_HOT_FLAGS})

# Adds the sources below each of FOLDERS, less those matching the pattern EXCEPT, and links LINK.
# HOT optimises the target even in the sanitized build: for code that tests spend their time in and that seldom changes.
# LTO leaves the target's code to the linker to optimise with the other such targets, where MQ_LTO is on.
function(mq_configure target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "HOT;LTO" "EXCEPT;PCH" "FOLDERS;SOURCES;LINK")
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    if(arg_FOLDERS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_FOLDERS})
    endif()
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    if(NOT sources AND NOT arg_SOURCES)
        set(sources ${CMAKE_BINARY_DIR}/generated/mq_pch.cpp)
    endif()
    if(arg_HOT)
        set(arg_PCH mq_hot_pch)
        target_compile_options(${target} PRIVATE ${MQ_HOT_FLAGS})
    elseif(NOT arg_PCH)
        set(arg_PCH mq_pch)
    endif()
    if(arg_LTO)
        target_compile_options(${target} PRIVATE ${MQ_LTO_FLAGS})
    endif()
    target_sources(${target} PRIVATE ${sources} ${arg_SOURCES})
    target_link_libraries(${target} PUBLIC mq_common PRIVATE ${arg_LINK})
    if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        target_precompile_headers(${target} REUSE_FROM ${arg_PCH})
    endif()
endfunction()

# mq_library(NAME FOLDERS folder... [EXCEPT pattern] [LINK library...])
function(mq_library name)
    add_library(${name} STATIC)
    mq_configure(${name} ${ARGN})
endfunction()

# mq_executable(NAME [FOLDERS folder...] [SOURCES file...] [LINK library...])
function(mq_executable name)
    add_executable(${name})
    mq_configure(${name} ${ARGN})
endfunction()

# mq_embed(TARGET FILE FUNCTION) compiles a text file into TARGET as `std::string_view mq::embedded::FUNCTION()`.
function(mq_embed target file function)
    cmake_path(ABSOLUTE_PATH file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} text)
    set(source ${CMAKE_BINARY_DIR}/generated/${function}.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Embedded.cpp.in ${source} @ONLY)
    target_sources(${target} PRIVATE ${source})
endfunction()

# mq_counting_copy(NAME TARGET): a library of TARGET's sources, compiled as TARGET's are, less the link-time
# optimisation, and counting what they run, for the training of a profile-guided build. It is made in a folder other
# than TARGET's: source properties are a folder's, and TARGET's sources there wait for the profile that this copy makes.
function(mq_counting_copy name target)
    get_target_property(folder ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    list(TRANSFORM sources PREPEND ${folder}/ REGEX "^[^/]")
    foreach(source ${sources})
        foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS SKIP_PRECOMPILE_HEADERS)
            get_source_file_property(value ${source} DIRECTORY ${folder} ${property})
            if(value)
                set_source_files_properties(${source} PROPERTIES ${property} "${value}")
            endif()
        endforeach()
    endforeach()
    add_library(${name} STATIC ${sources})
    foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS INCLUDE_DIRECTORIES LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(value ${target} ${property})
        if(value)
            set_property(TARGET ${name} PROPERTY ${property} "${value}")
        endif()
    endforeach()
    get_target_property(options ${name} COMPILE_OPTIONS)
    if(options AND MQ_LTO_FLAGS)
        list(REMOVE_ITEM options ${MQ_LTO_FLAGS})
        set_property(TARGET ${name} PROPERTY COMPILE_OPTIONS "${options}")
    endif()
    target_compile_options(${name} PRIVATE ${MQ_COUNTING_FLAGS})
    target_link_options(${name} INTERFACE ${MQ_COUNTING_FLAGS})
    get_target_property(header ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(header)
        target_precompile_headers(${name} REUSE_FROM ${header})
    endif()
endfunction()

# mq_profile_guided(TARGET PROGRAM [DEPENDS file...]): compiles TARGET with the profile of a run of PROGRAM, which links
# TARGET's counting copy, from the root of the sources. A new build of the program, or a change to what it reads
# (DEPENDS), runs it again; TARGET is compiled again only where the merged profile came out different.
function(mq_profile_guided target program)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "DEPENDS")
    set(folder ${CMAKE_BINARY_DIR}/profiles)
    set(profile ${folder}/${target}.profdata)
    set(counts ${folder}/${target}.profraw)
    add_custom_command(OUTPUT ${profile}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${counts}
        COMMAND ${CMAKE_COMMAND} -E env LLVM_PROFILE_FILE=${counts} $<TARGET_FILE:${program}>
        COMMAND ${MQ_PROFDATA} merge --output=${profile}.new ${counts}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${profile}.new ${profile}
        DEPENDS ${program} ${arg_DEPENDS}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Training ${target} for the profile-guided build"
        VERBATIM)
    add_custom_target(${target}_profile DEPENDS ${profile})
    add_dependencies(${target} ${target}_profile)

    target_compile_options(${target} PRIVATE -fprofile-use=${profile})
    get_target_property(sources ${target} SOURCES)
    get_target_property(sources_folder ${target} SOURCE_DIR)
    list(TRANSFORM sources PREPEND ${sources_folder}/ REGEX "^[^/]")
    set_property(SOURCE ${sources} DIRECTORY ${sources_folder} APPEND PROPERTY OBJECT_DEPENDS ${profile})
endfunction()
