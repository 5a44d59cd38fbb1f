# How libraries, programs and tests are declared. Each takes every .cpp file below its folders.

include(GoogleTest)

# Builds the precompiled header `name` once, for every target that asks for it.
function(ledgerbox_precompile name module)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch_${name}.cpp CONTENT "")
    add_library(pch_${name} OBJECT ${PROJECT_BINARY_DIR}/pch_${name}.cpp)
    target_link_libraries(pch_${name} PUBLIC ${module})
    target_precompile_headers(pch_${name} PRIVATE ${ARGN})
    if(name MATCHES _test$)
        target_link_libraries(pch_${name} PUBLIC GTest::gtest)
        # Test bodies gain nothing from being optimised, and take long to.
        target_compile_options(pch_${name} PRIVATE -O0)
    endif()
endfunction()

function(_ledgerbox_fill target pch folders)
    list(TRANSFORM folders APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    # The empty file lets a folder be declared before it has any code.
    target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/pch_${pch}.cpp)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM pch_${pch})
    # One set of flags for libraries and programs alike, or the precompiled header would not fit.
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "" POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIC $<TARGET_PROPERTY:pch_${pch},COMPILE_OPTIONS>)
endfunction()

# ledgerbox_library(<name> PCH <core|widgets> FOLDERS <folder>... LINKS <target>...)
function(ledgerbox_library name)
    cmake_parse_arguments(ARG "" PCH "FOLDERS;LINKS" ${ARGN})
    add_library(${name} SHARED)
    _ledgerbox_fill(${name} ${ARG_PCH} "${ARG_FOLDERS}")
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ledgerbox_${name} INSTALL_RPATH $ORIGIN)
endfunction()

# ledgerbox_program(<name> PCH <core|widgets> FOLDERS <folder>... LINKS <target>...)
function(ledgerbox_program name)
    cmake_parse_arguments(ARG "" PCH "FOLDERS;LINKS" ${ARGN})
    add_executable(${name})
    _ledgerbox_fill(${name} ${ARG_PCH} "${ARG_FOLDERS}")
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
endfunction()

# ledgerbox_test(<name> PCH <core|widgets> FOLDERS <folder>... LINKS <target>...)
function(ledgerbox_test name)
    cmake_parse_arguments(ARG "" PCH "FOLDERS;LINKS" ${ARGN})
    ledgerbox_program(${name} PCH ${ARG_PCH}_test FOLDERS ${ARG_FOLDERS} LINKS ${ARG_LINKS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# Fixtures that several test programs share. Static, since GoogleTest itself is.
function(ledgerbox_test_support name)
    cmake_parse_arguments(ARG "" PCH "FOLDERS;LINKS" ${ARGN})
    add_library(${name} STATIC)
    _ledgerbox_fill(${name} ${ARG_PCH}_test "${ARG_FOLDERS}")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} GTest::gmock)
endfunction()

# Builds the files that match into a target, each as ":/" and its path below `base`.
function(ledgerbox_resources target base)
    list(TRANSFORM ARGN PREPEND ${base}/ OUTPUT_VARIABLE patterns)
    file(GLOB files CONFIGURE_DEPENDS ${patterns})
    string(MAKE_C_IDENTIFIER "${target}_${ARGV2}" name)
    qt_add_resources(${target} ${name} PREFIX / BASE ${base} FILES ${files})
endfunction()
