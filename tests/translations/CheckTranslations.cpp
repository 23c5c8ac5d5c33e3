// Runs lupdate over the program's sources into copies of the committed .ts
// files and fails when the copies differ from what was committed: a text
// that is new or no longer used, a translation left unfinished or empty,
// or a tr() whose class lupdate cannot name (the text would be looked up
// under another context at run time and stay untranslated).
//
// check_translations <lupdate> <cmake> <GenerateLUpdateProject.cmake>
//                    <lupdate project .cmake> <ts file>...

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

// Four minutes each for cmake and lupdate before the process is killed.
constexpr int ToolTimeoutMs = 240000;
// At most this many items per kind are printed; any further ones are marked by one ellipsis line.
constexpr int ShownPerKind = 15;

struct Message
{
    QString key; // context, source and comment: what lupdate matches on
    // The translation's type attribute; compare counts any non-empty value as unfinished.
    QString type;
    QString translation;
    // Plural forms in file order, empty ones included, so compare can spot a missing form.
    QStringList forms;
    bool numerus = false;
};

struct TsFile
{
    QList<Message> messages;
    QString error;
};

// Makes one printable line per message: context Main, source Open and comment menu yield Main |
// "Open" (menu), and newlines become the two characters backslash and n.
QString keyOf(const QString& context, const QString& source, const QString& comment)
{
    QString key = context + QStringLiteral(" | \"") + source + QLatin1Char('"');
    if (!comment.isEmpty())
        key += QStringLiteral(" (") + comment + QLatin1Char(')');
    return key.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

// Called with the reader on a message start element; it reads the children up to the matching end
// element, so the caller's loop goes on after this message.
Message readMessage(QXmlStreamReader& xml, const QString& context)
{
    Message message;
    // Plural messages keep their texts in numerusform children instead of the translation's own
    // text.
    message.numerus = xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
    QString source;
    QString comment;
    while (xml.readNextStartElement()) {
        if (xml.name() == QStringLiteral("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QStringLiteral("comment")) {
            comment = xml.readElementText();
        } else if (xml.name() == QStringLiteral("translation")) {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            if (message.numerus) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QStringLiteral("numerusform"))
                        message.forms << xml.readElementText();
                    else
                        xml.skipCurrentElement();
                }
            } else {
                // IncludeChildElements collects the text of nested elements instead of stopping
                // with an error.
                message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // Built after all children are read, since source and comment may come in either order.
    message.key = keyOf(context, source, comment);
    return message;
}

// Each message takes the context of the last name element read before it. The error is set when
// the file can't be opened or the XML is malformed, and main then skips the comparison for that
// file.
TsFile readTs(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot read ") + path;
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QStringLiteral("name"))
            context = xml.readElementText();
        else if (xml.name() == QStringLiteral("message"))
            ts.messages << readMessage(xml, context);
    }
    if (xml.hasError())
        ts.error = path + QStringLiteral(": ") + xml.errorString();
    return ts;
}

struct Run
{
    bool ok = false;
    QString output;
};

// Runs a program with stdout and stderr merged into one text. If it does not finish within the
// timeout, including when it fails to start, it is killed and the result is not ok; otherwise ok
// means a normal exit with code 0.
Run runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(ToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.output = program + QStringLiteral(" did not finish: ") + process.errorString();
        return run;
    }
    run.output = QString::fromLocal8Bit(process.readAll());
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return run;
}

// Prints each failure as it is reported; main turns failed() into the exit code.
class Report
{
public:
    // An empty list adds nothing and does not fail the run; otherwise it prints a count line
    // followed by the first ShownPerKind items.
    void add(const QString& file, const QString& kind, const QStringList& items)
    {
        if (items.isEmpty())
            return;
        m_failed = true;
        QTextStream out(stdout);
        out << file << ": " << items.size() << ' ' << kind << '\n';
        for (qsizetype i = 0; i < items.size() && i < ShownPerKind; ++i)
            out << "    " << items[i] << '\n';
        if (items.size() > ShownPerKind)
            out << "    ...\n";
    }
    void fail(const QString& text)
    {
        m_failed = true;
        QTextStream(stdout) << text << '\n';
    }
    bool failed() const { return m_failed; }

private:
    bool m_failed = false;
};

QSet<QString> keysOf(const TsFile& ts)
{
    QSet<QString> keys;
    for (const Message& message : ts.messages)
        keys.insert(message.key);
    return keys;
}

// QSet has no order, so keys are sorted to give stable output.
QStringList sorted(const QSet<QString>& keys)
{
    QStringList list(keys.begin(), keys.end());
    list.sort();
    return list;
}

// Keys only in the fresh copy are texts lupdate found that the committed file lacks; keys only in
// the committed file were dropped because -no-obsolete removes texts no longer in the sources.
void compare(const QString& name, const TsFile& committed, const TsFile& updated, Report& report)
{
    const QSet<QString> before = keysOf(committed);
    const QSet<QString> after = keysOf(updated);
    report.add(name, QStringLiteral("new texts not in the committed file (run update_translations)"),
               sorted(after - before));
    report.add(name, QStringLiteral("texts no longer in the sources"), sorted(before - after));

    QStringList unfinished;
    QStringList empty;
    // A message with a type is reported only as unfinished, never also as empty; a plural message
    // counts as empty when it has no forms or any form is empty.
    for (const Message& message : updated.messages) {
        if (!message.type.isEmpty())
            unfinished << message.key;
        else if (message.numerus ? message.forms.isEmpty() || message.forms.contains(QString())
                                 : message.translation.isEmpty())
            empty << message.key;
    }
    report.add(name, QStringLiteral("unfinished translations"), unfinished);
    report.add(name, QStringLiteral("empty translations or plural forms"), empty);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Program name, four paths and at least one .ts file make six arguments; a short list exits
    // with 2, apart from the 1 of a failed check.
    if (args.size() < 6) {
        std::fputs("usage: check_translations <lupdate> <cmake> <GenerateLUpdateProject.cmake> "
                   "<project .cmake> <ts file>...\n",
                   stderr);
        return 2;
    }
    const QString lupdate = args[1];
    const QString cmake = args[2];
    const QString generator = args[3];
    const QString projectCmake = args[4];
    const QStringList committedFiles = args.mid(5);

    QTemporaryDir work;
    Report report;
    if (!work.isValid() || !QFileInfo::exists(projectCmake)) {
        report.fail(QStringLiteral("no lupdate project at ") + projectCmake);
        return 1;
    }
    // The project as the update_translations target sees it, written here so
    // that the build's own copy is left alone.
    const QString projectJson = work.filePath(QStringLiteral("project.json"));
    // Runs the generator in cmake's script mode, passing the input and output files as variables.
    const Run generated =
        runTool(cmake, {QStringLiteral("-DIN_FILE=") + projectCmake,
                        QStringLiteral("-DOUT_FILE=") + projectJson, QStringLiteral("-P"), generator});
    if (!generated.ok) {
        report.fail(QStringLiteral("the lupdate project could not be made:\n") + generated.output);
        return 1;
    }

    QStringList copies;
    for (const QString& file : committedFiles) {
        const QString copy = work.filePath(QFileInfo(file).fileName());
        if (!QFile::copy(file, copy)) {
            report.fail(QStringLiteral("cannot copy ") + file);
            return 1;
        }
        // Owner read and write let lupdate rewrite the copy even if the committed file was
        // read-only.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        copies << copy;
    }
    // -no-obsolete drops texts no longer in the sources and -locations none leaves out source
    // references, so only changes to the texts themselves show as differences.
    QStringList lupdateArgs{QStringLiteral("-project"),     projectJson,
                            QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                            QStringLiteral("none"),         QStringLiteral("-ts")};
    const Run updated = runTool(lupdate, lupdateArgs + copies);
    if (!updated.ok) {
        report.fail(QStringLiteral("lupdate failed:\n") + updated.output);
        return 1;
    }
    QStringList contextLost;
    // lupdate reports a tr() in a class without Q_OBJECT with this warning; each such line is
    // collected as it stands.
    for (const QString& line : updated.output.split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("lacks Q_OBJECT macro")))
            contextLost << line.trimmed();
    }
    report.add(QStringLiteral("lupdate"),
               QStringLiteral("tr() calls in classes without Q_OBJECT or Q_DECLARE_TR_FUNCTIONS"),
               contextLost);

    // copies[i] was made from committedFiles[i], so the two lists pair up by index.
    for (qsizetype i = 0; i < committedFiles.size(); ++i) {
        const QString name = QFileInfo(committedFiles[i]).fileName();
        const TsFile committed = readTs(committedFiles[i]);
        const TsFile fresh = readTs(copies[i]);
        // An unreadable or malformed file fails the run without a comparison, but the remaining
        // files are still checked.
        if (!committed.error.isEmpty() || !fresh.error.isEmpty()) {
            report.fail(committed.error + fresh.error);
            continue;
        }
        compare(name, committed, fresh, report);
    }
    // The summary line appears only when every check passed.
    if (!report.failed())
        QTextStream(stdout) << "translations complete: " << committedFiles.join(QStringLiteral(", ")) << '\n';
    return report.failed() ? 1 : 0;
}
