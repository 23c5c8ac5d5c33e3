/*
 * GUI tests for the password feature: the manager reached through the window's PasswordCommands,
 * the account info dialog and the password options (generator) dialog. Each manager test installs
 * a ScriptedPasswordQuestions with setQuestions, fills its scripted answers, and sets onManager,
 * which drives the dialog while openManager runs. The test then checks the AccountStore once the
 * dialog has closed. The account fields in questions.accounts are taken in order, one for each New
 * or edit the callback performs. The options-dialog tests build their dialogs directly and need no
 * scripted answers.
 */
#include "GuiTest.h"
#include "ScriptedPasswordQuestions.h"
#include "TestWindow.h"
#include "app/accounts/CAccountInfoDlg.h"
#include "app/accounts/CPasswordOptionsDlg.h"
#include "app/FileCommands.h"
#include "app/accounts/PasswordCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace qb;

namespace {

// Builds AccountFields from UTF-8 literals. The description defaults to empty, so most callers
// give only a login and a password.
app::AccountFields fields(const char* login, const char* password, const char* description = "")
{
    return {QString::fromUtf8(login), QString::fromUtf8(password), QString::fromUtf8(description)};
}

// Turns a list of literals into a QStringList so that QCOMPARE can match it against logins() or
// column().
QStringList texts(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out << QString::fromUtf8(item);
    return out;
}

// Collects the text of column c in the table's visual row order, which follows any sorting. It
// dereferences item() for each row, so every cell in the column must hold an item.
QStringList column(const QTableWidget* table, int c)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, c)->text();
    return texts;
}

// Lists the store's logins in the store's own order, which the tests show is the order of adding
// and not the order the table is sorted in.
QStringList logins(features::AccountStore& store)
{
    QStringList out;
    for (const auto& a : store.accounts())
        out << QString::fromUtf8(a->login.c_str());
    return out;
}

// Three accounts added through the manager and published with OK.
void addThree(app::PasswordCommands& commands, guitest::ScriptedPasswordQuestions& questions)
{
    // The three answers are consumed in order, one for each New. Their passwords are chosen so
    // that sorting by password without regard to case ("a-pass", "b-pass", "C-pass") differs from
    // both the adding order and the login order; the sorting test relies on this.
    questions.accounts = {fields("bob", "b-pass"), fields("alice", "C-pass"), fields("carol", "a-pass")};
    // The callback runs while the manager is open. Clicking OK is what publishes the three
    // additions to the store.
    questions.onManager = [](app::CPasswordManagerDlg& manager) {
        for (int i = 0; i < 3; ++i)
            manager.newAction()->trigger();
        QTest::mouseClick(manager.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    };
    // The callback and the answers must be in place before this call; they are only read while the
    // manager is open.
    commands.openManager();
}

} // namespace

class PasswordManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void escapeKeepsEditsAndDropsAdditions()
    {
        guitest::TestWindow t;
        guitest::ScriptedPasswordQuestions questions;
        app::PasswordCommands& commands = t.window->passwords();
        commands.setQuestions(&questions);
        addThree(commands, questions);
        QCOMPARE(logins(commands.store()), texts({"bob", "alice", "carol"}));

        // The first answer is used by editRow(0), which changes bob. The second is used by the New
        // action, which adds dave.
        questions.accounts = {fields("bob", "changed", "new\nnote"), fields("dave", "d-pass")};
        questions.onManager = [](app::CPasswordManagerDlg& manager) {
            manager.editRow(0);
            manager.newAction()->trigger();
            // Three existing rows plus dave, so the addition is shown before Escape discards it.
            QCOMPARE(manager.table()->rowCount(), 4);
            // Escape closes without OK. The checks below show that the edit to bob still reached
            // the store, while dave was dropped.
            QTest::keyClick(&manager, Qt::Key_Escape);
        };
        commands.openManager();
        QCOMPARE(logins(commands.store()), texts({"bob", "alice", "carol"}));
        QCOMPARE(commands.store().accounts()[0]->password, features::SecretText("changed"));
        QCOMPARE(commands.store().accounts()[0]->description, features::SecretText("new\nnote"));
        // presets records the fields each account dialog was opened with. The last one opened was
        // the New dialog.
        QCOMPARE(questions.presets.back().login, QStringLiteral("")); // "New account entry" starts empty
    }

    void sortingOrdersRowsButOkKeepsTheOrderOfAdding()
    {
        guitest::TestWindow t;
        guitest::ScriptedPasswordQuestions questions;
        app::PasswordCommands& commands = t.window->passwords();
        commands.setQuestions(&questions);
        addThree(commands, questions);
        questions.onManager = [](app::CPasswordManagerDlg& manager) {
            // Clicks 5 px into header section 1, the password column. Because the position comes
            // from sectionViewportPosition, the click lands in that column whatever the column
            // widths are.
            QHeaderView* header = manager.table()->horizontalHeader();
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
            // The first click sorts descending, without regard to case.
            QCOMPARE(column(manager.table(), 1), texts({"C-pass", "b-pass", "a-pass"}));
            // A second sort on the same column reverses to ascending. "a-pass" coming before
            // "C-pass" shows that case is ignored; plain code-point order would put "C-pass"
            // first.
            manager.sortByColumn(1);
            QCOMPARE(column(manager.table(), 1), texts({"a-pass", "b-pass", "C-pass"}));
            // A double click after sorting edits the account shown in that row.
            manager.editRow(0);
            // After the ascending sort, row 0 shows carol ("a-pass"), so the edit answer set below
            // replaces carol's password.
            manager.accept();
        };
        // Set after the callback but before openManager; this is enough because the answer is only
        // consumed during the dialog.
        questions.accounts = {fields("carol", "a-new")};
        commands.openManager();
        QCOMPARE(logins(commands.store()), texts({"bob", "alice", "carol"}));
        // Index 2 is carol in adding order, which confirms that the edit followed the row's
        // account and not its sorted position.
        QCOMPARE(commands.store().accounts()[2]->password, features::SecretText("a-new"));
    }

    void removeAsksAndTakesEffectWithOk()
    {
        guitest::TestWindow t;
        guitest::ScriptedPasswordQuestions questions;
        app::PasswordCommands& commands = t.window->passwords();
        commands.setQuestions(&questions);
        addThree(commands, questions);
        // One answer for each removal question: the first is declined and the second accepted.
        questions.removals = {false, true};
        questions.onManager = [](app::CPasswordManagerDlg& manager) {
            // With no row selected, Remove is disabled.
            QVERIFY(!manager.removeAction()->isEnabled());
            manager.table()->selectRow(1);
            QVERIFY(manager.removeAction()->isEnabled());
            manager.removeAction()->trigger(); // declined
            QCOMPARE(manager.table()->rowCount(), 3);
            manager.table()->setFocus();
            // The Delete key on the focused table asks the same question as the Remove action.
            // This time the answer is yes, so alice (row 1) goes.
            QTest::keyClick(manager.table(), Qt::Key_Delete);
            QCOMPARE(column(manager.table(), 0), texts({"bob", "carol"}));
            manager.accept();
        };
        commands.openManager();
        // asked records the text of each question. Both removals concern row 1, so exactly two
        // entries contain "remove 1".
        QCOMPARE(questions.asked.filter(QStringLiteral("remove 1")).size(), 2);
        QCOMPARE(logins(commands.store()), texts({"bob", "carol"}));
    }

    void newCatalogEmptiesTheList()
    {
        guitest::TestWindow t;
        guitest::ScriptedPasswordQuestions questions;
        t.window->passwords().setQuestions(&questions);
        addThree(t.window->passwords(), questions);
        // t.questions are the window's own scripted answers, separate from the password questions.
        // No declines saving, so that newCatalog can proceed.
        t.questions.answers.push_back(app::Answer::No); // "Save file ?"
        QVERIFY(t.window->files().newCatalog());
        QVERIFY(t.window->passwords().store().empty());
    }

    void toolsMenuOffersTheManagerWithAShortcut()
    {
        guitest::TestWindow t;
        guitest::ScriptedPasswordQuestions questions;
        t.window->passwords().setQuestions(&questions);
        QAction* command = t.window->action(app::Command::PasswordManager);
        QVERIFY(command != nullptr);
        QCOMPARE(command->text(), QStringLiteral("Password Manager..."));
        QVERIFY(!command->shortcut().isEmpty());
        bool inTools = false;
        // inTools ends up reflecting the last top-level menu holding the command, so the check
        // fails if that menu is not Tools.
        for (QAction* menu : t.window->menuBar()->actions())
            if (menu->menu() != nullptr && menu->menu()->actions().contains(command))
                inTools = menu->text() == QStringLiteral("&Tools");
        QVERIFY(inTools);
        command->trigger();
        // Triggering the command opens the manager, which is recorded in asked as "manager" before
        // anything else.
        QCOMPARE(questions.asked.value(0), QStringLiteral("manager"));
    }

    void accountInfoRefusesBlankLoginOrPassword()
    {
        guitest::ScriptedPasswordQuestions questions;
        // A login made only of spaces counts as blank, so OK is refused even though the password
        // is set.
        app::CAccountInfoDlg dialog(fields("   ", "secret"), questions);
        dialog.show();
        auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        // "me " is not blank, but the password " \t" is all whitespace, so OK is still refused.
        dialog.loginEdit()->setText(QStringLiteral("me "));
        dialog.passwordEdit()->setText(QStringLiteral(" \t"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        dialog.passwordEdit()->setText(QStringLiteral("pw "));
        dialog.descriptionEdit()->setPlainText(QStringLiteral("one\ntwo"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The accepted fields keep their trailing spaces and the line break; whitespace only
        // decides blankness.
        QCOMPARE(dialog.fields().login, QStringLiteral("me "));
        QCOMPARE(dialog.fields().password, QStringLiteral("pw "));
        QCOMPARE(dialog.fields().description, QStringLiteral("one\ntwo"));
    }

    void showPasswordMasksAndGeneratorFillsThePassword()
    {
        guitest::ScriptedPasswordQuestions questions;
        app::CAccountInfoDlg dialog(fields("me", "old"), questions);
        dialog.show();
        // The box starts checked, so the password starts readable; each click toggles the echo
        // mode.
        QVERIFY(dialog.showPasswordBox()->isChecked());
        QCOMPARE(dialog.passwordEdit()->echoMode(), QLineEdit::Normal);
        dialog.showPasswordBox()->click();
        QCOMPARE(dialog.passwordEdit()->echoMode(), QLineEdit::Password);
        dialog.showPasswordBox()->click();
        QCOMPARE(dialog.passwordEdit()->echoMode(), QLineEdit::Normal);

        QCOMPARE(dialog.generatorButton()->text(), QStringLiteral("**"));
        // The "**" button sits inside the password edit as its child.
        QCOMPARE(dialog.generatorButton()->parentWidget(), dialog.passwordEdit());
        // Each generator click consumes one answer: nullopt stands for a cancelled generator and
        // must leave the old password in place.
        questions.generated = {std::nullopt, QStringLiteral("Xy7!")};
        QTest::mouseClick(dialog.generatorButton(), Qt::LeftButton); // cancelled
        QCOMPARE(dialog.passwordEdit()->text(), QStringLiteral("old"));
        QTest::mouseClick(dialog.generatorButton(), Qt::LeftButton);
        QCOMPARE(dialog.passwordEdit()->text(), QStringLiteral("Xy7!"));
    }

    void optionsHaveTheirDefaultsAndRanges()
    {
        app::CPasswordOptionsDlg dialog;
        dialog.show();
        QCOMPARE(dialog.tabs()->count(), 2);
        QCOMPARE(dialog.tabs()->tabText(0), QStringLiteral("Quick"));
        QCOMPARE(dialog.tabs()->tabText(1), QStringLiteral("Template"));
        QCOMPARE(dialog.tabs()->currentIndex(), 0);
        // The length starts at its minimum, 3, and no character class is ticked.
        QCOMPARE(dialog.lengthBox()->value(), 3);
        for (QCheckBox* box :
             {dialog.numbersBox(), dialog.uppercaseBox(), dialog.lowercaseBox(), dialog.otherBox()})
            QVERIFY(!box->isChecked());
        QVERIFY(dialog.passwordEdit()->isReadOnly());
        QVERIFY(dialog.password().isEmpty());

        // The arrows stop at 3 and 20; a typed 21 brings the range message
        // and becomes 20 when editing ends; a typed length in range takes
        // the message away.
        QVERIFY(dialog.lengthMessage()->isHidden());
        // Already at 3, stepping down stays at 3; likewise, stepping up from 20 stays at 20.
        dialog.lengthBox()->stepDown();
        QCOMPARE(dialog.lengthBox()->value(), 3);
        dialog.lengthBox()->setValue(20);
        dialog.lengthBox()->stepUp();
        QCOMPARE(dialog.lengthBox()->value(), 20);
        dialog.lengthBox()->setValue(5);
        dialog.lengthBox()->setFocus();
        dialog.lengthBox()->selectAll();
        // selectAll makes the typed "21" replace "5". The box shows the out-of-range text, and the
        // message appears.
        QTest::keyClicks(dialog.lengthBox(), QStringLiteral("21"));
        QCOMPARE(dialog.lengthBox()->text(), QStringLiteral("21"));
        QVERIFY(dialog.lengthMessage()->isVisible());
        QCOMPARE(dialog.lengthMessage()->text(), QStringLiteral("Please enter an integer between 3 and 20."));
        // Return ends editing and pulls 21 back to the maximum, 20.
        QTest::keyClick(dialog.lengthBox(), Qt::Key_Return);
        QCOMPARE(dialog.lengthBox()->value(), 20);
        QCOMPARE(dialog.lengthBox()->text(), QStringLiteral("20"));
        dialog.lengthBox()->selectAll();
        // Typing an in-range "7" over the selection hides the message at once.
        QTest::keyClicks(dialog.lengthBox(), QStringLiteral("7"));
        QVERIFY(dialog.lengthMessage()->isHidden());
        QCOMPARE(dialog.lengthBox()->value(), 7);

        // Typing into the password box changes nothing.
        QTest::keyClicks(dialog.passwordEdit(), QStringLiteral("typed"));
        QVERIFY(dialog.password().isEmpty());
    }

    void generateUsesThePageShown()
    {
        app::CPasswordOptionsDlg dialog;
        dialog.show();
        dialog.lengthBox()->setValue(12);
        dialog.numbersBox()->setChecked(true);
        // On the Quick page, length 12 with only Numbers ticked gives 12 characters, each a digit.
        QTest::mouseClick(dialog.generateButton(), Qt::LeftButton);
        const QString quick = dialog.password();
        QCOMPARE(quick.size(), 12);
        for (const QChar c : quick)
            QVERIFY(c.isDigit());

        dialog.tabs()->setCurrentIndex(1);
        // On the Template page each character maps to one output character, as the checks trace: A
        // gives an uppercase letter, a a lowercase letter, N a digit, "-" is kept as is, and O
        // gives punctuation or a symbol.
        dialog.templateEdit()->setText(QStringLiteral("AaN-O"));
        QTest::mouseClick(dialog.generateButton(), Qt::LeftButton);
        const QString made = dialog.password();
        QCOMPARE(made.size(), 5);
        QVERIFY(made[0].isUpper() && made[1].isLower() && made[2].isDigit());
        QCOMPARE(made[3], QLatin1Char('-'));
        QVERIFY(made[4].isPunct() || made[4].isSymbol());
    }

    // With QB_SCREENSHOT set to a file name, saves the manager with the
    // generator beside it (for the README).
    void screenshot()
    {
        // The test runs only when the variable names an output file; otherwise it is skipped.
        const QByteArray out = qgetenv("QB_SCREENSHOT");
        if (out.isEmpty())
            QSKIP("QB_SCREENSHOT not set");
        guitest::ScriptedPasswordQuestions questions;
        features::AccountStore store;
        // Accounts are published straight into a standalone store, with no window or commands
        // involved.
        store.publish(
            {std::make_shared<features::Account>("alice@example.org", "k7#Qz!p2", "Mail"),
             std::make_shared<features::Account>("bob", "Tr0ub4dor&3", "Library card\nrenewed in May"),
             std::make_shared<features::Account>("carol", "N3v3r-Guess", "Forum")});
        app::CPasswordManagerDlg manager(store.references(), questions);
        manager.resize(520, 300);
        manager.show();
        app::CPasswordOptionsDlg options;
        options.lengthBox()->setValue(14);
        options.numbersBox()->setChecked(true);
        options.uppercaseBox()->setChecked(true);
        options.otherBox()->setChecked(true);
        options.generate();
        options.show();
        // Gives both windows time to paint before they are grabbed.
        QTest::qWait(50);
        const QPixmap left = manager.grab();
        const QPixmap right = options.grab();
        // A 10 px margin goes around both images, and the options window is drawn 40 px lower. For
        // example, a left image 300 high and a right image 280 high give max(300, 320) + 20 = 340.
        QPixmap both(left.width() + right.width() + 20, std::max(left.height(), right.height() + 40) + 20);
        both.fill(QColor(0xd0, 0xd0, 0xd0));
        QPainter painter(&both);
        painter.drawPixmap(10, 10, left);
        painter.drawPixmap(left.width() + 10, 10 + 40, right);
        painter.end();
        // With no format given, QPixmap::save picks the image format from the file's suffix.
        QVERIFY(both.save(QString::fromLocal8Bit(out)));
    }
};

QB_GUI_TEST(PasswordManagerTest)
#include "PasswordManagerTest.moc"
