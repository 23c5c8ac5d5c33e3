#include "app/settings/SettingsFailureNotice.h"

#include "app/CommonQuestions.h"
#include "app/ErrorText.h"
#include "app/ProductTitle.h"
#include "settings/SettingsStore.h"

namespace qb::app {

using settings::SettingsStore;

SettingsFailureNotice::SettingsFailureNotice(CommonQuestions& questions,
                                             const std::filesystem::path& settingsPath, QObject* parent)
    : QObject(parent), m_questions(questions)
{
    // A write may fail on a worker thread or inside a command: the warning
    // waits until the event loop runs again. The listener is called under
    // the store's lock, which the destructor takes to remove it.
    m_listener = SettingsStore::addWriteFailureListener(
        [this] { QMetaObject::invokeMethod(this, &SettingsFailureNotice::showOnce, Qt::QueuedConnection); });
    SettingsStore(settingsPath).checkWritable();
    // A failure from before the window (or from the check) is shown once the
    // window runs.
    QMetaObject::invokeMethod(this, &SettingsFailureNotice::showOnce, Qt::QueuedConnection);
}

SettingsFailureNotice::~SettingsFailureNotice()
{
    SettingsStore::removeWriteFailureListener(m_listener);
}

void SettingsFailureNotice::showOnce()
{
    if (const auto failure = SettingsStore::takeWriteFailure())
        m_questions.warn(productTitle(), errorText(*failure));
}

} // namespace qb::app
