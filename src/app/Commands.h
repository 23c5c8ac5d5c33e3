/*
 * Gives the numeric ids of the window's commands. Every enumerator has its own value, so a Command
 * can key the map of actions and be converted to int.
 */
#pragma once

namespace qb::app {

// The main window's commands by their ids (menus, tool bar, shortcuts).
enum class Command : int
{
    NewCatalog = 57600,
    OpenCatalog = 57601,
    Save = 57603,
    SaveAs = 57604,
    ExportHtml = 40062,
    Exit = 57665,
    Setup = 40051,
    Compare = 40083,
    GradientMenu = 40093,
    LanguageEnglish = 40055,
    LanguageRussian = 40056,
    LanguageGerman = 40064,
    HelpTopics = 40075,
    TipOfTheDay = 40070,
    About = 57664,
    ScanDisc = 40019,
    SeriesNaming = 40030,
    SelectDrive = 40018,
    FolderAsDisc = 40094,
    ImageAsDisc = 40200,
    Debtors = 40022,
    Search = 40023,
    AddCategory = 40073,
    PasswordManager = 40077,
    Undo = 57643,
    DeleteSelection = 57632,
    // Rename through NextDisc take 40201 to 40204, straight after ImageAsDisc at 40200.
    Rename = 40201,
    UpdateDisc = 40202,
    PreviousDisc = 40203,
    NextDisc = 40204,
};

} // namespace qb::app
