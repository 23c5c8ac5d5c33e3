#pragma once

#include <QObject>
#include <filesystem>

namespace qb::app {

class CommonQuestions;

// Tells the user once per run that the settings cannot be saved: after the
// command whose settings write failed, or at start-up when the settings
// folder cannot be written. Options and recent files are otherwise lost in
// silence when the program ends.
class SettingsFailureNotice final : public QObject
{
    Q_OBJECT

public:
    SettingsFailureNotice(CommonQuestions& questions, const std::filesystem::path& settingsPath,
                          QObject* parent);
    ~SettingsFailureNotice() override;

private:
    void showOnce();

    CommonQuestions& m_questions;
    int m_listener = 0;
};

} // namespace qb::app
