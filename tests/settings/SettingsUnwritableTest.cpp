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

// The start-up check writes nothing and notes what a write would meet; the
// listeners hear of the first failure only.
TEST(SettingsUnwritable, TheCheckAndTheListenersSeeTheFirstFailure)
{
    using qb::settings::SettingsStore;
    SettingsStore::forgetWriteFailures();
    int heard = 0;
    const int listener = SettingsStore::addWriteFailureListener([&heard] { ++heard; });
    qb::test::TempDir dir;
    EXPECT_TRUE(SettingsStore(dir / "config" / "quillerbrooke" / "quillerbrooke.ini").checkWritable());
    EXPECT_FALSE(std::filesystem::exists(dir / "config"));
    EXPECT_EQ(heard, 0);

    qb::test::writeFileText(dir / "config", "a file where the folder should be");
    SettingsStore store(dir / "config" / "quillerbrooke" / "quillerbrooke.ini");
    EXPECT_FALSE(store.checkWritable());
    EXPECT_FALSE(store.setLanguage(1));
    EXPECT_EQ(heard, 1);
    SettingsStore::removeWriteFailureListener(listener);
    const auto failure = SettingsStore::takeWriteFailure();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->arg(0), (dir / "config" / "quillerbrooke").string());
    SettingsStore::forgetWriteFailures();
}
