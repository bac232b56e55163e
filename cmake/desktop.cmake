# The desktop program: corvane_desktop (the Desktop interface on X11, and its fake),
# corvane_ui (the Qt windows, from every src/ folder by their file suffix) and corvane.
find_package(Qt6 6.2 REQUIRED COMPONENTS Core Gui Widgets Network Svg)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11 xtst)
find_library(XDO_LIBRARY xdo REQUIRED)
find_path(XDO_INCLUDE_DIR xdo.h REQUIRED)

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

file(GLOB DESKTOP_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/src/*/*_desktop.cpp ${CMAKE_SOURCE_DIR}/src/*/*_x11.cpp
     ${CMAKE_SOURCE_DIR}/src/*/*_desktop.h ${CMAKE_SOURCE_DIR}/src/*/*_x11.h)
add_library(corvane_desktop STATIC ${DESKTOP_SOURCES})
target_include_directories(corvane_desktop PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_include_directories(corvane_desktop PRIVATE ${XDO_INCLUDE_DIR})
target_link_libraries(corvane_desktop PUBLIC Qt6::Core Qt6::Gui
                      PRIVATE ${XDO_LIBRARY} PkgConfig::X11)

file(GLOB UI_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/src/*/*_window.cpp ${CMAKE_SOURCE_DIR}/src/*/*_dialog.cpp
     ${CMAKE_SOURCE_DIR}/src/*/*_widget.cpp ${CMAKE_SOURCE_DIR}/src/*/*_ui.cpp
     ${CMAKE_SOURCE_DIR}/src/*/*_window.h ${CMAKE_SOURCE_DIR}/src/*/*_dialog.h
     ${CMAKE_SOURCE_DIR}/src/*/*_widget.h ${CMAKE_SOURCE_DIR}/src/*/*_ui.h)
# The compiled-in resources (icon, help) register themselves from static initialisers,
# which a static library would drop: every program that links corvane_ui gets the objects.
file(GLOB UI_RESOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.qrc)
add_library(corvane_resources OBJECT ${UI_RESOURCES})
target_link_libraries(corvane_resources PRIVATE Qt6::Core)
add_library(corvane_ui STATIC ${UI_SOURCES})
target_sources(corvane_ui INTERFACE $<TARGET_OBJECTS:corvane_resources>)
target_include_directories(corvane_ui PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(corvane_ui PUBLIC corvane_engine corvane_desktop Qt6::Widgets
                      Qt6::Network Qt6::Svg)

file(GLOB APP_MAIN CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*_main.cpp)
add_executable(corvane ${APP_MAIN})
target_link_libraries(corvane PRIVATE corvane_ui)

# Installing. The program folder is the folder of the executable, so the programs go to
# lib/corvane beside the dictionaries, as on the desktop the program comes from, and bin/
# holds links to them. The sample English-German dictionary is built here with the
# import the users have, so that an installed program starts.
set(CORVANE_LIB_DIR lib/corvane)
set(SAMPLE_DICTIONARY_DIR ${CMAKE_BINARY_DIR}/sample-dictionary)
add_custom_command(
    OUTPUT ${SAMPLE_DICTIONARY_DIR}/engger.dic
    COMMAND ${CMAKE_COMMAND} -E rm -f ${SAMPLE_DICTIONARY_DIR}/engger.dic
    COMMAND ${CMAKE_COMMAND} -E env CORVANE_HOME=${SAMPLE_DICTIONARY_DIR}
            CORVANE_CONFIG_DIR=${SAMPLE_DICTIONARY_DIR}
            $<TARGET_FILE:corvane-cli> import --lang ger
            --tsv ${CMAKE_SOURCE_DIR}/data/sample/eng-ger.tsv > ${SAMPLE_DICTIONARY_DIR}/import.log
    DEPENDS corvane-cli ${CMAKE_SOURCE_DIR}/data/sample/eng-ger.tsv
    COMMENT "Building the sample English-German dictionary"
    VERBATIM)
file(MAKE_DIRECTORY ${SAMPLE_DICTIONARY_DIR})
add_custom_target(sample_dictionary ALL DEPENDS ${SAMPLE_DICTIONARY_DIR}/engger.dic)

set(LINK_DIR ${CMAKE_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${LINK_DIR})
foreach(program corvane corvane-cli)
  file(CREATE_LINK ../${CORVANE_LIB_DIR}/${program} ${LINK_DIR}/${program} SYMBOLIC)
endforeach()

install(TARGETS corvane corvane-cli RUNTIME DESTINATION ${CORVANE_LIB_DIR})
install(FILES ${SAMPLE_DICTIONARY_DIR}/engger.dic DESTINATION ${CORVANE_LIB_DIR})
install(FILES ${LINK_DIR}/corvane ${LINK_DIR}/corvane-cli DESTINATION bin)
install(FILES ${CMAKE_SOURCE_DIR}/resources/corvane.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/corvane.svg
        DESTINATION share/icons/hicolor/scalable/apps)
if(EXISTS ${CMAKE_SOURCE_DIR}/resources/help)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/help/ DESTINATION share/doc/corvane)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION share/doc/corvane)

set(CPACK_PACKAGE_NAME corvane)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_CONTACT "Corvane Translator developers <corvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Word-and-phrase translator between English and one other language")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A floating bar, a main window and a hotkey translate words, phrases and texts\n"
    " between English and one other language at a time, with one dictionary per pair;\n"
    " corvane-cli is the same engine from a terminal.")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "dict-freedict-eng-deu")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
