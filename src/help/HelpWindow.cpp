#include "help/HelpWindow.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLibraryInfo>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTranslator>
#include <QVBoxLayout>
#include <memory>

namespace qb::app {
namespace {

// One collection per help file, so languages never share a search index.
QString collectionFor(const QString& helpFile)
{
    // Falls back to the temp folder when the platform gives no cache location.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    folder += QStringLiteral("/help");
    QDir().mkpath(folder);
    // The key is the first 16 hex digits of the SHA-1 of the absolute path, so the same file
    // always maps to the same .qhc file.
    const QByteArray key =
        QCryptographicHash::hash(QFileInfo(helpFile).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return folder + QStringLiteral("/") + QString::fromLatin1(key) + QStringLiteral(".qhc");
}

// Qt's own texts of the contents, index and search widgets in the language
// of the help file shown ("...help.ru" and "...help.de"; none for English).
void installHelpWidgetTexts(const QString& helpNamespace)
{
    // Static, so one translator outlives the calls. The previous one is removed before another is
    // loaded, which means a switch from Russian to English leaves no Russian texts behind.
    static std::unique_ptr<QTranslator> installed;
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    // The language code is the last dot-separated part of the namespace, so "...help.ru" gives
    // "ru".
    const QString code = helpNamespace.section(QLatin1Char('.'), -1);
    if (code != QStringLiteral("ru") && code != QStringLiteral("de"))
        return;
    auto translator = std::make_unique<QTranslator>();
    // When Qt's catalog cannot be loaded, the translator is dropped and the widgets keep their
    // English texts.
    if (translator->load(QStringLiteral("qt_help_") + code,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installed = std::move(translator);
        QCoreApplication::installTranslator(installed.get());
    }
}

} // namespace

HelpBrowser::HelpBrowser(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), m_engine(engine)
{
    // Clicked links are not passed to the desktop's browser; they stay in this one.
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (name.scheme() == QStringLiteral("qthelp"))
        return m_engine.fileData(name);
    return QTextBrowser::loadResource(type, name);
}

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(tr("Quillerbrooke Help"));
    // Closing only hides the window, so the engine, widgets and current page survive until it is
    // shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(940, 620);
}

HelpWindow::~HelpWindow() = default;

bool HelpWindow::openHelpFile(const QString& helpFile)
{
    if (!QFileInfo(helpFile).isFile())
        return false;
    if (m_engine == nullptr) {
        // The engine is a child of the window, so it is deleted with it.
        m_engine = new QHelpEngine(collectionFor(helpFile), this);
        m_engine->setReadOnly(false); // the collection is ours to fill
        // On failure the engine is kept, and a later call goes straight past this setup.
        if (!m_engine->setupData())
            return failed(helpFile);
    }
    m_namespace = QHelpEngineCore::namespaceName(helpFile);
    if (m_namespace.isEmpty())
        return failed(helpFile);
    // A namespace the collection already holds is not registered again, so reopening the same file
    // reuses the stored documentation.
    if (!m_engine->registeredDocumentations().contains(m_namespace) &&
        !m_engine->registerDocumentation(helpFile))
        return failed(helpFile);
    installHelpWidgetTexts(m_namespace);
    // m_tabs marks that the widgets exist; they are built once and then reused for every file.
    if (m_tabs == nullptr)
        buildWindow();
    // The contents may finish building after this returns. The contentsCreated handler set up in
    // buildWindow shows the first page then, if none is shown yet.
    m_engine->contentModel()->createContents(QString());
    m_engine->indexModel()->createIndex(QString());
    m_engine->searchEngine()->reindexDocumentation();
    // If the contents are not built yet, this shows the namespace's doc/index.html instead.
    showFirstPage();
    return true;
}

bool HelpWindow::failed(const QString& helpFile) const
{
    // The user is told by the caller; the engine's reason goes to the log.
    qWarning("Cannot read the help file %s: %s", qPrintable(helpFile),
             qPrintable(m_engine != nullptr ? m_engine->error() : QString()));
    return false;
}

void HelpWindow::buildWindow()
{
    // The browser must exist before the connections below, since every handler calls setSource on
    // it.
    m_browser = new HelpBrowser(*m_engine, this);
    m_tabs = new QTabWidget(this);
    // The contents and index widgets come from the engine, so they show its models directly.
    QHelpContentWidget* contents = m_engine->contentWidget();
    m_tabs->addTab(contents, tr("Contents"));
    QHelpIndexWidget* index = m_engine->indexWidget();
    m_tabs->addTab(index, tr("Index"));

    QHelpSearchEngine* search = m_engine->searchEngine();
    auto* searchPage = new QWidget(this);
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addWidget(search->queryWidget());
    searchLayout->addWidget(search->resultWidget(), 1);
    m_tabs->addTab(searchPage, tr("Search"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    // Only the page pane grows when the window is resized.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({340, 600}); // room for the longest contents titles
    setCentralWidget(splitter);

    const auto show = [this](const QUrl& url) { m_browser->setSource(url); };
    connect(contents, &QHelpContentWidget::linkActivated, this, show);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link) { m_browser->setSource(link.url); });
    // When a keyword leads to several documents, the first one is shown.
    connect(index, &QHelpIndexWidget::documentsActivated, this, [this](const QList<QHelpLink>& links) {
        if (!links.isEmpty())
            m_browser->setSource(links.constFirst().url);
    });
    // The search signal carries no text, so the handler reads the query input itself and starts
    // the search. The results appear in the result widget.
    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, this,
            [search] { search->search(search->queryWidget()->searchInput()); });
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, show);
    // Opens the top-level entries. The page changes only while the browser shows nothing, so
    // rebuilt contents do not move the reader off their page.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        m_engine->contentWidget()->expandToDepth(0);
        if (m_browser->source().isEmpty())
            showFirstPage();
    });
}

void HelpWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Quillerbrooke Help"));
        if (m_tabs != nullptr) {
            // Tab indexes follow the order of addTab in buildWindow: 0 is Contents, 1 Index, 2
            // Search.
            m_tabs->setTabText(0, tr("Contents"));
            m_tabs->setTabText(1, tr("Index"));
            m_tabs->setTabText(2, tr("Search"));
        }
    }
    QMainWindow::changeEvent(event);
}

int HelpWindow::contentsCount() const
{
    // 0 until a file has been opened.
    return m_engine == nullptr ? 0 : m_engine->contentModel()->rowCount();
}

void HelpWindow::showFirstPage()
{
    const QModelIndex first = m_engine->contentModel()->index(0, 0);
    if (QHelpContentItem* item = m_engine->contentModel()->contentItemAt(first)) {
        m_browser->setSource(item->url());
        return;
    }
    m_browser->setSource(QUrl(QStringLiteral("qthelp://%1/doc/index.html").arg(m_namespace)));
}

} // namespace qb::app
