# One static library per top-level folder of src/: every source below the
# folder belongs to it, so adding a file needs no edit here.
function(tl_folder_library name)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    file(GLOB_RECURSE cpp_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(cpp_sources)
        add_library(${name} ${TOLVAREN_FOLDER_LIBRARY_TYPE} ${cpp_sources} ${headers})
        set(scope PUBLIC)
    else()
        # A folder that holds no source yet still links as a dependency.
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${scope} ${ARG_LINKS})
endfunction()

# A QtTest program registered with CTest. LABELS gui marks tests that need a
# real X server; the test command runs those under xvfb-run.
function(tl_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LINKS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        TL_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
        TL_BIN_DIR="${TOLVAREN_BIN_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    # Without GLX the offscreen platform loads no GL driver, even where an X
    # display is set; the unloaded driver would leave a leak nobody can place.
    # No session bus but one a test starts itself: with none named, the bus
    # library forks a launcher from a process with threads, and under the
    # sanitizers that copy can hang on an allocator lock held at the fork.
    set(bus "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus")
    # No directory but one a test points the client at itself: the machine's
    # LDAP client configuration and Kerberos realm stay out.
    set(own "${bus};LDAPNOINIT=1;KRB5_CONFIG=/nonexistent/krb5.conf")
    # A test function may take many times its time at rest on a loaded
    # machine; the watch of a function stays below the program's own limit
    # so that a hang names its function.
    set(own "${own};QTEST_FUNCTION_TIMEOUT=1200000")
    set(env "${own};QT_QPA_PLATFORM=offscreen;QT_QPA_OFFSCREEN_NO_GLX=1")
    set(serial FALSE)
    if("gui" IN_LIST ARG_LABELS)
        set(env "${own}")
        # One X server for all: a window of another test would cover what
        # this one grabs from the screen.
        set(serial TRUE)
    endif()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${env}"
        LABELS "${ARG_LABELS}"
        RUN_SERIAL ${serial}
        TIMEOUT 1500)
endfunction()

# A target that places the stand-in library with its demo data, and any other
# FILES, in a program folder of a test's own.
function(tl_add_program_folder name folder)
    cmake_parse_arguments(ARG "" "" "FILES;DEPENDS" ${ARGN})
    add_custom_target(${name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:corvane> ${TOLVAREN_CORVANE_DEMO_DATA} ${ARG_FILES} ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${TOLVAREN_CORVANE_DEMO_DIR} ${folder}/corvane_demo
        DEPENDS corvane ${ARG_DEPENDS})
endfunction()
