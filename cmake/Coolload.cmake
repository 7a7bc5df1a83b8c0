# Each folder is one target whose sources are the folder's own files, so that adding a file needs no
# edit here. The link list of a target names the folders below it that it uses.

# The list of a target's files, rewritten only when it changes. The meta-object compiler's step
# knows only the files it saw last time, so tools/refresh-autogen.sh reruns that step for each target
# whose list is newer than the step's own time stamp.
function(coolload_list_files target files)
    string(REPLACE ";" "\n" listing "${files}")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}_files.txt CONTENT "${listing}\n")
endfunction()

# coolload_library(NAME <target> KIND <STATIC|SHARED> [PUBLIC_LINKS ...] [PRIVATE_LINKS ...])
function(coolload_library)
    cmake_parse_arguments(ARG "" "NAME;KIND" "PUBLIC_LINKS;PRIVATE_LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    # The headers are listed too, so that a new header with Q_OBJECT reaches the meta-object compiler
    # without a fresh build folder.
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(NOT sources)
        add_library(${ARG_NAME} INTERFACE)
        target_include_directories(${ARG_NAME} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${ARG_NAME} INTERFACE ${ARG_PUBLIC_LINKS})
        return()
    endif()
    add_library(${ARG_NAME} ${ARG_KIND} ${sources} ${headers})
    coolload_list_files(${ARG_NAME} "${sources};${headers}")
    target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_PUBLIC_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
endfunction()

# coolload_tests(NAME <target> [QT] LINKS ...): one test program of every test source below the
# folder; QT gives it a QApplication and Qt Test's input functions.
function(coolload_tests)
    cmake_parse_arguments(ARG "QT" "NAME" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${ARG_NAME} ${sources})
    coolload_list_files(${ARG_NAME} "${sources}")
    if(ARG_QT)
        set_target_properties(${ARG_NAME} PROPERTIES AUTOMOC ON)
        target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LINKS} coolload_testmain_qt GTest::gmock)
    else()
        target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LINKS} coolload_testmain GTest::gmock)
    endif()
    target_compile_definitions(${ARG_NAME} PRIVATE COOLLOAD_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                                   COOLLOAD_BINARY_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST
                         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()
