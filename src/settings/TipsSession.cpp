/*
 * Implements the tips session. The constructor reads the start-up choice and the stored position,
 * opens the tips file and reads the first tip; finish saves the reader's position and drops the
 * reader, so later finishes store nothing. Each save opens a new store on the settings path rather
 * than keeping one.
 */
#include "settings/TipsSession.h"

#include "settings/SettingsStore.h"
#include "settings/TipsFile.h"

#include <limits>

namespace qb::settings {

TipsSession::TipsSession(std::filesystem::path tipsFile, std::filesystem::path settingsFile)
    : m_settingsFile(std::move(settingsFile))
{
    SettingsStore store(m_settingsFile);
    // A stored 0 means show at start-up; any other value hides the tips.
    m_showAtStartUp = store.tipsStartUp() == 0;
    std::int64_t start = store.tipsFilePos();

    auto reader = std::make_unique<TipReader>(tipsFile);
    if (!reader->isOpen()) {
        m_state = State::NoFile;
        return;
    }
    m_reader = std::move(reader);
    // A changed file makes the stored position meaningless.
    const std::string stamp = fileTimeText(tipsFile);
    // When the file time cannot be read, the stamp is empty and is compared and stored like any
    // other text.
    if (stamp != store.tipsTimeStamp()) {
        start = 0;
        store.setTipsTimeStamp(stamp);
    }
    if (!m_reader->seek(start)) {
        m_state = State::ReadFailed;
        m_reader->seek(0); // the next tip starts again at the top
        return;
    }
    nextTip();
}

TipsSession::~TipsSession()
{
    finish();
}

bool TipsSession::nextTip()
{
    if (!m_reader)
        return false;
    std::optional<std::string> tip = m_reader->next();
    if (!tip) {
        m_state = State::ReadFailed;
        m_tip.clear();
        return false;
    }
    m_state = State::Ready;
    m_tip = std::move(*tip);
    return true;
}

void TipsSession::close(bool showAtStartUp)
{
    m_showAtStartUp = showAtStartUp;
    SettingsStore(m_settingsFile).setTipsStartUp(showAtStartUp ? 0 : 1);
    finish();
}

void TipsSession::finish()
{
    if (!m_reader)
        return;
    const std::int64_t position = m_reader->position();
    // A position beyond the int range is not stored, and the previous value stays.
    if (position <= std::numeric_limits<int>::max())
        SettingsStore(m_settingsFile).setTipsFilePos(static_cast<int>(position));
    m_reader.reset();
}

} // namespace qb::settings
