/*
 * Fills a drop-down with the pattern kinds, each item holding its kind as an int in its data, and
 * reads the kind back from the current item. After a language switch, the item texts can be
 * renewed in place.
 */
#include "app/search/PatternKinds.h"

#include <QComboBox>
#include <QCoreApplication>

namespace qb::app {

namespace {

using features::PatternKind;

QString kindText(PatternKind kind)
{
    // Plain, and any value the switch does not name, falls through to "Text".
    switch (kind) {
    case PatternKind::Wildcard:
        return QCoreApplication::translate("PatternKinds", "Wildcards (* ?)");
    case PatternKind::Regex:
        return QCoreApplication::translate("PatternKinds", "Regular expression");
    case PatternKind::Plain:
        break;
    }
    return QCoreApplication::translate("PatternKinds", "Text");
}

// The order of the items in the drop-down, with Plain first.
constexpr PatternKind Kinds[] = {PatternKind::Plain, PatternKind::Wildcard, PatternKind::Regex};

} // namespace

void addPatternKinds(QComboBox& list)
{
    for (const PatternKind kind : Kinds)
        list.addItem(kindText(kind), static_cast<int>(kind));
}

features::PatternKind patternKindAt(const QComboBox& list)
{
    const int value = list.currentData().toInt();
    for (const PatternKind kind : Kinds)
        if (static_cast<int>(kind) == value)
            return kind;
    // Data that matches no listed kind falls back to Plain.
    return PatternKind::Plain;
}

void retranslatePatternKinds(QComboBox& list)
{
    for (int i = 0; i < list.count(); ++i)
        list.setItemText(i, kindText(static_cast<PatternKind>(list.itemData(i).toInt())));
}

} // namespace qb::app
