#include "TestSupport.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

// A settings folder that cannot be written is reported, once, not lost in
// silence: every later failed write stays quiet.
TEST(SettingsUnwritable, TheFirstFailedWriteIsHandedOutOnce)
{
    qb::test::TempDir dir;
    qb::test::writeFileText(dir / "config", "a file where the folder should be");
    qb::settings::SettingsStore store(dir / "config" / "quillerbrooke" / "quillerbrooke.ini");
    EXPECT_FALSE(store.setOpenAtStart("/x/c.sav"));
    EXPECT_FALSE(store.setRecentFile(1, "/x/c.sav"));
    EXPECT_TRUE(qb::settings::SettingsStore::writesFailed());

    const auto failure = qb::settings::SettingsStore::takeWriteFailure();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->code(), qb::ErrorCode::SettingsUnwritable);
    EXPECT_FALSE(failure->arg(0).empty());
    EXPECT_FALSE(qb::settings::SettingsStore::takeWriteFailure().has_value());
    EXPECT_FALSE(store.setLanguage(1));
    EXPECT_FALSE(qb::settings::SettingsStore::takeWriteFailure().has_value());
}
