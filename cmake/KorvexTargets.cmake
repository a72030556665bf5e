# Helpers shared by every folder: one static library per source folder, one
# test executable per tst_*.cpp, one benchmark executable per bench_*.cpp.

add_library(korvex_warnings INTERFACE)
target_compile_options(korvex_warnings INTERFACE -Wall -Wextra -Werror)

# korvex_add_library(<name> [EXCLUDE <file>...] LIBS <dep>...)
# Sources are the folder's .cpp/.h files, picked up as they are added.
function(korvex_add_library name)
    cmake_parse_arguments(ARG "" "" "EXCLUDE;LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*/*.h)
    foreach(ex IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
    endforeach()
    set(cpp ${sources})
    list(FILTER cpp INCLUDE REGEX "\\.cpp$")
    # Every folder that holds sources is an include folder of the library.
    set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(src IN LISTS sources)
        get_filename_component(dir ${src} DIRECTORY)
        list(APPEND dirs ${dir})
    endforeach()
    list(REMOVE_DUPLICATES dirs)
    if(cpp)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${dirs})
        target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE korvex_warnings)
    else()
        # A folder that has no code yet still takes part in the dependency chain.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    endif()
endfunction()

# korvex_add_tests(LIBS <dep>...): every tst_*.cpp of the folder becomes one
# QtTest executable, registered with CTest and run offscreen with its own
# settings folder so that no test touches a real user's settings.
function(korvex_add_tests)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    get_filename_component(area ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    foreach(src IN LISTS tests)
        get_filename_component(base ${src} NAME_WE)
        set(target ${area}_${base})
        add_executable(${target} ${src})
        target_link_libraries(${target} PRIVATE ${ARG_LIBS} korvex_testsupport
                              korvex_resources Qt5::Test korvex_warnings)
        add_test(NAME ${area}.${base} COMMAND ${target})
        set(home ${CMAKE_CURRENT_BINARY_DIR}/home/${base})
        set_tests_properties(${area}.${base} PROPERTIES
            TIMEOUT 600
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${home}/config;XDG_RUNTIME_DIR=${home}/run;HOME=${home};KORVEX_AMP_EMULATOR=;KORVEX_AMP_EMULATOR_STATE=;KORVEX_TEST_BINARY_DIR=${CMAKE_BINARY_DIR};KORVEX_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
        file(MAKE_DIRECTORY ${home}/config ${home}/run)
        # Qt insists on a private runtime folder.
        file(CHMOD ${home}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    endforeach()
endfunction()

# korvex_add_benchmarks(LIBS <dep>...): every bench_*.cpp becomes one executable.
# Benchmarks print figures; they are not part of the pass/fail test run.
function(korvex_add_benchmarks)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench_*.cpp)
    foreach(src IN LISTS benches)
        get_filename_component(base ${src} NAME_WE)
        add_executable(${base} ${src})
        target_link_libraries(${base} PRIVATE ${ARG_LIBS} korvex_resources Qt5::Test
                              korvex_warnings)
    endforeach()
endfunction()
