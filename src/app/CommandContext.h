#pragma once

#include "app/AppEnvironment.h"

class QWidget;

namespace qb::document {
class CatalogDocument;
}
namespace qb::model {
class Catalog;
}

namespace qb::app {

class Navigator;
class StatusLine;
class UserQuestions;

// What every command of the main window works with, handed to it when it is
// made: the document it changes, whom it asks, the status line it reports
// in, the navigator that shows a place of the catalog, and the window its
// dialogs and progress windows sit over.
struct CommandContext
{
    document::CatalogDocument& document;
    UserQuestions& questions;
    StatusLine& status;
    Navigator& navigator;
    QWidget& window;
    const AppEnvironment& environment;

    const model::Catalog& catalog() const;
};

} // namespace qb::app
