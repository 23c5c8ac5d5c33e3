#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace qb::guitest {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

// Adds a test class to the program; the command line's first argument may
// name one class to run alone.
int registerTest(const char* name, TestFactory factory);

} // namespace qb::guitest

#define QB_GUI_TEST(Class)                                                                                   \
    static const int Class##Registered =                                                                     \
        qb::guitest::registerTest(#Class, [] { return std::unique_ptr<QObject>(new Class); });
