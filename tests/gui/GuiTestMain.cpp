/*
 * Runs the Qt Test classes that QB_GUI_TEST registers, all of them or one named on the command
 * line, in a single QApplication after loading the artwork. main walks the registry in name order
 * and creates each test object only just before it runs.
 */
#include "GuiTest.h"
#include "toolkit/Artwork.h"

#include <QApplication>
#include <QTest>
#include <cstring>
#include <map>
#include <string>

namespace qb::guitest {
namespace {

std::map<std::string, TestFactory>& registry()
{
    // A function-local static is built on first use, so registrations made from other files'
    // static initialisers find it ready whatever order those files start in.
    static std::map<std::string, TestFactory> tests;
    return tests;
}

} // namespace

int registerTest(const char* name, TestFactory factory)
{
    registry()[name] = std::move(factory);
    return 0;
}

} // namespace qb::guitest

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    qb::toolkit::ensureArtworkLoaded();
    auto& tests = qb::guitest::registry();
    // "test_gui Name [Qt Test options]" runs one class; no name runs all.
    std::string only;
    int first = 1;
    // Only a first argument that names a registered class is taken as the class; any other
    // argument, such as "-v2", goes to Qt Test with the rest.
    if (argc > 1 && tests.count(argv[1]) != 0) {
        only = argv[1];
        first = 2;
    }
    QStringList arguments{QString::fromLocal8Bit(argv[0])};
    for (int i = first; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    int failures = 0;
    for (const auto& [name, factory] : tests) {
        if (!only.empty() && name != only)
            continue;
        std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), arguments);
    }
    // qExec gives zero when a class passes, so any nonzero sum turns into exit code 1.
    return failures == 0 ? 0 : 1;
}
