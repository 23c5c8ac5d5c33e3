#pragma once

#include <QMainWindow>
#include <QTextBrowser>

class QHelpEngine;
class QTabWidget;

namespace qb::app {

// Shows the pages of a help file, fetching them from the help engine.
class HelpBrowser final : public QTextBrowser
{
    Q_OBJECT

public:
    HelpBrowser(QHelpEngine& engine, QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QHelpEngine& m_engine;
};

// The program's help window: contents, index and full-text search beside
// the page shown. It reads one compiled help file (.qch); the engine's
// collection and search index live in the user's cache folder.
class HelpWindow final : public QMainWindow
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Loads the help file and shows its first page; false when it cannot be read.
    bool openHelpFile(const QString& helpFile);

    QHelpEngine* engine() const { return m_engine; }
    // Top-level entries of the contents once they are built.
    int contentsCount() const;
    QTabWidget* sideTabs() const { return m_tabs; }
    HelpBrowser* browser() const { return m_browser; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildWindow();
    void showFirstPage();
    bool failed(const QString& helpFile) const;

    QHelpEngine* m_engine = nullptr;
    QTabWidget* m_tabs = nullptr;
    HelpBrowser* m_browser = nullptr;
    QString m_namespace;
};

} // namespace qb::app
