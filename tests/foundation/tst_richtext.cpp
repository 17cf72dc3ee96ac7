/*
 * Tests the RTF writer EscreveRtf and the reader LeRtf over the RichDoc model of paragraphs, runs
 * and character formats. Small builders assemble documents. Writer tests check exact escape bytes
 * and the header, and round-trip tests compare LeRtf(EscreveRtf(doc)) with the normalized doc.
 * Reader tests feed hand-written RTF, word-processor fixtures, and truncated, damaged and random
 * bytes. When the unrtf program is on the path, two tests use it as an independent reader of
 * written output and otherwise skip. isClean is the shared check that reader output holds no empty
 * runs, no control characters other than tab and no unpaired surrogates.
 */
#include "Fixture.h"
#include "TestMain.h"
#include "foundation/RichText.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

RichRun run(const QString& text, RichCharFormat format = {}) {
    return {text, format};
}

// Indents use the numbers of RTF's \li, \ri and \fi controls: readerFormatting reads \li400 as
// 400, and the Center row of writerHeader is written as \qc.
RichParagraph paragraph(QList<RichRun> runs, int left = 0, int right = 0, int first = 0,
                        RichAlign align = RichAlign::Left) {
    RichParagraph p;
    p.runs = std::move(runs);
    p.leftIndent = left;
    p.rightIndent = right;
    p.firstIndent = first;
    p.align = align;
    return p;
}

RichCharFormat bold() {
    RichCharFormat f;
    f.bold = true;
    return f;
}

RichCharFormat italic() {
    RichCharFormat f;
    f.italic = true;
    return f;
}

// The colour is 0xRRGGBB; reader tests treat a negative colour as none, so 0 is real black.
RichCharFormat colored(qint64 rgb) {
    RichCharFormat f;
    f.color = rgb;
    return f;
}

// An unreadable fixture yields an empty array, so the tests comparing its text fail rather than
// abort.
QByteArray readFixture(const QString& name) {
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// unrtf's stock text output cuts every character to its low byte; this
// configuration makes it print characters beyond ASCII as &#N; instead.
const char kUnrtfTextConf[] = "comment_begin\n\t### \ncomment_end\n\t\n\t\n"
                              "line_break\n\t\n\t\n"
                              "utf8_encoding\n\t\nunisymbol_print\n\t&#%;\n";

// Replaces each &#N; with code point N and copies the text between matches unchanged, so
// "a&#937;b" becomes "aΩb"; code points above 0xFFFF come out as a surrogate pair through
// fromUcs4.
QString decodeEntities(const QString& text) {
    static const QRegularExpression entity(QStringLiteral("&#(\\d+);"));
    QString out;
    qsizetype last = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        out +=
            QString::fromUcs4(std::array<char32_t, 1>{char32_t(m.captured(1).toUInt())}.data(), 1);
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

bool isClean(const RichDoc& doc) {
    for (const RichParagraph& p : doc.paragraphs) {
        for (const RichRun& r : p.runs) {
            // An empty run counts as unclean, so the reader must drop or merge such runs.
            if (r.text.isEmpty()) return false;
            for (qsizetype i = 0; i < r.text.size(); ++i) {
                const QChar c = r.text[i];
                // A high surrogate followed by a low one is a valid pair and both are stepped
                // over; any other surrogate, or a code below 0x20 other than tab, fails the
                // document.
                if (c.isHighSurrogate() && i + 1 < r.text.size() && r.text[i + 1].isLowSurrogate())
                    ++i;
                else if (c.isSurrogate() || (c.unicode() < 0x20 && c != u'\t'))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

// Failure messages of QCOMPARE on whole documents.
static char* toString(const RichDoc& doc) {
    QString out;
    for (const RichParagraph& p : doc.paragraphs) {
        out += QStringLiteral("[li%1 ri%2 fi%3 a%4]")
                   .arg(p.leftIndent)
                   .arg(p.rightIndent)
                   .arg(p.firstIndent)
                   .arg(int(p.align));
        for (const RichRun& r : p.runs)
            out += QStringLiteral("<%1%2%3 c%4 s%5 f'%6'>%7")
                       .arg(r.format.bold ? "b" : "")
                       .arg(r.format.italic ? "i" : "")
                       .arg(r.format.underline ? "u" : "")
                       .arg(r.format.color)
                       .arg(r.format.pointSize)
                       .arg(r.format.fontName, r.text);
        out += u'\n';
    }
    return qstrdup(out.toUtf8().constData());
}

class TestRichText final : public QObject {
    Q_OBJECT

    QString unrtf_;

    // Writes the RTF and the text configuration into a temporary directory, runs unrtf there and
    // returns its standard output; a failed open, a run longer than 60 seconds or a nonzero exit
    // code all give an empty array.
    QByteArray unrtf(const QStringList& mode, const QByteArray& rtf) {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("doc.rtf")));
        QFile conf(dir.filePath(QStringLiteral("text.conf")));
        if (!file.open(QIODevice::WriteOnly) || !conf.open(QIODevice::WriteOnly)) return {};
        file.write(rtf);
        // Both files are closed before the process starts, so their bytes are on disk when unrtf
        // reads them.
        file.close();
        conf.write(kUnrtfTextConf);
        conf.close();
        QProcess process;
        // unrtf writes the pictures it meets into the working directory.
        process.setWorkingDirectory(dir.path());
        process.start(unrtf_, mode + QStringList{file.fileName()});
        if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
        return process.readAllStandardOutput();
    }

private Q_SLOTS:
    // findExecutable returns an empty string when unrtf is absent, which the unrtf tests use to
    // skip.
    void initTestCase() { unrtf_ = QStandardPaths::findExecutable(QStringLiteral("unrtf")); }

    void unrtfReadsTheWrittenText() {
        if (unrtf_.isEmpty()) QSKIP("unrtf is not installed");
        RichDoc doc;
        doc.paragraphs = {
            paragraph({run(QStringLiteral("Jo\u00e3o, cora\u00e7\u00e3o, "), bold()),
                       run(QStringLiteral("caf\u00e9 \u2014 "), italic()),
                       run(QStringLiteral("\u201cAmor\u201d \u03a9"), colored(0xC00000))}),
            paragraph({run(QStringLiteral("{chaves} e \\barra"))}, 720),
            paragraph({run(QStringLiteral(" 12 espa\u00e7os"), bold())}),
        };
        // "-P ." makes unrtf look for its configuration in the working directory, where text.conf
        // was written.
        const QByteArray out = unrtf(
            {QStringLiteral("-P"), QStringLiteral("."), QStringLiteral("--text")}, EscreveRtf(doc));
        QVERIFY(!out.isEmpty());
        QStringList lines = QString::fromUtf8(out).split(u'\n');
        // Lines starting with "###" are the comment lines the configuration asks unrtf to print,
        // not document text.
        lines.removeIf([](const QString& l) { return l.startsWith(u"###"); });
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        // The expected text keeps the braces, the backslash and the leading space of the third
        // paragraph, and shows no trace of the 720 indent.
        QCOMPARE(decodeEntities(lines.join(u'\n')),
                 QStringLiteral("Jo\u00e3o, cora\u00e7\u00e3o, caf\u00e9 \u2014 \u201cAmor\u201d "
                                "\u03a9\n{chaves} e \\barra\n 12 espa\u00e7os"));
    }

    void unrtfSeesTheFormatting() {
        if (unrtf_.isEmpty()) QSKIP("unrtf is not installed");
        RichDoc doc;
        doc.paragraphs = {
            paragraph({run(QStringLiteral("plain ")), run(QStringLiteral("strong"), bold()),
                       run(QStringLiteral(" ")), run(QStringLiteral("slanted"), italic()),
                       run(QStringLiteral(" ")), run(QStringLiteral("red"), colored(0xC00000))})};
        const QString html = QString::fromUtf8(unrtf({QStringLiteral("--html")}, EscreveRtf(doc)));
        QVERIFY(html.contains(u"<b>strong</b>"));
        QVERIFY(html.contains(u"<i>slanted</i>"));
        // The red run must appear with its colour as a hex value ahead of the tag that opens
        // "red".
        QVERIFY(html.contains(QRegularExpression(QStringLiteral("#c00000[^>]*>red<"),
                                                 QRegularExpression::CaseInsensitiveOption)));
        // Bold must start at "strong" and not spill over the preceding plain run.
        QVERIFY(!html.contains(QRegularExpression(QStringLiteral("<b>[^<]*plain"))));
    }

    void writerEscapes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("backslash and braces")
            << QStringLiteral("a\\b{c}") << QByteArray("a\\\\b\\{c\\}");
        QTest::newRow("latin-1") << QStringLiteral("\u00e9\u00e3\u00e7")
                                 << QByteArray("\\'e9\\'e3\\'e7");
        QTest::newRow("cp1252 only")
            << QStringLiteral("\u201c\u20ac\u2014") << QByteArray("\\'93\\'80\\'97");
        QTest::newRow("outside cp1252") << QStringLiteral("\u03a9") << QByteArray("\\u937?");
        QTest::newRow("negative") << QStringLiteral("\ufb01") << QByteArray("\\u-1279?");
        QTest::newRow("surrogate pair")
            << QStringLiteral("\U0001D11E") << QByteArray("\\u-10188?\\u-8930?");
        QTest::newRow("tab") << QStringLiteral("a\tb") << QByteArray("a\\tab b");
    }

    void writerEscapes() {
        QFETCH(QString, text);
        QFETCH(QByteArray, rtf);
        RichDoc doc;
        doc.paragraphs = {paragraph({run(text)})};
        const QByteArray out = EscreveRtf(doc);
        // A run with the default format is expected between "\plain " and "\par", and reading the
        // output must return the same text.
        QVERIFY2(out.contains("\\plain " + rtf + "\\par"), out.constData());
        QCOMPARE(LeRtf(out).plainText(), text);
    }

    // The font passed to EscreveRtf becomes \f0 and \deff0; a run's own font gets the next number,
    // so the mono run is written with \f1.
    void writerHeader() {
        RichDoc doc;
        RichCharFormat mono;
        mono.fontName = QStringLiteral("DejaVu Sans Mono");
        doc.paragraphs = {paragraph({run(QStringLiteral("x"), mono)}, 0, 0, 0, RichAlign::Center)};
        const QByteArray out = EscreveRtf(doc, QStringLiteral("Liberation Serif"));
        QVERIFY(out.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl"));
        QVERIFY(out.contains("{\\f0\\fnil\\fcharset0 Liberation Serif;}"));
        QVERIFY(out.contains("{\\f1\\fnil\\fcharset0 DejaVu Sans Mono;}"));
        QVERIFY(out.contains("\\viewkind4\\uc1"));
        QVERIFY(out.contains("\\pard\\qc\\plain\\f1 x\\par"));
        QVERIFY(out.trimmed().endsWith('}'));
    }

    // The rows cover every format field, a negative first-line indent, empty paragraphs (one of
    // them indented), a document with none, an empty run and neighbouring runs with equal formats.
    void roundTrip_data() {
        QTest::addColumn<RichDoc>("doc");

        RichCharFormat all;
        all.bold = all.italic = all.underline = true;
        all.color = 0x123456;
        all.pointSize = 13.5;
        all.fontName = QStringLiteral("DejaVu Serif");
        RichCharFormat underline;
        underline.underline = true;
        RichCharFormat sized;
        sized.pointSize = 8;
        sized.fontName = QStringLiteral("Liberation Mono");
        // Black is colour 0, a real colour distinct from the negative "no colour".
        RichCharFormat black = colored(0);
        RichCharFormat sameAsDefault;
        sameAsDefault.fontName = QStringLiteral("Times New Roman");

        RichDoc full;
        full.paragraphs = {
            paragraph({run(QStringLiteral("G\u00eanesis 1:1"), all)}, 0, 0, 0, RichAlign::Center),
            paragraph({run(QStringLiteral("  No princ\u00edpio ")),
                       run(QStringLiteral("criou"), bold()),
                       run(QStringLiteral(" Deus "), italic()),
                       run(QStringLiteral("os c\u00e9us"), underline),
                       run(QStringLiteral("123"), sized), run(QStringLiteral("{\\}\t"), black),
                       run(QStringLiteral("\u03a9\U0001D11E\u201c\u201d"), sameAsDefault)},
                      720, 360, -360, RichAlign::Justify),
            paragraph({}),
            paragraph({run(QStringLiteral("Fim."), colored(0xFF0000))}, 1440, 0, 240,
                      RichAlign::Right),
            paragraph({}, 100),
        };
        QTest::newRow("every format and indent") << full;
        QTest::newRow("no paragraphs") << RichDoc();
        RichDoc oneEmpty;
        oneEmpty.paragraphs = {paragraph({})};
        QTest::newRow("one empty paragraph") << oneEmpty;
        RichDoc trailing;
        trailing.paragraphs = {paragraph({run(QStringLiteral("a"))}), paragraph({})};
        QTest::newRow("trailing empty paragraph") << trailing;
        RichDoc split;
        split.paragraphs = {
            paragraph({run(QStringLiteral("a")), run(QString()), run(QStringLiteral("b")),
                       run(QStringLiteral("c"), bold())})};
        QTest::newRow("runs to merge") << split;
    }

    void roundTrip() {
        QFETCH(RichDoc, doc);
        RichDoc expected = doc;
        // The comparison only holds if normalize produces what reading back yields; the "runs to
        // merge" row, for one, needs the empty run removed and "a" and "b" joined.
        expected.normalize();
        QCOMPARE(LeRtf(EscreveRtf(doc)), expected);
    }

    void readsWordDocument() {
        // plainText joins paragraphs with "\r\n", as the expected text shows.
        const RichDoc doc = LeRtf(readFixture(QStringLiteral("rtf/salmo-word.rtf")));
        QCOMPARE(
            doc.plainText(),
            QStringLiteral("Salmo 23\r\nO Senhor \u00e9 o meu pastor; nada me faltar\u00e1.\r\n"
                           "\u201cDeitar-me faz em verdes pastos\u201d \u2014 guia-me \u03a9 "
                           "\ufb01\r\nFim."));
        QCOMPARE(doc.paragraphs.size(), 4);

        const RichParagraph& title = doc.paragraphs[0];
        QCOMPARE(title.align, RichAlign::Center);
        QCOMPARE(title.runs.size(), 1);
        QVERIFY(title.runs[0].format.bold);
        QCOMPARE(title.runs[0].format.pointSize, 14.0);
        QCOMPARE(title.runs[0].format.fontName, QStringLiteral("Calibri"));

        const RichParagraph& verse = doc.paragraphs[1];
        QCOMPARE(verse.leftIndent, 720);
        QCOMPARE(verse.rightIndent, 360);
        QCOMPARE(verse.firstIndent, -360);
        QCOMPARE(verse.align, RichAlign::Justify);

        const QList<RichRun>& runs = doc.paragraphs[2].runs;
        QCOMPARE(runs.size(), 5);
        QCOMPARE(runs[1].text, QStringLiteral("Deitar-me faz "));
        QVERIFY(runs[1].format.bold && !runs[1].format.italic);
        QCOMPARE(runs[2].text, QStringLiteral("em verdes "));
        // A negative colour means no colour is set on the run.
        QVERIFY(runs[2].format.bold && runs[2].format.italic && runs[2].format.color < 0);
        QCOMPARE(runs[3].text, QStringLiteral("pastos"));
        QVERIFY(runs[3].format.bold && runs[3].format.italic);
        QCOMPARE(runs[3].format.color, qint64(0xC00000));
        QVERIFY(!runs[4].format.bold && !runs[4].format.italic && runs[4].format.color < 0);
        // The third paragraph is back at left alignment and no indent, so the settings of the
        // indented, justified one do not carry over.
        QCOMPARE(doc.paragraphs[2].align, RichAlign::Left);
        QCOMPARE(doc.paragraphs[2].leftIndent, 0);

        QCOMPARE(doc.paragraphs[3].align, RichAlign::Right);
        QVERIFY(doc.paragraphs[3].runs[0].format.underline);
        QVERIFY(!doc.paragraphs[3].runs[1].format.underline);
    }

    void readsLibreOfficeDocument() {
        const RichDoc doc = LeRtf(readFixture(QStringLiteral("rtf/salmo-libreoffice.rtf")));
        QCOMPARE(doc.plainText(),
                 QStringLiteral("Salmo 23 \u2014 O Senhor \u00e9 o meu pastor\r\n"
                                "\u201cNada me faltar\u00e1.\u201d Deitar-me faz em verdes pastos, "
                                "guia-me mansamente.\r\n"
                                " Refrigera a minha alma; cora\u00e7\u00e3o, a\u00e7\u00e3o."));
        const RichParagraph& verse = doc.paragraphs[1];
        QCOMPARE(verse.leftIndent, 720);
        QCOMPARE(verse.rightIndent, 360);
        QCOMPARE(doc.paragraphs[2].align, RichAlign::Center);
        QStringList boldRuns;
        for (const RichRun& r : verse.runs)
            if (r.format.bold) boldRuns << r.text;
        QCOMPARE(boldRuns,
                 QStringList({QStringLiteral("Deitar-me faz"), QStringLiteral("pastos")}));
        for (const RichRun& r : verse.runs) {
            if (r.text == u"guia-me") QCOMPARE(r.format.color, qint64(0xC00000));
            if (r.text == u"pastos") QVERIFY(r.format.italic);
            // Runs in the document's default font read with no font name, as "j" does in
            // readerFormatting.
            QVERIFY(r.format.fontName.isEmpty());
        }
    }

    // Paragraph counting: "{\rtf1}" has none, a final \par closes a paragraph without opening
    // another, "a\par\par" gives "a" and an empty one, and \line and the two Unicode separators
    // each count as a break.
    void readerControls_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("empty") << QByteArray("{\\rtf1}") << QString() << 0;
        QTest::newRow("only par") << QByteArray("{\\rtf1\\par}") << QString() << 1;
        QTest::newRow("final par") << QByteArray("{\\rtf1 a\\par}") << QStringLiteral("a") << 1;
        QTest::newRow("no final par")
            << QByteArray("{\\rtf1 a\\par b}") << QStringLiteral("a\r\nb") << 2;
        QTest::newRow("empty last")
            << QByteArray("{\\rtf1 a\\par\\par}") << QStringLiteral("a\r\n") << 2;
        QTest::newRow("line") << QByteArray("{\\rtf1 a\\line b}") << QStringLiteral("a\r\nb") << 2;
        // Written back as \line, so they must read as the break \line is.
        QTest::newRow("line separator")
            << QByteArray("{\\rtf1 a\\u8232?b}") << QStringLiteral("a\r\nb") << 2;
        QTest::newRow("paragraph separator")
            << QByteArray("{\\rtf1 a\\u8233?b}") << QStringLiteral("a\r\nb") << 2;
        QTest::newRow("escaped newline")
            << QByteArray("{\\rtf1 a\\\nb}") << QStringLiteral("a\r\nb") << 2;
        // Raw CR and LF bytes in RTF are not text and are dropped.
        QTest::newRow("raw newlines ignored")
            << QByteArray("{\\rtf1 a\r\nb\nc}") << QStringLiteral("abc") << 1;
        // One space after a control word is its delimiter; the second space is text.
        QTest::newRow("delimiter space eaten")
            << QByteArray("{\\rtf1{\\b  x}y}") << QStringLiteral(" xy") << 1;
        // A numeric parameter ends the control word, so "x" after \fs20 is text.
        QTest::newRow("param ends word")
            << QByteArray("{\\rtf1\\fs20x}") << QStringLiteral("x") << 1;
        QTest::newRow("symbols") << QByteArray("{\\rtf1 \\\\\\{\\}\\~\\_\\-|}")
                                 << QStringLiteral("\\{}\u00a0\u2011|") << 1;
        QTest::newRow("named characters")
            << QByteArray(
                   "{\\rtf1\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet\\tab}")
            << QStringLiteral("\u2014\u2013\u2018\u2019\u201c\u201d\u2022\t") << 1;
        QTest::newRow("cp1252 hex") << QByteArray("{\\rtf1\\ansi\\ansicpg1252 \\'93\\'80\\'E9}")
                                    << QStringLiteral("\u201c\u20ac\u00e9") << 1;
        QTest::newRow("raw 8-bit byte")
            << QByteArray("{\\rtf1 \x93x\x94}") << QStringLiteral("\u201cx\u201d") << 1;
        // With a code page other than 1252, each \'hh byte maps to the code point of the same
        // value.
        QTest::newRow("other code page") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'93\\'e9}")
                                         << QStringLiteral("\u0093\u00e9") << 1;
        QTest::newRow("unicode skips one")
            << QByteArray("{\\rtf1 \\u937?x}") << QStringLiteral("\u03a9x") << 1;
        // The skipped fallback may itself be a \'hh escape, which counts as one character.
        QTest::newRow("skip hex fallback")
            << QByteArray("{\\rtf1 \\u233\\'e9x}") << QStringLiteral("\u00e9x") << 1;
        QTest::newRow("uc2") << QByteArray("{\\rtf1\\uc2 \\u937??x}") << QStringLiteral("\u03a9x")
                             << 1;
        QTest::newRow("uc0") << QByteArray("{\\rtf1\\uc0 \\u937 x}") << QStringLiteral("\u03a9x")
                             << 1;
        QTest::newRow("uc scoped") << QByteArray("{\\rtf1{\\uc0 \\u937 }\\u937?x}")
                                   << QStringLiteral("\u03a9\u03a9x") << 1;
        QTest::newRow("negative unicode")
            << QByteArray("{\\rtf1 \\u-1279?}") << QStringLiteral("\ufb01") << 1;
        QTest::newRow("surrogates")
            << QByteArray("{\\rtf1 \\u-10188?\\u-8930?}") << QStringLiteral("\U0001D11E") << 1;
        // -10187 + 65536 = 0xD835, a high surrogate with no low one after it, so it reads as
        // U+FFFD.
        QTest::newRow("lone surrogate")
            << QByteArray("{\\rtf1 \\u-10187?x}") << QStringLiteral("\ufffdx") << 1;
        // A starred unknown destination is dropped whole, while an unknown word without the star
        // is ignored and its group's text kept.
        QTest::newRow("starred unknown")
            << QByteArray("{\\rtf1{\\*\\mystery hidden}shown}") << QStringLiteral("shown") << 1;
        QTest::newRow("unknown word kept text")
            << QByteArray("{\\rtf1{\\mystery shown}}") << QStringLiteral("shown") << 1;
        QTest::newRow("skipped destinations")
            << QByteArray(
                   "{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}{\\pict\\pngblip 89ab}"
                   "{\\header h}{\\footer f}{\\footnote n}{\\object o}{\\listtable l}"
                   "{\\listoverridetable l}{\\*\\rsidtbl \\rsid1}{\\*\\generator g}x}")
            << QStringLiteral("x") << 1;
        // \bin4 skips exactly four raw bytes, "{}\}", without brace counting; "x" is still inside
        // the picture group, and only "y" is text.
        QTest::newRow("binary data")
            << QByteArray("{\\rtf1{\\pict\\bin4 {}\\}x}y}") << QStringLiteral("y") << 1;
        // Of a field only the result text is kept; the instruction part is starred and dropped.
        QTest::newRow("field result")
            << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}")
            << QStringLiteral("link") << 1;
        // Bytes after the outermost group closes are ignored.
        QTest::newRow("text after document")
            << QByteArray("{\\rtf1 a}b") << QStringLiteral("a") << 1;
        // Input that is not RTF reads as one paragraph of plain text.
        QTest::newRow("not rtf") << QByteArray("plain words") << QStringLiteral("plain words") << 1;
    }

    void readerControls() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QFETCH(int, paragraphs);
        const RichDoc doc = LeRtf(rtf);
        QCOMPARE(doc.plainText(), text);
        QCOMPARE(doc.paragraphs.size(), paragraphs);
    }

    void readerFormatting() {
        const QByteArray rtf =
            "{\\rtf1\\deff1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}{\\f2 "
            "Caf\\'e9 "
            "Sans;}}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
            "\\pard\\li400\\fi-200\\qc{\\b a{\\i\\cf1 b}\\b0 c}\\ul d\\ulnone e\\ul f\\ul0 g"
            "\\f2\\fs30 h\\f0 i\\f1 j\\plain k\\par "
            "l\\pard m\\par}";
        const RichDoc doc = LeRtf(rtf);
        QCOMPARE(doc.paragraphs.size(), 2);
        auto formatOf = [&](const QString& text) {
            for (const RichParagraph& p : doc.paragraphs)
                for (const RichRun& r : p.runs)
                    if (r.text == text) return r.format;
            RichCharFormat none;
            // Returned when no run has exactly the given text.
            none.color = -2;
            return none;
        };
        QVERIFY(formatOf(QStringLiteral("a")).bold);
        const RichCharFormat b = formatOf(QStringLiteral("b"));
        QVERIFY(b.bold && b.italic);
        QCOMPARE(b.color, qint64(0xFF0000));
        QCOMPARE(formatOf(QStringLiteral("c")), RichCharFormat());
        QVERIFY(formatOf(QStringLiteral("d")).underline);
        QCOMPARE(formatOf(QStringLiteral("e")), RichCharFormat());
        QVERIFY(formatOf(QStringLiteral("f")).underline);
        QCOMPARE(formatOf(QStringLiteral("g")), RichCharFormat());
        const RichCharFormat h = formatOf(QStringLiteral("h"));
        QCOMPARE(h.fontName, QStringLiteral("Caf\u00e9 Sans"));
        // \fs counts half points, so \fs30 gives 15.0.
        QCOMPARE(h.pointSize, 15.0);
        QCOMPARE(formatOf(QStringLiteral("i")).fontName, QStringLiteral("Arial"));
        QCOMPARE(formatOf(QStringLiteral("j")).fontName, QString());
        QCOMPARE(formatOf(QStringLiteral("k")), RichCharFormat());

        QCOMPARE(doc.paragraphs[0].leftIndent, 400);
        QCOMPARE(doc.paragraphs[0].firstIndent, -200);
        QCOMPARE(doc.paragraphs[0].align, RichAlign::Center);
        // \par keeps the paragraph settings; \pard drops them, and the
        // paragraph takes what holds at its end.
        QCOMPARE(doc.paragraphs[1].runs.first().text, QStringLiteral("lm"));
        QCOMPARE(doc.paragraphs[1].leftIndent, 0);
        QCOMPARE(doc.paragraphs[1].align, RichAlign::Left);
    }

    // Each damaged row must keep the text read before the damage and still pass isClean.
    void damagedInputGivesWhatItCould_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("open brace") << QByteArray("{") << QString();
        QTest::newRow("close braces") << QByteArray("}}}{") << QString();
        QTest::newRow("backslash") << QByteArray("\\") << QString();
        QTest::newRow("truncated text") << QByteArray("{\\rtf1 {\\b abc") << QStringLiteral("abc");
        QTest::newRow("truncated word") << QByteArray("{\\rtf1 abc\\u") << QStringLiteral("abc");
        QTest::newRow("truncated hex") << QByteArray("{\\rtf1 abc\\'") << QStringLiteral("abc");
        QTest::newRow("half hex") << QByteArray("{\\rtf1 abc\\'4") << QStringLiteral("abc");
        QTest::newRow("truncated unicode skip")
            << QByteArray("{\\rtf1 a\\u937") << QStringLiteral("a\u03a9");
        // A \bin longer than what is left swallows the rest of the input.
        QTest::newRow("huge bin") << QByteArray("{\\rtf1 a\\bin999999999 xyz")
                                  << QStringLiteral("a");
        // A negative \bin count skips nothing, so "b" is kept.
        QTest::newRow("negative bin") << QByteArray("{\\rtf1 a\\bin-5 b}") << QStringLiteral("ab");
        QTest::newRow("huge numbers")
            << QByteArray("{\\rtf1\\fs99999999999999\\li-99999999999 a\\u99999999999?}")
            << QStringLiteral("a");
        QTest::newRow("huge uc") << QByteArray("{\\rtf1\\uc2147483647\\u65?abc}")
                                 << QStringLiteral("A");
        QTest::newRow("long word")
            << QByteArray("{\\rtf1\\") + QByteArray(100000, 'x') + " a}" << QStringLiteral("a");
        // 200000 nested groups must still read, down to the one character inside.
        QTest::newRow("deep nesting")
            << QByteArray(200000, '{') + "a" + QByteArray(200000, '}') << QStringLiteral("a");
        // The explicit length of 11 keeps the NUL byte in the array; the reader must drop it.
        QTest::newRow("nul bytes") << QByteArray("{\\rtf1 a\0b}", 11) << QStringLiteral("ab");
        // Colour indices outside the table, and a negative one, leave the text readable.
        QTest::newRow("bad colour table")
            << QByteArray("{\\rtf1{\\colortbl\\red999;;}\\cf7 a\\cf-1 b}") << QStringLiteral("ab");
    }

    void damagedInputGivesWhatItCould() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        const RichDoc doc = LeRtf(rtf);
        QCOMPARE(doc.plainText(), text);
        QVERIFY(isClean(doc));
    }

    void truncatedDocumentsRead() {
        const QByteArray word = readFixture(QStringLiteral("rtf/salmo-word.rtf"));
        const QString full = LeRtf(word).plainText();
        QVERIFY(!full.isEmpty());
        // Cuts every 7 bytes across the whole fixture, each read separately.
        for (qsizetype cut = 0; cut < word.size(); cut += 7) {
            const RichDoc doc = LeRtf(word.left(cut));
            QVERIFY2(isClean(doc), QByteArray::number(cut).constData());
            // Only the character cut in half may differ from the whole document.
            const QString partial = doc.plainText();
            // chopped(1) on an empty string is not allowed, hence the guard; dropping the last
            // character allows for one cut in half.
            QVERIFY2(full.startsWith(partial.chopped(partial.isEmpty() ? 0 : 1)),
                     QByteArray::number(cut).constData());
        }
        // Cut just before the closing brace, nothing is missing.
        QCOMPARE(LeRtf(word.left(word.lastIndexOf('}'))).plainText(), full);
    }

    void binaryInputReads() {
        // The fixed seed makes the random inputs the same on every run.
        QRandomGenerator random(20240310);
        for (int i = 0; i < 200; ++i) {
            QByteArray bytes(random.bounded(1, 4000), Qt::Uninitialized);
            for (char& b : bytes) {
                // Mostly RTF syntax, so that the parser gets deep into its states.
                static const char syntax[] = "{}\\'*uc0123456789binpardfs;- ";
                // About one byte in three is random; the rest come from the syntax set, whose size
                // excludes the terminating NUL.
                b = random.bounded(3) == 0 ? char(random.bounded(256))
                                           : syntax[random.bounded(int(sizeof syntax) - 1)];
            }
            QVERIFY(isClean(LeRtf(bytes)));
        }
    }

    // What a word processor may put in a note that the model cannot hold is
    // named, so the reader can say what a save would drop.
    void droppedFeatures_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QStringList>("dropped");
        const QByteArray head = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}"
                                "{\\stylesheet{\\s1\\strike\\super\\highlight2 Odd style;}}\\pard ";
        QTest::newRow("bold and colour only") << head + "\\b a\\b0 {\\i b}\\par}" << QStringList();
        QTest::newRow("switched off")
            << head + "\\strike0\\sub0\\highlight0 a\\par}" << QStringList();
        QTest::newRow("strike-through")
            << head + "\\strike a\\strike0  b\\striked1 c\\par}" << QStringList{"strike-through"};
        QTest::newRow("subscript")
            << head + "H{\\sub 2}O\\par}" << QStringList{"subscript or superscript"};
        QTest::newRow("raised") << head + "x{\\up6 2}\\par}"
                                << QStringList{"subscript or superscript"};
        QTest::newRow("highlight") << head + "{\\highlight7 lit}\\par}" << QStringList{"highlight"};
        QTest::newRow("hyperlink")
            << head + "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt here}}\\par}"
            << QStringList{"hyperlink"};
        QTest::newRow("picture") << head + "{\\*\\shppict{\\pict\\pngblip 89}}\\par}"
                                 << QStringList{"picture"};
        // \trowd, \cellx, \intbl, \cell and \row mark a table; the row expects it named once.
        QTest::newRow("table") << head + "\\trowd\\cellx1000 \\intbl a\\cell\\row\\pard b\\par}"
                               << QStringList{"table"};
        QTest::newRow("several, each once")
            << head + "\\strike a{\\super 1}\\strike b{\\pict 00}\\par}"
            << QStringList{"strike-through", "subscript or superscript", "picture"};
    }

    void droppedFeatures() {
        QFETCH(QByteArray, rtf);
        QFETCH(QStringList, dropped);
        QStringList found;
        const RichDoc doc = LeRtf(rtf, &found);
        QCOMPARE(found, dropped);
        // The text reads the same either way.
        QCOMPARE(doc, LeRtf(rtf));
    }

    // fromPlainText splits on "\r\n", "\n" and "\r" alike, so the trailing break leaves an empty
    // fifth paragraph, and plainText writes every break back as "\r\n".
    void plainTextModel() {
        const RichDoc doc = RichDoc::fromPlainText(QStringLiteral("a\r\nb\nc\rd\r\n"));
        QCOMPARE(doc.paragraphs.size(), 5);
        QCOMPARE(doc.plainText(), QStringLiteral("a\r\nb\r\nc\r\nd\r\n"));
        QVERIFY(doc.paragraphs.last().runs.isEmpty());
    }
};

LUMORA_TEST(TestRichText);

#include "tst_richtext.moc"
