#pragma once

#include "app/search/SearchQuestions.h"

namespace qb::app {

// The search dialog as the user sees it.
class WidgetSearchQuestions final : public SearchQuestions
{
public:
    std::optional<features::SearchRequest> askSearch(QWidget* parent, const QStringList& categories,
                                                     int current, const features::SearchRequest& last,
                                                     const std::function<void(int)>& categoryChosen) override;
};

} // namespace qb::app
