#pragma once

#include "model/Progress.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace qb::toolkit {

// The small window shown while long work blocks the program: a message, a
// bar, the current item and, where the work can stop, Cancel. Long work
// reports through the Progress interface; the window repaints as it goes.
class CStoreProgressDlg final : public QDialog, public model::Progress
{
    Q_OBJECT

public:
    // count: the end of the bar's range; 0 gives an empty bar that never moves.
    explicit CStoreProgressDlg(QWidget* parent, int count = 0);

    void setMessage(const QString& text);
    QString message() const;
    void setItemText(const QString& text);
    void setCancellable(bool on);
    // Off when the work runs on another thread and the event loop runs on:
    // the window then only schedules its repaints.
    void setPumpsEvents(bool on) { m_pumpsEvents = on; }
    QString itemText() const;
    // Shows the window centred over the given one (the parent when null).
    void showCentred(QWidget* over = nullptr);
    void step();

    int value() const;
    int maximum() const;

    // Progress
    void setRange(std::int64_t total) override;
    void setStep(std::int64_t step) override;
    void setText(std::string_view text) override;
    bool cancelRequested() const override { return m_cancelled; }

private:
    void repaintNow();

    QLabel* m_message;
    QProgressBar* m_bar;
    QLabel* m_item;
    QPushButton* m_cancel;
    QElapsedTimer m_sinceRepaint;
    bool m_cancelled = false;
    bool m_hasRange = false;
    bool m_pumpsEvents = true;
};

} // namespace qb::toolkit
