#pragma once

#include "settings/TipsSession.h"

#include <QDialog>
#include <filesystem>
#include <memory>

class QCheckBox;
class QPushButton;

namespace qb::views {

class TipFrame;

// One short hint at a time from the tips file, remembering across runs
// where it stopped. Leaving by Escape stores the read position but not the
// start-up box.
class CTipOfTheDay final : public QDialog
{
    Q_OBJECT

public:
    CTipOfTheDay(const std::filesystem::path& tipsFile, const std::filesystem::path& settingsFile,
                 QWidget* parent = nullptr);
    ~CTipOfTheDay() override;

    // The text the window shows under the heading.
    QString tipText() const;
    QString heading() const;
    bool readFailed() const { return m_session->state() == settings::TipsSession::State::ReadFailed; }
    QCheckBox* startUpBox() const { return m_startUp; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* closeButton() const { return m_close; }
    TipFrame* frame() const { return m_frame; }

    void done(int result) override;

private:
    void showNextTip();
    void refreshTip();

    std::unique_ptr<settings::TipsSession> m_session;
    TipFrame* m_frame = nullptr;
    QCheckBox* m_startUp = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace qb::views
