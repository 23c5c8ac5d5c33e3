/*
 * Checks MountTable::parse on mountinfo-style text. Every field of a well-formed line must be read
 * and octal escapes decoded. Lines lacking a valid device number, the "-" separator or the fields
 * after it must be dropped. It then checks the two lookups on a parsed table, findDevice by device
 * number and findHolding by path, and the free helpers pathIsWithin and parseDeviceNumber. Each
 * test parses its own text, so nothing is shared between tests.
 */
#include "platform/MountTable.h"

#include <gtest/gtest.h>

namespace qb::platform {
namespace {

// Lines in the kernel's layout: no, one and two optional fields before "-",
// and mount points with an escaped space, tab and backslash.
constexpr const char* kMountInfo = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro\n"
                                   "95 22 11:0 / /media/ann/MY\\040DISC ro,nosuid,relatime shared:50 "
                                   "master:3 - iso9660 /dev/sr0 ro,uid=1000\n"
                                   "96 22 11:0 /DATA /srv/tab\\011and\\134slash rw - iso9660 /dev/sr0 ro\n"
                                   "97 22 0:45 / /media/ann/MY\\040DISC/inner rw - tmpfs tmp\\040fs rw\n";

TEST(DriveMountTableTest, ReadsEveryFieldAndDecodesEscapes)
{
    const auto table = MountTable::parse(kMountInfo);
    ASSERT_EQ(table.entries().size(), 4u);
    // Index 1 is the second line, which carries two optional fields before "-", so the fields
    // after the separator must be found by the separator and not by a fixed position.
    const auto& disc = table.entries()[1];
    EXPECT_EQ(disc.device, (DeviceNumber{11, 0}));
    EXPECT_EQ(disc.root, "/");
    // The escape \040 is octal 32, a space, so the mount point comes back with a real space in it.
    EXPECT_EQ(disc.mountPoint, "/media/ann/MY DISC");
    EXPECT_EQ(disc.fsType, "iso9660");
    EXPECT_EQ(disc.source, "/dev/sr0");
    // The root field is the path inside the file system, so a mount of a subfolder keeps /DATA
    // here while its mount point is elsewhere.
    EXPECT_EQ(table.entries()[2].root, "/DATA");
    EXPECT_EQ(table.entries()[2].mountPoint, "/srv/tab\tand\\slash");
    // Escapes are decoded in the source field after "-" as well, not only in the mount point.
    EXPECT_EQ(table.entries()[3].source, "tmp fs");
}

TEST(DriveMountTableTest, SkipsLinesWithoutTheLayout)
{
    const auto table = MountTable::parse("\n"
                                         "1 2 11:x / /a rw - iso9660 /dev/sr0 ro\n"
                                         "garbage\n"
                                         "1 2 11:0 / /b rw iso9660 /dev/sr0 ro\n"
                                         "1 2 11:0 / /c rw -\n"
                                         "1 2 11:0 / /d rw - iso9660 /dev/sr0 ro"); // no final newline
    // Only /d survives: the empty line, the bad minor 11:x, garbage, the line without "-" and the
    // line with nothing after "-" are all dropped, while a last line with no final newline still
    // counts.
    ASSERT_EQ(table.entries().size(), 1u);
    EXPECT_EQ(table.entries()[0].mountPoint, "/d");
}

TEST(DriveMountTableTest, UnescapesOnlyThreeOctalDigits)
{
    const auto table = MountTable::parse("1 2 11:0 / /a\\040b rw - iso9660 /dev/sr0 ro\n"
                                         "1 2 11:0 / /a\\04 rw - iso9660 /dev/sr0 ro\n"
                                         "1 2 11:0 / /a\\089b rw - iso9660 /dev/sr0 ro\n"
                                         "1 2 11:0 / /end\\ rw - iso9660 /dev/sr0 ro\n");
    ASSERT_EQ(table.entries().size(), 4u);
    EXPECT_EQ(table.entries()[0].mountPoint, "/a b");
    // An escape is decoded only when a backslash is followed by exactly three octal digits; \04 is
    // too short, \089 holds the non-octal digits 8 and 9, and a trailing backslash has nothing
    // after it, so all three stay as written.
    EXPECT_EQ(table.entries()[1].mountPoint, "/a\\04");
    EXPECT_EQ(table.entries()[2].mountPoint, "/a\\089b");
    EXPECT_EQ(table.entries()[3].mountPoint, "/end\\");
}

TEST(DriveMountTableTest, FindsTheWholeFileSystemBeforeABindMount)
{
    const auto table = MountTable::parse("96 22 11:0 /DATA /srv/data rw - iso9660 /dev/sr0 ro\n"
                                         "95 22 11:0 / /media/cd ro - iso9660 /dev/sr0 ro\n");
    // Both lines are device 11:0; the mount whose root is / is chosen although the /DATA line
    // comes first in the table.
    ASSERT_NE(table.findDevice({11, 0}), nullptr);
    EXPECT_EQ(table.findDevice({11, 0})->mountPoint, "/media/cd");
    // With only the subfolder mount present, findDevice falls back to it instead of returning
    // null.
    EXPECT_EQ(MountTable::parse("96 22 11:0 /DATA /srv/data rw - iso9660 /dev/sr0 ro\n")
                  .findDevice({11, 0})
                  ->mountPoint,
              "/srv/data");
    // A device number matching no line yields null.
    EXPECT_EQ(table.findDevice({11, 1}), nullptr);
}

TEST(DriveMountTableTest, FindsTheMountHoldingAPath)
{
    const auto table = MountTable::parse(kMountInfo);
    // The path lies under both / and the disc's mount point; the longer matching mount point wins.
    EXPECT_EQ(table.findHolding("/media/ann/MY DISC/docs/a.txt")->device, (DeviceNumber{11, 0}));
    // The tmpfs mounted inside the disc's folder is more specific still, so it wins over the disc.
    EXPECT_EQ(table.findHolding("/media/ann/MY DISC/inner/x")->device, (DeviceNumber{0, 45}));
    // MY DISCS shares a text prefix with the disc's mount point but is not inside it, so only the
    // root mount holds it.
    EXPECT_EQ(table.findHolding("/media/ann/MY DISCS")->device, (DeviceNumber{8, 1}));
    // An empty table holds no mount, so even a path under / finds nothing.
    EXPECT_EQ(MountTable::parse("").findHolding("/x"), nullptr);
}

TEST(DriveMountTableTest, PathWithinComparesWholeComponents)
{
    struct Case
    {
        const char* path;
        const char* folder;
        bool within;
    };
    // Components are compared whole: a trailing slash on either side is ignored, /media/cdrom is
    // not inside /media/cd, / holds everything, and a path that climbs out with .. is not counted
    // as within.
    for (const auto& c : {Case{"/media/cd", "/media/cd", true}, Case{"/media/cd/a/b", "/media/cd", true},
                          Case{"/media/cd/", "/media/cd", true}, Case{"/media/cd", "/media/cd/", true},
                          Case{"/media/cdrom", "/media/cd", false}, Case{"/media", "/media/cd", false},
                          Case{"/anything", "/", true}, Case{"/media/cd/../x", "/media/cd", false}})
        EXPECT_EQ(pathIsWithin(c.path, c.folder), c.within) << c.path << " in " << c.folder;
}

TEST(DriveMountTableTest, ParsesDeviceNumbers)
{
    EXPECT_EQ(parseDeviceNumber("11:0"), (DeviceNumber{11, 0}));
    EXPECT_EQ(parseDeviceNumber("259:12"), (DeviceNumber{259, 12}));
    // Both numbers must be present as unsigned decimals joined by one colon with nothing after; an
    // empty string, a missing half, a trailing space, letters and a minus sign are all rejected.
    for (const char* bad : {"", "11", "11:", ":0", "11:0 ", "a:b", "-1:0"})
        EXPECT_FALSE(parseDeviceNumber(bad)) << bad;
}

} // namespace
} // namespace qb::platform
