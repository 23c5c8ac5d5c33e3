/*
 * Shows the search dialog modally, started from the previous request, and turns its outcome into
 * an optional request.
 */
#include "app/search/WidgetSearchQuestions.h"

#include "app/search/CSearchDlg.h"

namespace qb::app {

std::optional<features::SearchRequest>
WidgetSearchQuestions::askSearch(QWidget* parent, const QStringList& categories, int current,
                                 const features::SearchRequest& last,
                                 const std::function<void(int)>& categoryChosen)
{
    CSearchDlg dialog(parent, categories, current);
    dialog.setStartRequest(last);
    // Forwards each category pick while the dialog is open; an empty callback makes the pick a
    // no-op.
    QObject::connect(&dialog, &CSearchDlg::categoryChosen, &dialog, [&](int position) {
        if (categoryChosen)
            categoryChosen(position);
    });
    // Cancel or close gives no request at all, so callers can tell it apart from an empty search.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.request();
}

} // namespace qb::app
