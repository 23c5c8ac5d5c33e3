#pragma once

#include "model/Progress.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace qb::toolkit {

// The small window-modal window shown while long work runs: a message, a
// bar, the current item and, where the work can stop, Cancel. The work runs
// elsewhere (see app::BackgroundJob); the window only schedules repaints.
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

signals:
    // Cancel was clicked; cancelRequested() is true from now on.
    void cancelClicked();

private:
    QLabel* m_message;
    QProgressBar* m_bar;
    QLabel* m_item;
    QPushButton* m_cancel;
    bool m_cancelled = false;
    bool m_hasRange = false;
};

} // namespace qb::toolkit
