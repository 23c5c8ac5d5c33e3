#pragma once

#include <QString>
#include <functional>
#include <optional>

class QCoreApplication;

namespace qb::app {

// Interface languages as the main window counts them.
enum Language : int
{
    English = 1,
    Russian = 2,
    German = 3
};

// The language to start with: a stored 0, 1 or 2 selects English, Russian
// or German; any other value asks (the language dialog), and English is
// taken when the question gives no answer or there is none to ask.
int startLanguage(int stored, const std::function<std::optional<int>()>& ask = {});

// Installs the translation of the language when its file is there; English
// is the source language and needs none. False when a file was missing.
bool installTranslation(QCoreApplication& app, int language);

} // namespace qb::app
