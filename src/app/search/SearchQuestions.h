#pragma once

#include "features/search/SearchRequest.h"

#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace qb::app {

// The search command's dialog, behind an interface so that tests can script it.
class SearchQuestions
{
public:
    virtual ~SearchQuestions() = default;

    // The search dialog over parent, listing the categories and starting on
    // current, with the key and options of last. categoryChosen runs at once whenever the user picks a
    // category in it, also when the dialog is then cancelled. Gives the
    // request, or nothing when the user cancels.
    virtual std::optional<features::SearchRequest>
    askSearch(QWidget* parent, const QStringList& categories, int current,
              const features::SearchRequest& last, const std::function<void(int)>& categoryChosen) = 0;
};

} // namespace qb::app
