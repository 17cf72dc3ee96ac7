// A thousand notes: reading them into the index (first time, and again with
// nothing changed), the search across all of them, opening the Notes window,
// the export to one RTF document and the daily backup.

#include "Bench.h"

#include "foundation/Livros.h"
#include "foundation/Pastas.h"
#include "foundation/RichText.h"
#include "reader/AnotacoesLogica.h"
#include "reader/CopiaNotas.h"
#include "reader/FrmAnotacoes.h"
#include "reader/Notas.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// The number of notes written, and the size every label below refers to.
constexpr int Notas = 1000;

// The 18 words that notes are built from, drawn at random.
const char* const palavras[] = {"grace",  "faith",  "shepherd", "covenant",  "mercy", "light",
                                "temple", "prayer", "river",    "mountain",  "bread", "wisdom",
                                "king",   "psalm",  "promise",  "Jerusalem", "law",   "spirit"};

// About 700 characters in a few paragraphs, some words bold.
QByteArray nota(QRandomGenerator& rng, int n) {
    // Four paragraphs of 25 runs, each run one word and a space, with about one run in eight bold.
    // The first run is replaced by "Note n " so every note differs, and the document is normalized
    // before being written as RTF.
    RichDoc doc;
    for (int p = 0; p < 4; ++p) {
        RichParagraph para;
        for (int w = 0; w < 25; ++w) {
            RichRun run;
            run.text = QString::fromLatin1(palavras[rng.bounded(int(std::size(palavras)))]) + u' ';
            run.format.bold = rng.bounded(8) == 0;
            para.runs << run;
        }
        doc.paragraphs << para;
    }
    doc.paragraphs.front().runs.front().text = QStringLiteral("Note %1 ").arg(n);
    doc.normalize();
    return EscreveRtf(doc);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir user;
    // Program and user folders are both the scratch folder, so notes and backups land there and
    // vanish with it.
    DefinePastas({user.path(), user.path()});
    CriaPastasTrabalho();

    // The first thousand pages of the Bible in order, each with a note.
    QRandomGenerator rng(7);
    // rng is seeded with 7, so every run writes the same notes. Notes go one per chapter, Genesis
    // 1 onwards, until 1000 are written. The file name is the trimmed upper-case book name, a
    // space and the chapter number.
    int written = 0;
    for (int livro = 1; livro <= TotalLivros && written < Notas; ++livro) {
        for (int k = 1; k <= Capitulos(livro) && written < Notas; ++k, ++written) {
            QFile f(ArquivoNota(NomeLivro(livro).trimmed().toUpper() + u' ' + QString::number(k)));
            // A note file that cannot be created ends the bench with status 1.
            if (!f.open(QIODevice::WriteOnly)) return 1;
            f.write(nota(rng, written));
        }
    }

    report("read 1,000 notes into the index (first time)",
           medianMicros(5,
                        [] {
                            // A new index in each run, so every run pays for the first reading.
                            IndiceNotas index;
                            index.carrega();
                            keep(index.notas().size());
                        }),
           "-");
    IndiceNotas index;
    index.carrega();
    // The same index loaded again with no file changed, measuring the cost of finding nothing new.
    report("read the index again, nothing changed", medianMicros(11, [&] { index.carrega(); }),
           "-");
    int found = 0;
    report("search 1,000 notes for \"shepherd\"",
           medianMicros(51,
                        [&] {
                            // found keeps the count of the last run and is printed below.
                            found = int(
                                index.busca(QStringLiteral("shepherd"), OrdemNotas::Biblia).size());
                        }),
           "< 50 ms");
    std::printf("%-58s %10d notes\n", "  found", found);
    report("search 1,000 notes for \"Covenant MERCY jerusalem\"",
           medianMicros(51,
                        [&] {
                            keep(index.busca(QStringLiteral("Covenant MERCY jerusalem"),
                                             OrdemNotas::Data));
                        }),
           "< 50 ms");
    report("search 1,000 notes for a word none holds",
           medianMicros(
               51, [&] { keep(index.busca(QStringLiteral("zerubbabel"), OrdemNotas::Biblia)); }),
           "< 50 ms");

    report("open the Notes window with 1,000 notes (shown)",
           medianMicros(11,
                        [] {
                            auto* w = new FrmAnotacoes;
                            w->resize(900, 600);
                            w->show();
                            QApplication::processEvents();
                            keep(w->lstNotas->topLevelItemCount());
                            delete w;
                        }),
           "< 200 ms");
    {
        FrmAnotacoes w;
        w.resize(900, 600);
        w.show();
        QApplication::processEvents();
        // Each run changes the box twice, setting the word and then clearing it, so the median is
        // halved to give the cost of one change.
        report("type a search word in the open Notes window",
               medianMicros(21,
                            [&] {
                                w.txtProcura->setText(QStringLiteral("shepherd"));
                                QApplication::processEvents();
                                w.txtProcura->clear();
                                QApplication::processEvents();
                            }) /
                   2,
               "-");
    }

    QByteArray rtf;
    report("export 1,000 notes to one RTF document",
           medianMicros(5, [&] { rtf = NotasEmRtf(index); }), "-");
    std::printf("%-58s %10lld KiB\n", "  document size", qlonglong(rtf.size() / 1024));

    // day advances once per run, so each run asks for a backup on a new date.
    int day = 1;
    report("daily backup of 1,000 notes",
           medianMicros(5,
                        [&] {
                            // A note changed each day, so each day makes its copy.
                            QFile f(ArquivoNota(QStringLiteral("GENESIS 1")));
                            if (f.open(QIODevice::WriteOnly)) f.write(nota(rng, day));
                            f.close();
                            keep(CopiaDoDia(QDate(2026, 1, day++)));
                        }),
           "-");
    // day - 1 is the last date already backed up, so this times only the check that finds the copy
    // already made.
    report("start-up check with today's backup made",
           medianMicros(21, [&] { keep(CopiaDoDia(QDate(2026, 1, day - 1))); }), "-");
    return 0;
}
