#pragma once

#include <QObject>

namespace qb::toolkit {

// Keeps Enter and Escape away from the window's shortcuts and default
// buttons while the watched widgets have the focus: inside a page these keys
// must not close anything.
class KeySwallower final : public QObject
{
    Q_OBJECT

public:
    explicit KeySwallower(QObject* parent = nullptr) : QObject(parent) {}

    // Watches the widget for as long as both live.
    void watch(QObject* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qb::toolkit
