#pragma once

#include <QMetaObject>
#include <QObject>
#include <utility>

namespace qb::app {

// The windows tell each other about selections through signals and slots.
// A message that the sender "sends" is a direct call: the receiver runs
// before the sender goes on (the category bar's selection). Every other
// message is posted: the receiver runs after the sender's handler returned,
// and the call is dropped when the receiver is destroyed meanwhile. Receivers
// check the positions they get again, since categories, tabs and rows may
// have gone between post and delivery.
template <typename Call> void post(QObject* receiver, Call&& call)
{
    QMetaObject::invokeMethod(receiver, std::forward<Call>(call), Qt::QueuedConnection);
}

} // namespace qb::app
