# Checks of what is installed: the desktop entry and the metainfo pass their
# validators, the manual pages format without warnings, the completion
# completes, and an installation into a staging folder runs from there.
set(checks ${CMAKE_CURRENT_LIST_DIR})

find_program(QB_DESKTOP_FILE_VALIDATE desktop-file-validate)
if(QB_DESKTOP_FILE_VALIDATE)
  add_test(NAME packaging.desktop_file
    COMMAND ${QB_DESKTOP_FILE_VALIDATE} ${QB_RESOURCES_DIR}/quillerbrooke.desktop)
endif()

find_program(QB_APPSTREAMCLI appstreamcli)
if(QB_APPSTREAMCLI)
  add_test(NAME packaging.metainfo COMMAND ${QB_APPSTREAMCLI} validate --no-net --pedantic ${QB_METAINFO})
  # The newest release named in the metainfo is the project's version.
  add_test(NAME packaging.metainfo_release
    COMMAND grep -q "<release version=\"${PROJECT_VERSION}\"" ${QB_METAINFO})
endif()

if(QB_MAN_PAGES)
  add_test(NAME packaging.manpage_cli COMMAND ${checks}/manpage.sh ${QB_MAN_DIR}/quillerbrooke-cli.1
    "COMMANDS" "FILES" "LOCKS" "EXIT STATUS" "EXAMPLES" "--version" "export-html" "--root-only" "--overdue")
  if(TARGET quillerbrooke)
    add_test(NAME packaging.manpage_window COMMAND ${checks}/manpage.sh ${QB_MAN_DIR}/quillerbrooke.1
      "FILES" "EXIT STATUS" "EXAMPLES" "--screenshot" "--check-installation")
  endif()
endif()

if(EXISTS /usr/share/bash-completion/bash_completion)
  add_test(NAME packaging.completion COMMAND ${checks}/completion.sh
    ${CMAKE_CURRENT_SOURCE_DIR}/quillerbrooke-cli.bash-completion $<TARGET_FILE:quillerbrooke-cli>
    ${CMAKE_CURRENT_BINARY_DIR}/completion-test)
endif()

if(TARGET quillerbrooke)
  add_test(NAME packaging.staging
    COMMAND ${checks}/staging.sh ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/staging-test ${PROJECT_VERSION})
endif()

get_property(packaging_tests DIRECTORY PROPERTY TESTS)
set_tests_properties(${packaging_tests} PROPERTIES LABELS packaging TIMEOUT 120)
