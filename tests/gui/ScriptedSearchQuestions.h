#pragma once

#include "app/search/SearchQuestions.h"

#include <deque>

namespace qb::guitest {

// Answers the search dialog from a queue; the categories in choices are
// "picked" in the dialog before it answers. No answer queued: cancelled.
class ScriptedSearchQuestions final : public app::SearchQuestions
{
public:
    std::deque<std::optional<features::SearchRequest>> requests;
    std::deque<int> choices;
    QStringList shownCategories;
    int shownCurrent = -1;
    features::SearchRequest shownLast;

    std::optional<features::SearchRequest> askSearch(QWidget*, const QStringList& categories, int current,
                                                     const features::SearchRequest& last,
                                                     const std::function<void(int)>& categoryChosen) override
    {
        shownLast = last;
        shownCategories = categories;
        shownCurrent = current;
        for (const int choice : choices)
            categoryChosen(choice);
        choices.clear();
        if (requests.empty())
            return std::nullopt;
        auto next = requests.front();
        requests.pop_front();
        return next;
    }
};

} // namespace qb::guitest
