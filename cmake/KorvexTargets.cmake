# Helpers shared by every folder: one static library per source folder, one
# test executable per tst_*.cpp, one benchmark executable per bench_*.cpp.

set(KORVEX_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

add_library(korvex_warnings INTERFACE)
target_compile_options(korvex_warnings INTERFACE -Wall -Wextra -Werror)

# A library compiles its sources in batches (a unity build): most of a source
# file's compile time goes into the Qt headers, which a batch reads once.
option(KORVEX_UNITY "Compile each library's sources in batches" ON)
set(KORVEX_UNITY_BATCH 16 CACHE STRING "Sources per batch of a library's unity build")

# A target's moc step waits for nothing but its own sources: no header here is
# generated, and waiting for the libraries it links would build the library
# chain one library at a time.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# lld links in a third of the time of the default linker; each test
# executable links every library it tests.
find_program(KORVEX_LLD ld.lld)
if(KORVEX_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# korvex_add_library(<name> [EXCLUDE <file>...] [ALONE <file>...] LIBS <dep>...)
# Sources are the folder's .cpp/.h files, picked up as they are added.  ALONE
# names sources kept out of the batches: their file-local names clash with
# another source's.
function(korvex_add_library name)
    cmake_parse_arguments(ARG "" "" "EXCLUDE;ALONE;LIBS" ${ARGN})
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
        set_target_properties(${name} PROPERTIES UNITY_BUILD ${KORVEX_UNITY}
                              UNITY_BUILD_BATCH_SIZE ${KORVEX_UNITY_BATCH})
        foreach(alone IN LISTS ARG_ALONE)
            set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/${alone}
                                        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endforeach()
        target_include_directories(${name} PUBLIC ${dirs})
        target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE korvex_warnings)
    else()
        # A folder that has no code yet still takes part in the dependency chain.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    endif()
endfunction()

# korvex_add_tests(LIBS <dep>... [SPLIT <base> <entries> <seconds>...]): every
# tst_*.cpp of the folder becomes one QtTest executable, registered with CTest
# and run offscreen with its own settings folder so that no test touches a
# real user's settings.  A suite named in SPLIT is registered as <entries>
# CTest entries that share its rows out (cmake/qtest-shard), so that CTest
# runs them side by side; <seconds>, what the whole suite takes in the
# sanitizer build, lets CTest start the longest entries first.
function(korvex_add_tests)
    cmake_parse_arguments(ARG "" "" "LIBS;SPLIT" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    get_filename_component(area ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    foreach(src IN LISTS tests)
        get_filename_component(base ${src} NAME_WE)
        set(target ${area}_${base})
        # The suite's class, in its own source, is all there is to moc: one
        # moc run for the "tst_x.moc" the source includes costs less than the
        # target's whole moc step and its compiled-but-empty collection file.
        set(moc ${CMAKE_CURRENT_BINARY_DIR}/${base}.moc)
        qt5_generate_moc(${src} ${moc} TARGET ${target})
        add_executable(${target} ${src} ${moc})
        set_target_properties(${target} PROPERTIES AUTOMOC OFF)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
        target_link_libraries(${target} PRIVATE ${ARG_LIBS} korvex_testsupport
                              korvex_resources Qt5::Test korvex_warnings)
        if(TARGET korvex_testpch)
            target_precompile_headers(${target} REUSE_FROM korvex_testpch)
        endif()
        list(FIND ARG_SPLIT ${base} at)
        if(at EQUAL -1)
            korvex_register_test(${area}.${base} ${base} $<TARGET_FILE:${target}>)
            continue()
        endif()
        math(EXPR at_entries "${at} + 1")
        math(EXPR at_seconds "${at} + 2")
        list(GET ARG_SPLIT ${at_entries} entries)
        list(GET ARG_SPLIT ${at_seconds} seconds)
        math(EXPR cost "${seconds} / ${entries}")
        foreach(shard RANGE 1 ${entries})
            set(name ${area}.${base}:${shard}of${entries})
            # Entries of one suite run at once: each has its own settings.
            korvex_register_test(${name} ${base}-${shard} ${KORVEX_CMAKE_DIR}/qtest-shard
                                 ${shard} ${entries} $<TARGET_FILE:${target}>)
            set_tests_properties(${name} PROPERTIES COST ${cost})
        endforeach()
    endforeach()
endfunction()

# korvex_register_test(<name> <home> <command>...): a CTest entry run offscreen
# with its own settings folder (home/<home> in the build folder).
function(korvex_register_test name home)
    add_test(NAME ${name} COMMAND ${ARGN})
    set(home ${CMAKE_CURRENT_BINARY_DIR}/home/${home})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 600
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${home}/config;XDG_RUNTIME_DIR=${home}/run;HOME=${home};KORVEX_AMP_EMULATOR=;KORVEX_AMP_EMULATOR_STATE=;KORVEX_TEST_BINARY_DIR=${CMAKE_BINARY_DIR};KORVEX_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    file(MAKE_DIRECTORY ${home}/config ${home}/run)
    # Qt insists on a private runtime folder.
    file(CHMOD ${home}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()

# korvex_add_benchmarks(LIBS <dep>...): every bench_*.cpp becomes one executable.
# Benchmarks print figures; they are not part of the pass/fail test run.
function(korvex_add_benchmarks)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench_*.cpp)
    foreach(src IN LISTS benches)
        get_filename_component(base ${src} NAME_WE)
        add_executable(${base} ${src})
        # No benchmark declares a class of its own for moc.
        set_target_properties(${base} PROPERTIES AUTOMOC OFF)
        target_link_libraries(${base} PRIVATE ${ARG_LIBS} korvex_resources Qt5::Test
                              korvex_warnings)
    endforeach()
endfunction()
