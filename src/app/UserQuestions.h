#pragma once

#include "app/categories/CategoryQuestions.h"
#include "app/CommonQuestions.h"
#include "app/discs/DiscQuestions.h"
#include "app/FileQuestions.h"
#include "app/WindowQuestions.h"

namespace qb::app {

// Every question the main window's commands put to the user, so that they
// run headless in tests with scripted answers. Each feature keeps its
// dialogs in an interface of its own; this one gathers the window's.
class UserQuestions : public CommonQuestions,
                      public FileQuestions,
                      public CategoryQuestions,
                      public DiscQuestions,
                      public WindowQuestions
{
};

} // namespace qb::app
