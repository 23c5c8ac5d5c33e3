/*
 * Stands in for app::UserQuestions in GUI tests, so the program's dialogs and message boxes never
 * block. Every override first logs its question as "kind: text" in asked through note. Questions
 * that need an answer then pop it from their own queue: next serves plain answers and has a
 * fallback, nextOrNone serves cancellable dialogs and hands the pop to takeAnswer. With an empty
 * queue the question is also added to unexpected. Messages, the about box and the viewers only
 * log, and the vectors keep what the program passed, such as start folders, presets and shown
 * lines.
 */
#pragma once

#include "ScriptedAnswers.h"
#include "app/UserQuestions.h"

#include <QStringList>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace qb::guitest {

// Answers the program's questions from queues the test fills beforehand, and
// keeps every question it was asked. A question with no answer queued is
// noted as unexpected and answered with Cancel or nothing.
class ScriptedQuestions final : public app::UserQuestions
{
public:
    // Each queue is consumed front first, one element per call of its method; in the optional
    // queues an empty element plays Cancel.
    std::deque<app::Answer> answers;              // askYesNoCancel
    std::deque<bool> confirmations;               // confirm
    // Shared by the save and the open dialog, so a test that meets both queues the names in the
    // order the two dialogs appear.
    std::deque<std::optional<QString>> fileNames; // save and open dialogs
    std::deque<std::optional<QString>> names;     // name prompts
    std::deque<std::optional<app::NewCategory>> newCategories;
    std::deque<std::optional<model::Icon>> icons;
    std::deque<std::optional<QString>> folders;
    std::deque<std::optional<QString>> images;
    std::deque<std::optional<app::DriveChoice>> driveChoices;
    std::deque<std::optional<app::SeriesStart>> seriesStarts;
    std::deque<std::optional<QString>> comments;
    std::deque<std::optional<storage::Mp3Fields>> mp3Corrections;
    // Not optional: an empty queue answers ChangedOnDiskChoice::Cancel.
    std::deque<app::ChangedOnDiskChoice> changedOnDisk;
    std::deque<std::optional<scan::ScanOptions>> setups;

    // What the detail windows were given: title and lines.
    using Shown = std::pair<QString, std::vector<std::string>>;
    std::vector<Shown> shownTexts;
    std::vector<Shown> shownListings;
    std::vector<storage::Mp3Fields> shownMp3;
    std::vector<app::SeriesStart> seriesProposals;
    std::vector<QString> commentPresets;
    std::vector<model::Icon> iconPresets;
    std::vector<QString> folderStarts;
    std::vector<QString> fileDialogStarts;
    // One element per report, so two reports give two elements even if a list was empty.
    std::vector<std::vector<document::DroppedComment>> droppedComments;

    QStringList asked;      // every question, as "kind: text"
    QStringList unexpected; // questions nobody scripted
    // Keeps each name prompt whole, title and all, while asked keeps only the title.
    std::deque<app::NamePrompt> prompts;

    app::Answer askYesNoCancel(const QString& text) override
    {
        return next(answers, QStringLiteral("ask: ") + text, app::Answer::Cancel);
    }
    bool confirm(const QString& text) override
    {
        return next(confirmations, QStringLiteral("confirm: ") + text, false);
    }
    // Messages need no answer, so they never count as unexpected; title and text are joined by
    // '|', e.g. title Search and text X log "inform: Search|X".
    void warn(const QString& title, const QString& text) override
    {
        note(QStringLiteral("warn: ") + title + QLatin1Char('|') + text);
    }
    void inform(const QString& title, const QString& text) override
    {
        note(QStringLiteral("inform: ") + title + QLatin1Char('|') + text);
    }
    void fail(const QString& title, const QString& text) override
    {
        note(QStringLiteral("fail: ") + title + QLatin1Char('|') + text);
    }
    std::optional<QString> saveCatalogName(const QString& startFolder) override
    {
        // Stored before the answer is taken, so the start folder is known even for an unscripted
        // dialog.
        fileDialogStarts.push_back(startFolder);
        return nextOrNone(fileNames, QStringLiteral("save dialog"));
    }
    std::optional<QString> openCatalogName(const QString& startFolder) override
    {
        fileDialogStarts.push_back(startFolder);
        return nextOrNone(fileNames, QStringLiteral("open dialog"));
    }
    std::optional<QString> askName(const app::NamePrompt& prompt) override
    {
        prompts.push_back(prompt);
        return nextOrNone(names, QStringLiteral("name: ") + prompt.title);
    }
    std::optional<app::NewCategory> askNewCategory(bool otherAllowed) override
    {
        // The flag is logged as 1 or 0, e.g. "wizard: other 1" when other is allowed.
        return nextOrNone(newCategories, QStringLiteral("wizard: other %1").arg(otherAllowed ? 1 : 0));
    }
    std::optional<model::Icon> askIcon(const model::Icon& current) override
    {
        iconPresets.push_back(current);
        return nextOrNone(icons, QStringLiteral("icon picker"));
    }
    app::ChangedOnDiskChoice askChangedOnDisk(const QString& text) override
    {
        return next(changedOnDisk, QStringLiteral("changed on disk: ") + text,
                    app::ChangedOnDiskChoice::Cancel);
    }
    // The current options are ignored; only the queued answer decides.
    std::optional<scan::ScanOptions> askSetup(const scan::ScanOptions&) override
    {
        return nextOrNone(setups, QStringLiteral("setup"));
    }
    void showAbout() override { note(QStringLiteral("about")); }

    std::optional<QString> askImageFile(const QString& title, const QString& startFolder) override
    {
        folderStarts.push_back(startFolder);
        return nextOrNone(images, QStringLiteral("image: ") + title);
    }
    std::optional<QString> askFolder(const QString& title, const QString& startFolder) override
    {
        folderStarts.push_back(startFolder);
        return nextOrNone(folders, QStringLiteral("folder: ") + title);
    }
    void reportDroppedComments(const std::vector<document::DroppedComment>& dropped) override
    {
        // The count goes into asked, e.g. "dropped comments: 2", and the full list is kept too.
        note(QStringLiteral("dropped comments: %1").arg(dropped.size()));
        droppedComments.push_back(dropped);
    }
    std::optional<app::DriveChoice> chooseDrive(const std::vector<platform::DriveInfo>& drives,
                                                app::DrivePick mode) override
    {
        // The log names the pick mode and how many drives were offered, e.g. "drive: root of 3".
        const QString kind =
            mode == app::DrivePick::RootPicking ? QStringLiteral("root") : QStringLiteral("scan");
        return nextOrNone(driveChoices, QStringLiteral("drive: %1 of %2").arg(kind).arg(drives.size()));
    }
    std::optional<app::SeriesStart> askSeriesStart(const app::SeriesStart& proposal, QPoint) override
    {
        // The proposal is recorded; the position argument is ignored.
        seriesProposals.push_back(proposal);
        return nextOrNone(seriesStarts, QStringLiteral("series"));
    }
    std::optional<QString> askComment(const QString& text) override
    {
        commentPresets.push_back(text);
        return nextOrNone(comments, QStringLiteral("comment"));
    }
    void showTextRecord(const QString& title, const std::vector<std::string>& lines) override
    {
        note(QStringLiteral("text viewer: ") + title);
        shownTexts.emplace_back(title, lines);
    }
    void showArchiveListing(const QString& title, const std::vector<std::string>& lines) override
    {
        note(QStringLiteral("archive listing: ") + title);
        shownListings.emplace_back(title, lines);
    }
    std::optional<storage::Mp3Fields> askMp3Correction(const QString& title,
                                                       const storage::Mp3Fields& fields) override
    {
        shownMp3.push_back(fields);
        return nextOrNone(mp3Corrections, QStringLiteral("mp3: ") + title);
    }

    // Questions of one kind asked so far.
    QStringList askedStartingWith(const QString& prefix) const { return asked.filter(prefix); }

private:
    void note(const QString& question) { asked << question; }

    // Moves the answer out before the pop; the fallback stands for the user cancelling, so a
    // missing script cannot stall the test.
    template <typename T> T next(std::deque<T>& queue, const QString& question, T fallback)
    {
        note(question);
        if (queue.empty()) {
            unexpected << question;
            return fallback;
        }
        T answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }

    // The answer of a dialog that may be cancelled (none).
    template <typename T>
    std::optional<T> nextOrNone(std::deque<std::optional<T>>& queue, const QString& question)
    {
        note(question);
        // Must come before takeAnswer, which reads front() and so needs a non-empty queue.
        if (queue.empty()) {
            unexpected << question;
            return std::nullopt;
        }
        return takeAnswer(queue);
    }
};

} // namespace qb::guitest
