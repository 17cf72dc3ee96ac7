// Builds old.txt and New.txt from the KJV SWORD module installed by Debian's
// sword-text-kjv: a marker line ">Name [n]" opens every chapter, one numbered
// line per verse, CR LF line ends, and a lone ">" line closes each file so its
// last chapter can be cut out like any other.
//
// Strong's numbers, morphology, notes, cross-references, headings (and with
// them the Psalm superscriptions) and paragraph signs are left out: the files
// hold the verse text only. The output is checked before it is written and
// the build fails on any surprise.

#include "foundation/Livros.h"

#include <markupfiltmgr.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "kjv2txt: %s\n", qPrintable(message));
    return 1;
}

sword::SWModule* findKjv(sword::SWMgr& mgr, const char* wanted) {
    if (wanted) return mgr.getModule(wanted);
    for (const auto& [name, module] : mgr.getModules()) {
        if (QString::fromUtf8(module->getType()) != QLatin1String("Biblical Texts")) continue;
        const char* abbr = module->getConfigEntry("Abbreviation");
        const QString moduleName = QString::fromUtf8(name.c_str());
        if ((abbr && QString::fromUtf8(abbr) == QLatin1String("KJV")) ||
            moduleName.compare(QLatin1String("KJV"), Qt::CaseInsensitive) == 0)
            return module;
    }
    return nullptr;
}

// One verse as plain text on one line. The module carries a few USFM
// character markers (\nd before the divine name) as literal text, and the plain
// rendering leaves them in.
QString cleanVerse(const char* rendered) {
    QString text = QString::fromUtf8(rendered);
    text.remove(QChar(0x00B6)); // pilcrow
    static const QRegularExpression usfm(QStringLiteral("\\\\\\+?[a-z]+[0-9]*\\*?"));
    text.remove(usfm);
    return text.simplified();
}

// A character that no verse of the printed text holds: what is left of markup
// (tags, USFM or OSIS escapes) or of a broken rendering.
bool markupChar(QChar c) {
    return QStringView(u"\\<>{}|~^*_@#$%&=+\"`").contains(c) ||
           c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter;
}

struct Totals {
    int books = 0;
    int chapters = 0;
    int verses = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return fail(QStringLiteral("usage: kjv2txt OUTPUT_DIR [MODULE]"));
    const QDir out(QString::fromLocal8Bit(argv[1]));

    sword::SWMgr mgr(new sword::MarkupFilterMgr(sword::FMT_PLAIN));
    for (const char* option :
         {"Strong's Numbers", "Morphological Tags", "Footnotes", "Cross-references", "Headings",
          "Lemmas", "Morpheme Segmentation", "Words of Christ in Red", "Textual Variants",
          "Glosses", "Transliterated Forms", "Hebrew Vowel Points", "Hebrew Cantillation",
          "Greek Accents"})
        mgr.setGlobalOption(option, "Off");

    sword::SWModule* module = findKjv(mgr, argc == 3 ? argv[2] : nullptr);
    if (!module) return fail(QStringLiteral("no KJV module found (install sword-text-kjv)"));

    std::unique_ptr<sword::VerseKey> key(static_cast<sword::VerseKey*>(module->createKey()));
    key->setIntros(false);
    key->setAutoNormalize(true);

    QString files[2];
    Totals totals[2];
    int lastBook = 0;
    int lastChapter = 0;
    int expectedVerse = 0;
    int chaptersOfBook[TotalLivros + 1] = {};

    for (key->setPosition(sword::TOP); !key->popError(); key->increment()) {
        const int t = key->getTestament();
        const int n = (t == 2 ? LivrosNoVelho : 0) + key->getBook();
        const int k = key->getChapter();
        const int v = key->getVerse();
        if (t < 1 || t > 2 || n < 1 || n > TotalLivros || k < 1 || v < 1) continue;
        if (t == 1 && n > LivrosNoVelho)
            return fail(QStringLiteral("Old Testament holds more than 39 books"));
        QString& file = files[t - 1];
        Totals& total = totals[t - 1];
        if (n != lastBook) {
            if (n != lastBook + 1) return fail(QStringLiteral("book %1 out of order").arg(n));
            ++total.books;
            lastBook = n;
            lastChapter = 0;
        }
        if (k != lastChapter) {
            if (k != lastChapter + 1)
                return fail(QStringLiteral("%1 %2 out of order").arg(NomeLivro(n)).arg(k));
            file += MarcadorCapitulo(n, k) + QStringLiteral("\r\n");
            ++total.chapters;
            ++chaptersOfBook[n];
            lastChapter = k;
            expectedVerse = 1;
        }
        if (v != expectedVerse)
            return fail(QStringLiteral("%1 %2:%3 out of order").arg(NomeLivro(n)).arg(k).arg(v));
        ++expectedVerse;

        module->setKey(*key);
        const QString text = cleanVerse(module->renderText().c_str());
        if (text.isEmpty())
            return fail(QStringLiteral("%1 %2:%3 is empty").arg(NomeLivro(n)).arg(k).arg(v));
        if (std::any_of(text.begin(), text.end(), markupChar))
            return fail(QStringLiteral("%1 %2:%3 keeps markup: %4")
                            .arg(NomeLivro(n))
                            .arg(k)
                            .arg(v)
                            .arg(text));
        file += QString::number(v) + u' ' + text + QStringLiteral("\r\n");
        ++total.verses;
    }

    if (totals[0].books != LivrosNoVelho || totals[1].books != LivrosNoNovo)
        return fail(QStringLiteral("found %1 + %2 books, expected 39 + 27")
                        .arg(totals[0].books)
                        .arg(totals[1].books));
    const int chapters = totals[0].chapters + totals[1].chapters;
    const int verses = totals[0].verses + totals[1].verses;
    if (chapters != 1189)
        return fail(QStringLiteral("found %1 chapters, expected 1189").arg(chapters));
    if (verses != 31102) return fail(QStringLiteral("found %1 verses, expected 31102").arg(verses));
    for (int n = 1; n <= TotalLivros; ++n)
        if (chaptersOfBook[n] != Capitulos(n))
            return fail(QStringLiteral("%1 has %2 chapters, the book table says %3")
                            .arg(NomeLivro(n))
                            .arg(chaptersOfBook[n])
                            .arg(Capitulos(n)));

    if (!out.exists() && !QDir().mkpath(out.path()))
        return fail(QStringLiteral("cannot create %1").arg(out.path()));
    const char* names[2] = {"old.txt", "New.txt"};
    for (int t = 0; t < 2; ++t) {
        QSaveFile file(out.filePath(QString::fromLatin1(names[t])));
        if (!file.open(QIODevice::WriteOnly))
            return fail(QStringLiteral("cannot write %1").arg(file.fileName()));
        file.write((files[t] + QStringLiteral(">\r\n")).toUtf8());
        if (!file.commit()) return fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    }
    std::printf("kjv2txt: %d + %d books, %d chapters, %d verses\n", totals[0].books,
                totals[1].books, chapters, verses);
    return 0;
}
