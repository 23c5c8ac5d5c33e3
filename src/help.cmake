# The help: one Qt Help project per language under resources/help/<lang>,
# compiled into help/<lang>/quillerbrooke.qch beside the program and installed
# under share/quillerbrooke/help/<lang>.
find_package(Qt6 REQUIRED COMPONENTS Help)

# The help window lives in a library of its own so that Qt Help's headers
# stay out of every other source of the desktop program.
add_library(quillerbrooke_help STATIC ${CMAKE_CURRENT_SOURCE_DIR}/help/HelpWindow.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/help/HelpWindow.h)
set_target_properties(quillerbrooke_help PROPERTIES AUTOMOC ON)
target_include_directories(quillerbrooke_help PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quillerbrooke_help PUBLIC Qt6::Widgets Qt6::Help PRIVATE qb_flags)
target_compile_definitions(quillerbrooke_help PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_URL_CAST_FROM_STRING)
target_link_libraries(quillerbrooke_gui PUBLIC $<LINK_ONLY:quillerbrooke_help>)

find_program(QB_QHELPGENERATOR qhelpgenerator
  HINTS /usr/lib/qt6/libexec /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS})
if(NOT QB_QHELPGENERATOR)
  message(WARNING "qhelpgenerator not found: the help is not built")
  return()
endif()

set(qb_help_files)
foreach(lang en ru de)
  set(project ${QB_RESOURCES_DIR}/help/${lang}/quillerbrooke.qhp)
  file(GLOB pages CONFIGURE_DEPENDS ${QB_RESOURCES_DIR}/help/${lang}/*.html ${QB_RESOURCES_DIR}/help/${lang}/*.css
    ${QB_RESOURCES_DIR}/help/${lang}/images/*.png)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/help/${lang}/quillerbrooke.qch)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/help/${lang}
    COMMAND ${QB_QHELPGENERATOR} ${project} -o ${output}
    DEPENDS ${project} ${pages}
    COMMENT "Compiling the ${lang} help" VERBATIM)
  list(APPEND qb_help_files ${output})
  install(FILES ${output} DESTINATION ${CMAKE_INSTALL_DATADIR}/quillerbrooke/help/${lang})
endforeach()
add_custom_target(quillerbrooke_help_files ALL DEPENDS ${qb_help_files})
add_dependencies(quillerbrooke quillerbrooke_help_files)
