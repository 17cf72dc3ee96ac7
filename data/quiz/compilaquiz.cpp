// Compiles the authored quiz questions into bible.tes. Each line of a source
// is one question: question | right answer | wrong | wrong | wrong | reference.
// Lines starting with '#' and blank lines are skipped. Any fault stops the
// build with the file and line, and no bible.tes is left behind.

#include "foundation/FrmBib.h"
#include "foundation/Trecho.h"
#include "quiz/PerguntasLogica.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

// Counts every fault falha reports. A fault never stops the loop, so one run lists every bad line,
// and main checks this count only after all sources are read.
int falhas = 0;

void falha(const QString& onde, const QString& texto) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(onde), qPrintable(texto));
    ++falhas;
}

// Compared without regard to case or runs of spaces.
QString chave(const QString& texto) {
    // simplified trims the text and turns each run of spaces into one space before case folding,
    // so "  Who  Was" and "who was" give the same key.
    return texto.simplified().toCaseFolded();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: compilaquiz PROGRAM_DIR OUTPUT SOURCE...\n");
        return 2;
    }
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    const QString saida = QString::fromLocal8Bit(argv[2]);
    // The text store is loaded from the program folder before any source is read, and any problem
    // it reports ends the run with 1 before the output is touched.
    FrmBib::instance().carrega(pasta);
    if (!FrmBib::instance().problema().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(FrmBib::instance().problema()));
        return 1;
    }

    QByteArray arquivo;
    QHash<QString, QString> perguntas; // question -> where it was first written
    for (int a = 3; a < argc; ++a) {
        const QString fonte = QString::fromLocal8Bit(argv[a]);
        QFile file(fonte);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            falha(fonte, QStringLiteral("cannot be read"));
            continue;
        }
        // The numbers in messages are i + 1 over every line, skipped ones included, so they match
        // the line numbers a text editor shows.
        const QStringList linhas = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            const QString linha = linhas[i].trimmed();
            if (linha.isEmpty() || linha.startsWith(u'#')) continue;
            const QString onde = QStringLiteral("%1:%2").arg(fonte).arg(i + 1);
            const QStringList campos = linha.split(u'|');
            // Fields are split on every '|', so no field can itself hold a '|'. A line with one
            // field too many or too few is reported and skipped.
            if (campos.size() != 6) {
                falha(onde, QStringLiteral("%1 fields instead of 6").arg(campos.size()));
                continue;
            }
            Pergunta p;
            p.pergunta = campos[0].trimmed();
            for (size_t r = 0; r < 4; ++r)
                p.respostas[r] = campos[qsizetype(r) + 1].trimmed();
            p.referencia = campos[5].trimmed();

            QString erro;
            // An empty record means GravaRegistro rejected the question, with its reason in erro.
            // The checks below run only on a record it accepted.
            const QByteArray registro = GravaRegistro(p, &erro);
            if (registro.isEmpty()) {
                falha(onde, erro);
                continue;
            }
            // Repeated answers or a repeated question are reported, but the record is still
            // appended, because any fault already keeps bible.tes from being written.
            bool repetida = false;
            for (size_t r = 0; r < 4 && !repetida; ++r)
                for (size_t s = r + 1; s < 4 && !repetida; ++s)
                    repetida = chave(p.respostas[r]) == chave(p.respostas[s]);
            if (repetida) falha(onde, QStringLiteral("two answers are the same"));
            const QString k = chave(p.pergunta);
            // The first place a question appears stays in the hash, so every later copy points
            // back to that first place.
            if (perguntas.contains(k))
                falha(onde, QStringLiteral("the question is already at ") + perguntas.value(k));
            else
                perguntas.insert(k, onde);
            // ExtraiTrecho is handed a copy, so the message quotes the reference as written.
            QString ref = p.referencia;
            const QString trecho = ExtraiTrecho(ref);
            // The heading alone is no passage.
            if (trecho.section(QStringLiteral("\r\n"), 1).trimmed().isEmpty())
                falha(onde,
                      QStringLiteral("the reference \"%1\" gives no passage").arg(p.referencia));
            // Records are joined with nothing between them. The count printed at the end is the
            // total size divided by TamanhoRegistro.
            arquivo += registro;
        }
    }
    // A build whose sources hold only comments or blank lines is a fault too.
    if (arquivo.isEmpty()) falha(saida, QStringLiteral("no questions"));
    if (falhas) {
        // Any bible.tes left from an earlier build is deleted, so no stale file survives a failed
        // build.
        QFile::remove(saida);
        std::fprintf(stderr, "%d fault(s); bible.tes not written\n", falhas);
        return 1;
    }
    // QSaveFile writes to a temporary file and puts it in place only on commit.
    QSaveFile out(saida);
    if (!out.open(QIODevice::WriteOnly) || out.write(arquivo) != arquivo.size() || !out.commit()) {
        std::fprintf(stderr, "%s: cannot be written\n", qPrintable(saida));
        return 1;
    }
    std::printf("bible.tes: %lld questions\n",
                static_cast<long long>(arquivo.size() / TamanhoRegistro));
    return 0;
}
