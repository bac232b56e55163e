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
