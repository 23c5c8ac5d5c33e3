#pragma once

#include "features/search/SearchPattern.h"

class QComboBox;

namespace qb::app {

// The pattern kinds as a drop-down offers them: plain text, wildcards,
// regular expression, each item holding its kind.
void addPatternKinds(QComboBox& list);
features::PatternKind patternKindAt(const QComboBox& list);
// Texts again after a language switch.
void retranslatePatternKinds(QComboBox& list);

} // namespace qb::app
