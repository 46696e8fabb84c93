# quayvale_layer(<target> DIR <folder> [INCLUDE_REGEX r] [EXCLUDE_REGEX r]
#                [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
#
# One library per layer folder. Sources are collected from the folder, so adding
# a class means adding its .h/.cpp pair and nothing else. A folder with no
# sources yet becomes an interface target, so the layer's arrows exist from the
# start.
function(quayvale_layer target)
    cmake_parse_arguments(ARG "" "DIR;INCLUDE_REGEX;EXCLUDE_REGEX" "PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${ARG_DIR}/*.cpp")
    if(ARG_INCLUDE_REGEX)
        list(FILTER sources INCLUDE REGEX "${ARG_INCLUDE_REGEX}")
    endif()
    if(ARG_EXCLUDE_REGEX)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE_REGEX}")
    endif()
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
        target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE "${CMAKE_SOURCE_DIR}")
        target_link_libraries(${target} INTERFACE ${ARG_PUBLIC_DEPS})
    endif()
endfunction()

# quayvale_tests(<layer>): one GoogleTest executable per layer, from tests/<layer>/.
function(quayvale_tests layer)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${layer}_tests ${sources})
    target_link_libraries(${layer}_tests PRIVATE ${layer} engine_headless test_support
        GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${layer}_tests DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QUAYVALE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
