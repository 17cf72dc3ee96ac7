/*
 * Checks the built help page, bible.html in the program folder, by parsing it once with
 * QXmlStreamReader through readHelp in initTestCase; every test then reads that shared
 * HelpDocument. The parse gathers the id, href, src and charset attributes, the names of elements
 * that load outside resources, the text of style elements, and, for each table row, its kbd texts
 * and its flattened text. The tests require well-formed XML, a UTF-8 charset, unique ids, no
 * outside resources and in-page links that resolve. Each functionKeys entry must appear in a row
 * beside its caption, and no other F-number key may appear in any table.
 */
#include "Fixture.h"
#include "TestMain.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The function keys of the main window and the menu caption each one runs.
struct FunctionKey {
    const char* key;
    const char* caption;
};
// Keys are compared exactly with the kbd texts of the help tables; a caption only needs to occur
// somewhere in its row's text.
constexpr FunctionKey functionKeys[] = {
    {"F1", "Help"},     {"F2", "In cascade"},        {"F3", "Syde by side"}, {"F4", "Horizontal"},
    {"F5", "Bible"},    {"F6", "Search for"},        {"F7", "Select texts"}, {"F8", "Prophecies"},
    {"F9", "Promises"}, {"F11", "Coubt occurences"},
};

struct TableRow {
    QStringList keys; // the <kbd> texts of the row
    QString text;     // all its text, tags dropped, spaces simplified
};

// What the help document holds, as an XML parser reads it: the document is
// written as XHTML-compatible HTML so that a strict parser can vouch for it.
struct HelpDocument {
    QString error;
    QString charset;
    QStringList ids;
    QStringList hrefs;
    QStringList external; // anything that would load a resource from elsewhere
    QString style;
    QList<TableRow> rows;
};

// When the file cannot be opened, only error is set. Otherwise parsing runs to the end or to the
// first XML error, whose line number and message go into error; anything gathered before that
// error is kept.
HelpDocument readHelp(const QString& path) {
    HelpDocument doc;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        doc.error = path + QStringLiteral(" cannot be read (is the help_data target built?)");
        return doc;
    }
    QXmlStreamReader xml(&file);
    TableRow row;
    QString key;
    // The flags record whether the reader is inside a tr, a kbd or a style element, so each
    // Characters event feeds every collector that is open.
    bool inRow = false, inKey = false, inStyle = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = xml.name();
            // Attributes are taken from every element whatever its name, and any src counts as
            // external.
            for (const QXmlStreamAttribute& a : xml.attributes()) {
                const QString value = a.value().toString();
                if (a.name() == u"id")
                    doc.ids += value;
                else if (a.name() == u"href")
                    doc.hrefs += value;
                else if (a.name() == u"src")
                    doc.external += value;
                else if (a.name() == u"charset")
                    doc.charset = value;
            }
            // These elements count as external by their name alone, even when they have no src.
            if (name == u"link" || name == u"script" || name == u"iframe" || name == u"object" ||
                name == u"embed")
                doc.external += name.toString();
            if (name == u"tr") {
                row = {};
                inRow = true;
            } else if (name == u"td" || name == u"th") {
                // A space before each cell keeps neighbouring cells apart: "F1" and "Help" give "
                // F1 Help", not "F1Help". simplified() trims the extra space when the row ends.
                row.text += u' ';
            } else if (name == u"kbd") {
                // A kbd's text can arrive in several Characters events, so it builds up until the
                // end tag.
                key.clear();
                inKey = true;
            } else if (name == u"style") {
                inStyle = true;
            }
            break;
        }
        case QXmlStreamReader::Characters:
            // Text inside a kbd also goes into the row text, so the row text holds both the keys
            // and the captions.
            if (inRow) row.text += xml.text();
            if (inKey) key += xml.text();
            if (inStyle) doc.style += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            if (xml.name() == u"tr") {
                row.text = row.text.simplified();
                doc.rows += row;
                inRow = false;
            } else if (xml.name() == u"kbd") {
                // Only keys inside a table row are kept; a kbd outside any row is dropped.
                if (inRow) row.keys += key.trimmed();
                inKey = false;
            } else if (xml.name() == u"style") {
                inStyle = false;
            }
            break;
        default:
            break;
        }
    }
    // atEnd() also turns true on an error, so the loop stops at the first one.
    if (xml.hasError())
        doc.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return doc;
}

} // namespace

class TestHelp final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void wellFormedAndSelfContained();
    void inPageLinksResolve();
    void functionKeyNamed_data();
    void functionKeyNamed();
    void noUnboundFunctionKey();

private:
    HelpDocument help_;
};

void TestHelp::initTestCase() {
    // The page is read once here; if it is missing or malformed, every test that checks error
    // reports the message.
    help_ = readHelp(programDir() + QStringLiteral("/bible.html"));
}

void TestHelp::wellFormedAndSelfContained() {
    QVERIFY2(help_.error.isEmpty(), qPrintable(help_.error));
    // A page with no charset attribute leaves an empty string, which fails here.
    QCOMPARE(help_.charset.toLower(), QStringLiteral("utf-8"));
    QVERIFY(!help_.rows.isEmpty());

    QStringList duplicates;
    QSet<QString> seen;
    // Every repeat after the first is listed, so an id used three times appears twice.
    for (const QString& id : help_.ids)
        if (seen.contains(id))
            duplicates += id;
        else
            seen.insert(id);
    QVERIFY2(duplicates.isEmpty(), qPrintable(duplicates.join(u' ')));

    // It opens from a local file, possibly offline: nothing may come from elsewhere.
    QVERIFY2(help_.external.isEmpty(), qPrintable(help_.external.join(u' ')));
    // Style text can still pull resources in through url( or @import, so it is searched for both.
    QVERIFY(!help_.style.contains(QStringLiteral("url(")));
    QVERIFY(!help_.style.contains(QStringLiteral("@import")));
}

void TestHelp::inPageLinksResolve() {
    QVERIFY2(help_.error.isEmpty(), qPrintable(help_.error));
    QVERIFY(!help_.hrefs.isEmpty());
    const QSet<QString> ids(help_.ids.cbegin(), help_.ids.cend());
    QStringList broken;
    // Any href that does not start with '#' counts as broken, so an outside link fails just as a
    // missing target does.
    for (const QString& href : help_.hrefs)
        if (!href.startsWith(u'#') || !ids.contains(href.mid(1))) broken += href;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u' ')));
}

void TestHelp::functionKeyNamed_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    // Each key becomes a data row named after the key.
    for (const FunctionKey& f : functionKeys)
        QTest::newRow(f.key) << QString::fromLatin1(f.key) << QString::fromUtf8(f.caption);
}

// Each key must stand in a table row beside the caption of the command it
// runs, and no row may pair it with anything else.
void TestHelp::functionKeyNamed() {
    QFETCH(QString, key);
    QFETCH(QString, caption);
    QVERIFY2(help_.error.isEmpty(), qPrintable(help_.error));
    int named = 0;
    QStringList wrong;
    for (const TableRow& r : help_.rows) {
        // A row counts only if one of its kbd texts equals the key exactly, so a "F11" kbd does
        // not count for "F1".
        if (!r.keys.contains(key)) continue;
        ++named;
        // The caption is searched for in the whole row text, so a row that names several keys must
        // hold the caption of each one.
        if (!r.text.contains(caption)) wrong += r.text;
    }
    QVERIFY2(named > 0, qPrintable(key + QStringLiteral(" is not in any table")));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(" | "))));
}

void TestHelp::noUnboundFunctionKey() {
    QSet<QString> bound;
    for (const FunctionKey& f : functionKeys)
        bound.insert(QString::fromLatin1(f.key));
    // Only kbd texts made wholly of "F" and digits count, so combinations such as "Ctrl+F1" are
    // not checked here.
    static const QRegularExpression functionKey(QStringLiteral("^F\\d+$"));
    QStringList unbound;
    for (const TableRow& r : help_.rows)
        for (const QString& k : r.keys)
            if (functionKey.match(k).hasMatch() && !bound.contains(k)) unbound += k;
    QVERIFY2(unbound.isEmpty(), qPrintable(unbound.join(u' ')));
}

LUMORA_TEST(TestHelp);
#include "tst_help.moc"
