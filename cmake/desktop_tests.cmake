# Qt Test tests of the windows, one executable per tests/ui/*_test.cpp, run by ctest on
# the offscreen platform; and the tests under a real X server (tests/x11/*.sh).
find_package(Qt6 REQUIRED COMPONENTS Test)

file(GLOB UI_TEST_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/ui/support/*.cpp)
add_library(corvane_ui_test_support STATIC ${UI_TEST_SUPPORT}
            ${CMAKE_SOURCE_DIR}/tests/support/temp_folder.cpp)
target_include_directories(corvane_ui_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests
                           ${CMAKE_SOURCE_DIR}/tests/ui)
target_link_libraries(corvane_ui_test_support PUBLIC corvane_ui Qt6::Test)
target_compile_definitions(corvane_ui_test_support PUBLIC
    CORVANE_CLI_PATH="$<TARGET_FILE:corvane-cli>"
    CORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

file(GLOB UI_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/ui/*_test.cpp)
foreach(test_source ${UI_TESTS})
  get_filename_component(test_name ${test_source} NAME_WE)
  add_executable(${test_name} ${test_source})
  target_link_libraries(${test_name} PRIVATE corvane_ui_test_support)
  add_dependencies(${test_name} corvane-cli)
  add_test(NAME ui.${test_name} COMMAND ${test_name})
  set_tests_properties(ui.${test_name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      TIMEOUT 120)
endforeach()

file(GLOB X11_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/x11/*_test.sh)
foreach(test_script ${X11_TESTS})
  get_filename_component(test_name ${test_script} NAME_WE)
  add_test(NAME x11.${test_name}
           COMMAND ${test_script} $<TARGET_FILE:corvane> $<TARGET_FILE:corvane-cli>)
  set_tests_properties(x11.${test_name} PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
endforeach()

# Programs that test the desktop layer against a real X server: each runs twice in a
# private session, with openbox and without a window manager.
file(GLOB X11_PROBES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/x11/*_probe.cpp)
foreach(probe_source ${X11_PROBES})
  get_filename_component(probe_name ${probe_source} NAME_WE)
  add_executable(${probe_name} ${probe_source})
  target_link_libraries(${probe_name} PRIVATE corvane_ui_test_support)
  foreach(session wm no_wm)
    set(no_wm 0)
    if(session STREQUAL no_wm)
      set(no_wm 1)
    endif()
    add_test(NAME x11.${probe_name}.${session}
             COMMAND ${CMAKE_SOURCE_DIR}/tests/x11/run_in_x11_session.sh
                     $<TARGET_FILE:${probe_name}>)
    set_tests_properties(x11.${probe_name}.${session} PROPERTIES
        ENVIRONMENT "CORVANE_TEST_NO_WM=${no_wm};QT_QPA_PLATFORM=xcb;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/x11/lsan.supp"
        TIMEOUT 180 RUN_SERIAL TRUE)
  endforeach()
endforeach()
