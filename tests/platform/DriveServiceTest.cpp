/*
 * Runs LinuxDriveService against a fake machine made of files under a temporary folder. Listing,
 * state, labels, ejecting and watching therefore read prepared /sys/block, mountinfo and /dev
 * entries rather than the real system. FakeSystem writes those files. RecordingEjector stands in
 * for unmounting and tray opening and records each request as text. The DriveServiceTest fixture
 * hands the ejector to the service but keeps a raw pointer to inspect it. Tests change the fake
 * files between calls and expect the service's answers to follow them. The last tests cover the
 * name and selection helpers, the real ejector and FakeDriveService.
 */
#include "TestSupport.h"
#include "platform/DriveName.h"
#include "platform/DriveSelection.h"
#include "platform/FakeDriveService.h"
#include "platform/LinuxDriveService.h"
#include "platform/MediumEjector.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qb::platform {
namespace {

namespace fs = std::filesystem;

// A machine made of files: /sys/block, /proc/self/mountinfo, /dev and the
// mount points, all below a temporary folder.
class FakeSystem final
{
public:
    const fs::path& root() const { return m_dir.path(); }
    // relative_path strips the leading slash, so joining keeps an absolute system path below the
    // temporary root instead of replacing it; at("/dev/sr0") gives the root followed by dev/sr0.
    fs::path at(const std::string& absolute) const { return root() / fs::path(absolute).relative_path(); }

    // Calling this again for the same name overwrites the dev number and size, which is how tests
    // insert a medium by raising the size from 0 sectors.
    void addBlockDevice(const std::string& name, const std::string& number, std::uint64_t sectors = 0)
    {
        fs::create_directories(at("/sys/block/" + name + "/device"));
        test::writeFileText(at("/sys/block/" + name + "/dev"), number + "\n");
        test::writeFileText(at("/sys/block/" + name + "/size"), std::to_string(sectors) + "\n");
    }
    void identify(const std::string& name, const std::string& vendor, const std::string& model,
                  const std::string& rev)
    {
        test::writeFileText(at("/sys/block/" + name + "/device/vendor"), vendor + "\n");
        test::writeFileText(at("/sys/block/" + name + "/device/model"), model + "\n");
        test::writeFileText(at("/sys/block/" + name + "/device/rev"), rev + "\n");
    }
    // The whole table is replaced on each call, so a test states the complete set of mounts every
    // time.
    void setMountInfo(const std::string& text)
    {
        fs::create_directories(at("/proc/self"));
        test::writeFileText(at("/proc/self/mountinfo"), text);
    }
    fs::path makeFolder(const std::string& absolute)
    {
        fs::create_directories(at(absolute));
        return at(absolute);
    }
    // An image with an ISO 9660 volume identifier stands in for the device node.
    void putDisc(const std::string& device, const std::string& label)
    {
        // Eighteen sectors of 2048 bytes, enough for a volume descriptor at sector 16.
        std::vector<std::uint8_t> image(18 * 2048, 0);
        // The literal is split because a hex escape keeps consuming hex digits, and C and D would
        // otherwise be read as part of \x01.
        const std::string descriptor = "\x01"
                                       "CD001\x01";
        std::copy(descriptor.begin(), descriptor.end(), image.begin() + 16 * 2048);
        std::string id = label;
        // The identifier field is 32 bytes wide, so the label is padded with spaces to fill it.
        id.resize(32, ' ');
        std::copy(id.begin(), id.end(), image.begin() + 16 * 2048 + 40);
        fs::create_directories(at(device).parent_path());
        test::writeFileBytes(at(device), image);
    }

private:
    test::TempDir m_dir;
};

// Each request becomes one line of text so tests can compare the order of unmounts and the tray
// opening; unmountSucceeds lets a test make every unmount fail.
class RecordingEjector final : public MediumEjector
{
public:
    bool unmount(const fs::path& mountPoint, const fs::path& device) override
    {
        calls.push_back("unmount " + mountPoint.string() + " " + device.string());
        return unmountSucceeds;
    }
    bool openTray(const fs::path& device) override
    {
        calls.push_back("open " + device.string());
        // Opening the tray always reports success, so only unmount failures are simulated.
        return true;
    }

    std::vector<std::string> calls;
    bool unmountSucceeds = true;
};

// A root file system on 8:1, which is no optical drive; tables start with it so a drive's lines
// are never the only ones.
constexpr const char* kRootMount = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n";

class DriveServiceTest : public ::testing::Test
{
protected:
    DriveServiceTest()
    {
        auto ejector = std::make_unique<RecordingEjector>();
        // The service takes ownership of the ejector, so its address is saved before the move for
        // later inspection.
        m_ejector = ejector.get();
        m_service = std::make_unique<LinuxDriveService>(m_system.root(), std::move(ejector));
    }

    // When the count is not one the test fails without stopping, and an empty DriveInfo is
    // returned if there is none so the caller can go on.
    DriveInfo onlyDrive() const
    {
        const auto drives = m_service->listDrives();
        EXPECT_EQ(drives.size(), 1u);
        return drives.empty() ? DriveInfo{} : drives.front();
    }

    // Declared before the service so it is destroyed after it; the temporary folder outlives the
    // service that reads from it.
    FakeSystem m_system;
    RecordingEjector* m_ejector = nullptr;
    std::unique_ptr<LinuxDriveService> m_service;
};

TEST(DriveNameTest, KeepsThePaddingButDropsOneTrailingNonAlphanumeric)
{
    struct Case
    {
        std::string identification;
        std::string name;
    };
    using namespace std::string_literals;
    // Trailing padding stays except for one final non-alphanumeric character, and the name ends at
    // the first zero byte; for SONY the cut at the zero byte leaves CD. and the dot is then
    // dropped. The s suffix keeps the embedded zero bytes inside the std::string.
    for (const auto& c : {
             // A name ending in an alphanumeric character passes through unchanged.
             Case{"HL-DT-STDVDRAM GH24NSD1 LK00", "HL-DT-STDVDRAM GH24NSD1 LK00"},
             Case{"QEMU    QEMU DVD-ROM    2.5+", "QEMU    QEMU DVD-ROM    2.5"},
             Case{"TSSTcorpCDDVDW SN-208AB TC0  ", "TSSTcorpCDDVDW SN-208AB TC0 "},
             Case{"ATAPI   DVD A  DH16AYS  1.0 "s, "ATAPI   DVD A  DH16AYS  1.0"},
             Case{"NEC     CD\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                  "1.00"s,
                  "NEC     CD"},
             Case{"SONY    CD.\0junk"s, "SONY    CD"},
             Case{"", ""},
         })
        EXPECT_EQ(driveNameFromIdentification(c.identification), c.name) << c.identification;
}

TEST_F(DriveServiceTest, ListsOpticalDrivesInDeviceOrderWithTheirNames)
{
    // All four share 11:0, so the expected order must come from the numbers in the sr names, with
    // sr10 after sr2 as text order would not give.
    for (const auto* name : {"sr10", "sr2", "sr0", "sr1"})
        m_system.addBlockDevice(name, "11:0");
    m_system.addBlockDevice("sda", "8:0");
    // srx is left out although its major is 11, so drives are picked by an sr name with a number,
    // and sda is left out as well.
    m_system.addBlockDevice("srx", "11:9");
    m_system.identify("sr0", "HL-DT-ST", "DVDRAM GH24NSD1 ", "LK00");
    m_system.identify("sr1", "QEMU    ", "QEMU DVD-ROM    ", "2.5+");
    // A field shorter than its width ended with zero bytes on the device.
    m_system.identify("sr2", "NEC", "CD-ROM DRIVE:28 ", "1.0 ");
    // sr10 has no identification files at all.

    const auto drives = m_service->listDrives();
    ASSERT_EQ(drives.size(), 4u);
    // The name joins vendor, model and revision exactly as written, here HL-DT-ST, DVDRAM GH24NSD1
    // and LK00.
    EXPECT_EQ(drives[0], (DriveInfo{"HL-DT-STDVDRAM GH24NSD1 LK00", "/dev/sr0"}));
    EXPECT_EQ(drives[1], (DriveInfo{"QEMU    QEMU DVD-ROM    2.5", "/dev/sr1"}));
    EXPECT_EQ(drives[2], (DriveInfo{"NEC", "/dev/sr2"}));
    // Without identification files the device name stands in as the drive name.
    EXPECT_EQ(drives[3], (DriveInfo{"sr10", "/dev/sr10"}));
}

TEST_F(DriveServiceTest, NoDrivesOnAMachineWithoutThem)
{
    // With no /sys/block at all the list is simply empty.
    EXPECT_TRUE(m_service->listDrives().empty());
    m_system.addBlockDevice("sda", "8:0");
    EXPECT_TRUE(m_service->listDrives().empty());
}

TEST_F(DriveServiceTest, StateFollowsTheMediumAndItsMount)
{
    // A size of 0 sectors means the drive holds no medium.
    m_system.addBlockDevice("sr0", "11:0", 0);
    m_system.setMountInfo(kRootMount);
    const auto drive = onlyDrive();
    EXPECT_EQ(m_service->state(drive), DriveState::NoMedium);
    EXPECT_FALSE(m_service->isDiscReadable(drive));

    // The same drive value still refers to the device after its size changes, because state is
    // read again on each query.
    m_system.addBlockDevice("sr0", "11:0", 1'300'000);
    EXPECT_EQ(m_service->state(drive), DriveState::NotMounted);
    // An unmounted medium has no root folder.
    EXPECT_EQ(m_service->root(drive), std::nullopt);

    m_system.setMountInfo(std::string(kRootMount) +
                          "95 22 11:0 / /media/ann/MY\\040DISC ro,relatime - iso9660 /dev/sr0 ro\n");
    EXPECT_EQ(m_service->state(drive), DriveState::Unreadable); // the folder is not there
    // With the mount folder missing, no label can be read and the label is empty.
    EXPECT_EQ(m_service->volumeLabel(drive), "");

    const auto folder = m_system.makeFolder("/media/ann/MY DISC");
    // Once the folder exists the disc is readable, and root is that folder below the fake root
    // with the escaped space decoded.
    EXPECT_EQ(m_service->state(drive), DriveState::Readable);
    EXPECT_TRUE(m_service->isDiscReadable(drive));
    EXPECT_EQ(m_service->root(drive), folder);
}

TEST_F(DriveServiceTest, LabelFromTheDeviceThenUdevLinksThenTheFolderName)
{
    m_system.addBlockDevice("sr0", "11:0", 1000);
    m_system.setMountInfo(std::string(kRootMount) +
                          "95 22 11:0 / /media/ann/MY\\040DISC ro - iso9660 /dev/sr0 ro\n");
    m_system.makeFolder("/media/ann/MY DISC");
    const auto drive = onlyDrive();

    EXPECT_EQ(m_service->volumeLabel(drive), "MY DISC"); // no readable device node, no links

    m_system.makeFolder("/dev/disk/by-label");
    fs::create_symlink("../../sda1", m_system.at("/dev/disk/by-label/System"));
    // udev escapes in link names are decoded, \x20 to a space and \x2f to a slash; the link to
    // sda1 points at another device and is passed over.
    fs::create_symlink("../../sr0", m_system.at("/dev/disk/by-label/My\\x20Disc\\x2f1"));
    EXPECT_EQ(m_service->volumeLabel(drive), "My Disc/1");

    m_system.putDisc("/dev/sr0", "MYDISC_2004");
    // A label read from the device node itself outranks both the udev link and the folder name.
    EXPECT_EQ(m_service->volumeLabel(drive), "MYDISC_2004");
}

TEST_F(DriveServiceTest, EjectUnmountsEveryMountFirst)
{
    m_system.addBlockDevice("sr0", "11:0", 1000);
    m_system.setMountInfo(std::string(kRootMount) + "95 22 11:0 / /media/cd ro - iso9660 /dev/sr0 ro\n" +
                          "96 22 11:0 /DATA /srv/data ro - iso9660 /dev/sr0 ro\n");
    const auto drive = onlyDrive();
    const auto root = m_system.root().string();

    // Mounts are undone in reverse table order, the /DATA mount first, and the tray is opened only
    // after all of them.
    EXPECT_TRUE(m_service->eject(drive));
    EXPECT_EQ(m_ejector->calls,
              (std::vector<std::string>{"unmount " + root + "/srv/data " + root + "/dev/sr0",
                                        "unmount " + root + "/media/cd " + root + "/dev/sr0",
                                        "open " + root + "/dev/sr0"}));

    m_ejector->calls.clear();
    m_ejector->unmountSucceeds = false;
    // The first failed unmount stops the eject, so neither the second unmount nor the tray opening
    // happens.
    EXPECT_FALSE(m_service->eject(drive));
    EXPECT_EQ(m_ejector->calls.size(), 1u); // the tray stays shut while mounted

    m_ejector->calls.clear();
    m_system.setMountInfo(kRootMount);
    // With no mount of the drive left, the tray is opened directly.
    EXPECT_TRUE(m_service->eject(drive));
    EXPECT_EQ(m_ejector->calls, (std::vector<std::string>{"open " + root + "/dev/sr0"}));
}

TEST_F(DriveServiceTest, EjectsOnlyTheOpticalDriveHoldingAFolder)
{
    m_system.addBlockDevice("sr0", "11:0", 1000);
    m_system.addBlockDevice("sda", "8:0", 1000);
    m_system.setMountInfo(std::string(kRootMount) + "95 22 11:0 / /media/cd ro - iso9660 /dev/sr0 ro\n");
    const auto root = m_system.root().string();

    // A folder on no optical mount, an absolute path that only ends like the mount point and a
    // relative path are all refused without calling the ejector.
    EXPECT_FALSE(m_service->ejectMediumHolding(m_system.at("/home/ann/music")));
    EXPECT_FALSE(m_service->ejectMediumHolding("/elsewhere/media/cd"));
    EXPECT_FALSE(m_service->ejectMediumHolding("relative/media/cd"));
    EXPECT_TRUE(m_ejector->calls.empty());

    // A folder below the disc's mount point ejects that drive.
    EXPECT_TRUE(m_service->ejectMediumHolding(m_system.at("/media/cd/docs")));
    EXPECT_EQ(m_ejector->calls.back(), "open " + root + "/dev/sr0");
}

TEST_F(DriveServiceTest, WatcherReportsEachMountChangeOfADriveOnce)
{
    m_system.addBlockDevice("sr0", "11:0", 1000);
    m_system.setMountInfo(kRootMount);
    const auto watcher = m_service->watchMediaChanges();
    EXPECT_GE(watcher->notifyDescriptor(), 0);
    // Nothing has changed since the watcher was made, so the first poll is false.
    EXPECT_FALSE(watcher->changed());

    const std::string stick = "90 22 8:17 / /media/ann/STICK rw - vfat /dev/sdb1 rw\n";
    m_system.setMountInfo(kRootMount + stick);
    // A new mount of a device that is not a drive is not reported.
    EXPECT_FALSE(watcher->changed());

    m_system.setMountInfo(kRootMount + stick + "95 22 11:0 / /media/cd ro - iso9660 /dev/sr0 ro\n");
    EXPECT_TRUE(watcher->changed());
    // Each change is reported once; a second poll with no new change is false.
    EXPECT_FALSE(watcher->changed());

    m_system.setMountInfo(kRootMount);
    // The disc's mount disappearing counts as a change as well.
    EXPECT_TRUE(watcher->changed());
}

// Where udev runs, its events join the mount table's: mounts of the drives
// still count, and the descriptor is of the readable kind.
TEST_F(DriveServiceTest, WithUdevMountsOfTheDrivesStillCount)
{
    m_system.addBlockDevice("sr0", "11:0", 1000);
    m_system.setMountInfo(kRootMount);
    fs::create_directories(m_system.at("/run/udev"));
    // An empty control file is all the test sets up to stand for a running udev.
    test::writeFileText(m_system.at("/run/udev/control"), "");
    const auto watcher = m_service->watchMediaChanges();
    // Where the udev event source cannot be opened, the test is skipped instead of failing.
    if (!watcher->notifiesReadable())
        GTEST_SKIP() << "udev's events cannot be had here";
    EXPECT_GE(watcher->notifyDescriptor(), 0);
    EXPECT_FALSE(watcher->changed());

    m_system.setMountInfo(std::string(kRootMount) + "95 22 11:0 / /media/cd ro - iso9660 /dev/sr0 ro\n");
    EXPECT_TRUE(watcher->changed());
    EXPECT_FALSE(watcher->changed());
}

TEST(DriveSystemWatcherTest, WatchesTheProcessMountTable)
{
    // The default service reads the real machine, so only a valid descriptor is required, not any
    // particular table.
    LinuxDriveService service;
    const auto watcher = service.watchMediaChanges();
    EXPECT_GE(watcher->notifyDescriptor(), 0);
}

TEST(DriveSystemEjectorTest, OpeningTheTrayOfSomethingElseFails)
{
    test::TempDir dir;
    test::writeFileText(dir / "not-a-drive", "x");
    SystemMediumEjector ejector;
    // A regular file and a missing path both make openTray return false.
    EXPECT_FALSE(ejector.openTray(dir / "not-a-drive"));
    EXPECT_FALSE(ejector.openTray(dir / "missing"));
}

TEST(DriveSelectionTest, ValueIsIndexPlusHundredOnlyWhenReadable)
{
    // A readable drive at index 2 encodes as 102; an unreadable drive gives kNoDriveSelected
    // whatever its index.
    EXPECT_EQ(selectedDriveValue(2, true), 102);
    EXPECT_EQ(selectedDriveValue(0, true), 100);
    EXPECT_EQ(selectedDriveValue(2, false), kNoDriveSelected);

    // Decoding takes 100 away and checks the drive count: 103 gives 3, out of range for 3 drives,
    // and values below 100 such as 2 or -1 give nothing.
    EXPECT_EQ(selectedDriveIndex(102, 3), 2u);
    EXPECT_EQ(selectedDriveIndex(103, 3), std::nullopt);
    EXPECT_EQ(selectedDriveIndex(-1, 3), std::nullopt);
    EXPECT_EQ(selectedDriveIndex(2, 3), std::nullopt);

    // 99 does not allow a scan while 100 does.
    EXPECT_FALSE(selectedDriveAllowsScan(-1));
    EXPECT_FALSE(selectedDriveAllowsScan(99));
    EXPECT_TRUE(selectedDriveAllowsScan(100));
}

TEST(FakeDriveServiceTest, MediaComeAndGoAndEjectsAreRecorded)
{
    test::TempDir dir;
    FakeDriveService service;
    service.addDrive("VENDOR  MODEL", "/dev/sr0");
    const auto drive = service.listDrives().at(0);
    const auto watcher = service.watchMediaChanges();
    EXPECT_EQ(service.state(drive), DriveState::NoMedium);

    // Inserting a medium at index 0 with a folder and label makes the drive readable and is seen
    // by the watcher.
    service.insertMedium(0, dir.path(), "LABEL");
    EXPECT_TRUE(watcher->changed());
    EXPECT_TRUE(service.isDiscReadable(drive));
    EXPECT_EQ(service.volumeLabel(drive), "LABEL");

    // A path below the medium's folder ejects it; the device path is recorded and the drive
    // returns to NoMedium.
    EXPECT_TRUE(service.ejectMediumHolding(dir.path() / "sub"));
    EXPECT_EQ(service.ejected(), std::vector<std::string>{"/dev/sr0"});
    EXPECT_EQ(service.state(drive), DriveState::NoMedium);
    EXPECT_TRUE(watcher->changed());
    EXPECT_FALSE(watcher->changed());
}

} // namespace
} // namespace qb::platform
