# The desktop program: Qt widgets over the core. Sources are picked up per
# folder; main.cpp alone makes the executable, so tests link everything else.
find_package(Qt6 REQUIRED COMPONENTS Widgets Svg Network Concurrent LinguistTools)

set(QB_GUI_DIRS app views toolkit)
set(QB_GUI_SOURCES)
foreach(dir IN LISTS QB_GUI_DIRS)
  file(GLOB dir_sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
  list(APPEND QB_GUI_SOURCES ${dir_sources})
endforeach()
list(REMOVE_ITEM QB_GUI_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp)

set(QB_RESOURCES_DIR ${PROJECT_SOURCE_DIR}/resources)
add_library(quillerbrooke_gui STATIC ${QB_GUI_SOURCES} ${QB_RESOURCES_DIR}/quillerbrooke.qrc)
set_target_properties(quillerbrooke_gui PROPERTIES AUTOMOC ON AUTORCC ON)
if(QB_PRECOMPILE_HEADERS)
  target_precompile_headers(quillerbrooke_gui PRIVATE <QtWidgets>)
endif()
target_include_directories(quillerbrooke_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quillerbrooke_gui PUBLIC quillerbrooke_core qb_flags Qt6::Widgets Qt6::Svg Qt6::Network
  PRIVATE Qt6::Concurrent)
# Stored texts are bytes: every conversion to a QString is spelled out.
target_compile_definitions(quillerbrooke_gui
  PUBLIC QT_NO_CAST_FROM_ASCII QT_NO_URL_CAST_FROM_STRING
  PRIVATE QB_SOURCE_RESOURCES="${QB_RESOURCES_DIR}")

# Translations: lrelease makes the .qm files beside the program's build
# (translations/), where the program finds them as it finds them installed;
# the update_translations target runs lupdate over the sources.
set(QB_TS_FILES ${PROJECT_SOURCE_DIR}/translations/quillerbrooke_ru.ts
                ${PROJECT_SOURCE_DIR}/translations/quillerbrooke_de.ts)
set(QB_QM_DIR ${CMAKE_CURRENT_BINARY_DIR}/translations)
set_source_files_properties(${QB_TS_FILES} PROPERTIES OUTPUT_LOCATION ${QB_QM_DIR})
# lupdate reads the library's sources, the program's main.cpp, the help
# window's library and the core's one table of error texts.
file(GLOB QB_HELP_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/help/*.h)
qt_add_translations(quillerbrooke_gui TS_FILES ${QB_TS_FILES} QM_FILES_OUTPUT_VARIABLE QB_TRANSLATION_FILES
  SOURCES ${QB_GUI_SOURCES} ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp ${QB_HELP_SOURCES}
    ${CMAKE_CURRENT_SOURCE_DIR}/model/ErrorMessages.cpp
  LUPDATE_OPTIONS -no-obsolete -locations none)
target_compile_definitions(quillerbrooke_gui PRIVATE QB_BUILD_TRANSLATIONS="${QB_QM_DIR}")

add_executable(quillerbrooke ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(quillerbrooke PRIVATE quillerbrooke_gui)

# Installation: the programs, the desktop entry with its icon and file type,
# and the read-only files the program looks for under share/quillerbrooke.
include(GNUInstallDirs)
install(TARGETS quillerbrooke RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET quillerbrooke-cli)
  install(TARGETS quillerbrooke-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${QB_RESOURCES_DIR}/quillerbrooke.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QB_RESOURCES_DIR}/icons/quillerbrooke.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${QB_RESOURCES_DIR}/quillerbrooke-mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME quillerbrooke.xml)
install(DIRECTORY ${QB_RESOURCES_DIR}/categories/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quillerbrooke/icons)
foreach(folder help images tips)
  if(EXISTS ${QB_RESOURCES_DIR}/${folder})
    install(DIRECTORY ${QB_RESOURCES_DIR}/${folder}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quillerbrooke/${folder})
  endif()
endforeach()
# Translations: the languages' .qm files, wherever their build puts them.
if(QB_TRANSLATION_FILES)
  install(FILES ${QB_TRANSLATION_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/quillerbrooke/translations)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/help.cmake)
