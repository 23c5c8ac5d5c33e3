/*
 * Shared gtest fixture for the document tests. Each test gets a temporary directory holding the
 * program, runtime and settings locations, a small disc folder to scan, and an open new catalog in
 * doc. makeDocument can be called again to get a second document over the same folders.
 * RecordingObserver keeps every change a document reports, in order.
 */
#pragma once

#include "ErrorOf.h"
#include "TestSupport.h"
#include "document/CatalogDocument.h"
#include "platform/ProgramFolders.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace qb::doctest {

namespace fs = std::filesystem;

// Collects the change reports of a document.
class RecordingObserver final : public document::DocumentObserver
{
public:
    void documentChanged(const document::Change& change) override { changes.push_back(change); }
    // Returns only the kind of each recorded change, in the order they arrived.
    std::vector<document::ChangeKind> kinds() const
    {
        std::vector<document::ChangeKind> result;
        for (const auto& c : changes)
            result.push_back(c.kind);
        return result;
    }
    std::vector<document::Change> changes;
};

using test::errorOf;

// A document over throwaway program, working and settings folders, and a
// small folder to scan ("disc": docs/readme.txt, notes.nfo).
class DocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The disc folder is what scanInto scans.
        fs::create_directories(dir / "disc" / "docs");
        test::writeFileText(dir / "disc" / "docs" / "readme.txt", "hello\nworld\n");
        test::writeFileText(dir / "disc" / "notes.nfo", "nfo\n");
        doc = makeDocument();
        // newCatalog runs at once, so doc starts with the default categories and the dummy
        // container.
        doc->newCatalog();
    }

    std::unique_ptr<document::CatalogDocument> makeDocument() const
    {
        platform::ProgramFolders folders(dir / "program", dir / "runtime");
        // create makes the program and runtime folders on disk before the document is built over
        // them.
        folders.create();
        return std::make_unique<document::CatalogDocument>(folders, dir / "settings.ini");
    }

    void scanInto(document::CatalogDocument& d, std::size_t collection, const std::string& name)
    {
        d.scanNewDisc(collection, dir / "disc", name, scan::ScanOptions{}, quiet);
    }

    test::TempDir dir;
    // quiet is a default-constructed Progress, passed wherever a test does not cancel.
    model::Progress quiet;
    std::unique_ptr<document::CatalogDocument> doc;
};

} // namespace qb::doctest
