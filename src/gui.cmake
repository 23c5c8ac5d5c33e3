# The desktop program: Qt widgets over the core. Sources are listed by hand;
# main.cpp alone makes the executable, so tests link everything else.
find_package(Qt6 REQUIRED COMPONENTS Widgets Svg Network Concurrent LinguistTools)

set(QB_GUI_SOURCES
  app/AppEnvironment.h
  app/ApplicationIdentity.cpp
  app/ApplicationIdentity.h
  app/BackgroundJob.cpp
  app/BackgroundJob.h
  app/CMainDlg.cpp
  app/CMainDlg.h
  app/CommandContext.cpp
  app/CommandContext.h
  app/CommandGuard.cpp
  app/CommandGuard.h
  app/Commands.h
  app/CommonQuestions.h
  app/DocumentSignals.cpp
  app/DocumentSignals.h
  app/DialogSizes.cpp
  app/DialogSizes.h
  app/DoneNotice.cpp
  app/DoneNotice.h
  app/ErrorText.cpp
  app/ErrorText.h
  app/FileCommands.cpp
  app/FileCommands.h
  app/FileQuestions.h
  app/InstallationCheck.cpp
  app/InstallationCheck.h
  app/InstanceChannel.cpp
  app/InstanceChannel.h
  app/Messages.h
  app/Navigator.h
  app/NotesReport.cpp
  app/NotesReport.h
  app/PlaceMemory.cpp
  app/PlaceMemory.h
  app/ProductTitle.cpp
  app/ProductTitle.h
  app/ShareFolder.cpp
  app/ShareFolder.h
  app/StatusLine.h
  app/UserQuestions.h
  app/WidgetQuestions.cpp
  app/WidgetQuestions.h
  app/WindowQuestions.h
  app/accounts/AccountText.h
  app/accounts/CAccountInfoDlg.cpp
  app/accounts/CAccountInfoDlg.h
  app/accounts/CPasswordManagerDlg.cpp
  app/accounts/CPasswordManagerDlg.h
  app/accounts/CPasswordOptionsDlg.cpp
  app/accounts/CPasswordOptionsDlg.h
  app/accounts/PasswordCommands.cpp
  app/accounts/PasswordCommands.h
  app/accounts/PasswordQuestions.h
  app/accounts/WidgetPasswordQuestions.cpp
  app/accounts/WidgetPasswordQuestions.h
  app/categories/CAddIconSheet.cpp
  app/categories/CAddIconSheet.h
  app/categories/CWizardCategory.cpp
  app/categories/CWizardCategory.h
  app/categories/CategoryCommands.cpp
  app/categories/CategoryCommands.h
  app/categories/CategoryQuestions.h
  app/discs/DiscCommands.cpp
  app/discs/DiscCommands.h
  app/discs/DiscQuestions.h
  app/discs/DriveCommands.cpp
  app/discs/DriveCommands.h
  app/discs/ScanCommands.cpp
  app/discs/ScanCommands.h
  app/discs/ScanJob.cpp
  app/discs/ScanJob.h
  app/help/AboutDialog.cpp
  app/help/AboutDialog.h
  app/help/HelpCommands.cpp
  app/help/HelpCommands.h
  app/help/HelpQuestions.h
  app/help/TipTexts.cpp
  app/help/TipTexts.h
  app/help/WidgetHelpQuestions.cpp
  app/help/WidgetHelpQuestions.h
  app/lending/CAddDebtorDlg.cpp
  app/lending/CAddDebtorDlg.h
  app/lending/CDebtorsDlg.cpp
  app/lending/CDebtorsDlg.h
  app/lending/DebtorCommands.cpp
  app/lending/DebtorCommands.h
  app/lending/DebtorListSession.cpp
  app/lending/DebtorListSession.h
  app/lending/DebtorQuestions.h
  app/lending/WidgetDebtorQuestions.cpp
  app/lending/WidgetDebtorQuestions.h
  app/lists/EntryCommands.cpp
  app/lists/EntryCommands.h
  app/lists/EntryQuestions.h
  app/lists/WidgetEntryQuestions.cpp
  app/lists/WidgetEntryQuestions.h
  app/reports/CColorSelectDlg.cpp
  app/reports/CColorSelectDlg.h
  app/reports/CCompareCatalogsPage1.cpp
  app/reports/CCompareCatalogsPage1.h
  app/reports/CCompareCatalogsPage2.cpp
  app/reports/CCompareCatalogsPage2.h
  app/reports/CCompareCatalogsPage3.cpp
  app/reports/CCompareCatalogsPage3.h
  app/reports/CCompareCatalogsSheet.cpp
  app/reports/CCompareCatalogsSheet.h
  app/reports/CFarbePropPage.cpp
  app/reports/CFarbePropPage.h
  app/reports/CHtmlExportDlg.cpp
  app/reports/CHtmlExportDlg.h
  app/reports/CompareState.h
  app/reports/ReportCommands.cpp
  app/reports/ReportCommands.h
  app/reports/ReportQuestions.h
  app/reports/WidgetReportQuestions.cpp
  app/reports/WidgetReportQuestions.h
  app/search/CSearchDlg.cpp
  app/search/CSearchDlg.h
  app/search/CSearchResultDlg.cpp
  app/search/CSearchResultDlg.h
  app/search/CSearchResultSheet.cpp
  app/search/CSearchResultSheet.h
  app/search/PatternKinds.cpp
  app/search/PatternKinds.h
  app/search/QuickSearch.cpp
  app/search/QuickSearch.h
  app/search/QuickSearchModel.cpp
  app/search/QuickSearchModel.h
  app/search/SearchCommands.cpp
  app/search/SearchCommands.h
  app/search/SearchQuestions.h
  app/search/SearchResultModel.cpp
  app/search/SearchResultModel.h
  app/search/SearchResultView.cpp
  app/search/SearchResultView.h
  app/search/TextIndexKeeper.cpp
  app/search/TextIndexKeeper.h
  app/search/WidgetSearchQuestions.cpp
  app/search/WidgetSearchQuestions.h
  app/settings/CLanguageDlg.cpp
  app/settings/CLanguageDlg.h
  app/settings/COptionsSheet.cpp
  app/settings/COptionsSheet.h
  app/settings/Language.cpp
  app/settings/Language.h
  app/settings/LanguageStartUp.cpp
  app/settings/LanguageStartUp.h
  app/settings/SettingsFailureNotice.cpp
  app/settings/SettingsFailureNotice.h
  app/spreadsheets/SpreadsheetCommands.cpp
  app/spreadsheets/SpreadsheetCommands.h
  app/spreadsheets/SpreadsheetQuestions.h
  app/spreadsheets/WidgetSpreadsheetQuestions.cpp
  app/spreadsheets/WidgetSpreadsheetQuestions.h
  views/CArchiveListDlg.cpp
  views/CArchiveListDlg.h
  views/CCommentsDlg.cpp
  views/CCommentsDlg.h
  views/CDiscChooserDlg.cpp
  views/CDiscChooserDlg.h
  views/CDiscNameDlg.cpp
  views/CDiscNameDlg.h
  views/CDiscTabView.cpp
  views/CDiscTabView.h
  views/CDiscTreePage.cpp
  views/CDiscTreePage.h
  views/CEntryDlg.cpp
  views/CEntryDlg.h
  views/CMp3InfoDlg.cpp
  views/CMp3InfoDlg.h
  views/COtherCategoryView.cpp
  views/COtherCategoryView.h
  views/COtherListPage.cpp
  views/COtherListPage.h
  views/CSelectDriveDlg.cpp
  views/CSelectDriveDlg.h
  views/CTextViewDlg.cpp
  views/CTextViewDlg.h
  views/CTipOfTheDay.cpp
  views/CTipOfTheDay.h
  views/DiscText.cpp
  views/DiscText.h
  views/DiscTreeModel.cpp
  views/DiscTreeModel.h
  views/DiscTreeView.cpp
  views/DiscTreeView.h
  views/DuplicatesModel.cpp
  views/DuplicatesModel.h
  views/EntryListModel.cpp
  views/EntryListModel.h
  views/LentMarkDelegate.cpp
  views/LentMarkDelegate.h
  views/TipFrame.cpp
  views/TipFrame.h
  toolkit/Artwork.cpp
  toolkit/Artwork.h
  toolkit/DesktopLook.cpp
  toolkit/DesktopLook.h
  toolkit/CColorControl.cpp
  toolkit/CColorControl.h
  toolkit/COutlookBar.cpp
  toolkit/COutlookBar.h
  toolkit/CRenameItemDlg.cpp
  toolkit/CRenameItemDlg.h
  toolkit/CStoreProgressDlg.cpp
  toolkit/CStoreProgressDlg.h
  toolkit/ColourButton.cpp
  toolkit/ColourButton.h
  toolkit/HyperlinkLabel.cpp
  toolkit/HyperlinkLabel.h
  toolkit/IconImage.cpp
  toolkit/IconImage.h
  toolkit/IconPicker.cpp
  toolkit/IconPicker.h
  toolkit/KeySwallower.cpp
  toolkit/KeySwallower.h
  toolkit/MenuText.h
  toolkit/StoredText.cpp
  toolkit/StoredText.h
  toolkit/TabsOrPlaceholder.h
  toolkit/WaitCursor.h)
list(TRANSFORM QB_GUI_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)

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
set(QB_HELP_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/help/HelpWindow.cpp ${CMAKE_CURRENT_SOURCE_DIR}/help/HelpWindow.h)
qt_add_translations(quillerbrooke_gui TS_FILES ${QB_TS_FILES} QM_FILES_OUTPUT_VARIABLE QB_TRANSLATION_FILES
  SOURCES ${QB_GUI_SOURCES} ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp ${QB_HELP_SOURCES}
    ${CMAKE_CURRENT_SOURCE_DIR}/model/ErrorMessages.cpp
  LUPDATE_OPTIONS -no-obsolete -locations none)
target_compile_definitions(quillerbrooke_gui PRIVATE QB_BUILD_TRANSLATIONS="${QB_QM_DIR}")

add_executable(quillerbrooke ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(quillerbrooke PRIVATE quillerbrooke_gui)
target_compile_definitions(quillerbrooke PRIVATE QB_VERSION="${PROJECT_VERSION}")

# Installation: the program and the read-only files it looks for under
# share/quillerbrooke (the desktop integration is in packaging/).
include(GNUInstallDirs)
install(TARGETS quillerbrooke RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${QB_RESOURCES_DIR}/categories/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quillerbrooke/icons)
# The help's sources stay behind: help.cmake installs the compiled help.
foreach(folder images tips)
  if(EXISTS ${QB_RESOURCES_DIR}/${folder})
    install(DIRECTORY ${QB_RESOURCES_DIR}/${folder}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quillerbrooke/${folder})
  endif()
endforeach()
# Translations: the languages' .qm files, wherever their build puts them.
if(QB_TRANSLATION_FILES)
  install(FILES ${QB_TRANSLATION_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/quillerbrooke/translations)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/help.cmake)
