// lumora-cli: the text store and reference procedures from a shell.

#include "foundation/FrmBib.h"
#include "foundation/Inicio.h"
#include "foundation/Pastas.h"
#include "foundation/Trecho.h"
#include "search/ContaOcorrencias.h"
#include "search/Selecionar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

const char* const usage =
    "Usage: lumora-cli [--home DIR] COMMAND ARG\n"
    "\n"
    "Commands:\n"
    "  passage REF   heading and verses of a short reference (Mt.5:14-16, Ps.139)\n"
    "  title REF     heading of a short reference\n"
    "  verse REF     text of one verse named in full (\"Psalms 1:1\")\n"
    "  book ABBR     canonical number of a book abbreviation (0 when unknown)\n"
    "  hints         the search-start table of every book (init.txt)\n"
    "  count TEXT    occurrences in each testament (--no-word-only, --match-case)\n"
    "  find TEXT     verses holding TEXT, or any of TEXT/TEXT (--scope BI|VT|NT, --match-case, "
    "--no-whole-word, --all: all of them)\n"
    "\n"
    "Options:\n"
    "  --home DIR    program folder holding old.txt and New.txt\n"
    "  --help        this text\n"
    "  --version     the program's version\n"
    "\n"
    "Exit status: 0 when something was found, 1 when the result is empty, 2 on a usage error.\n";

void write(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

int usageError(const QString& message) {
    write(stderr, QStringLiteral("lumora-cli: ") + message + QStringLiteral("\n\n"));
    write(stderr, QString::fromLatin1(usage));
    return 2;
}

int result(const QString& text, bool found, bool newline = true) {
    write(stdout, newline ? text + u'\n' : text);
    return found ? 0 : 1;
}

// "count": its own options may stand anywhere on the line. Returns -1 when the
// line is not a count, or holds something only main() knows.
int comandoCount(const QStringList& args) {
    QString home;
    QStringList textos;
    int opcoes = FindWholeWord;
    bool ehCount = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--home" && i + 1 < args.size()) {
            home = args[++i];
        } else if (a.startsWith(u"--home=")) {
            home = a.mid(7);
        } else if (a == u"--no-word-only") {
            opcoes &= ~FindWholeWord;
        } else if (a == u"--match-case") {
            opcoes |= FindMatchCase;
        } else if (a == u"--") {
            QStringList resto = args.mid(i + 1);
            if (!ehCount && (resto.isEmpty() || resto.takeFirst() != u"count")) return -1;
            ehCount = true;
            textos += resto;
            break;
        } else if (a.startsWith(u"--") || a == u"-h") {
            return -1;
        } else if (!ehCount) {
            if (a != u"count") return -1;
            ehCount = true;
        } else {
            textos += a;
        }
    }
    if (!ehCount) return -1;
    if (textos.size() != 1) return usageError(QStringLiteral("count takes one argument"));

    DefinePastas(ResolvePastas(home, QCoreApplication::applicationDirPath()));
    FrmBib& bib = FrmBib::instance();
    bib.carrega(PastaPrograma());
    qsizetype contan = -1;
    qsizetype contav = -1;
    if (contapalavras(bib, textos[0], opcoes, contan, contav) == PedidoContagem::Curto)
        return usageError(AvisoPalavraCurta);
    contav = qMax<qsizetype>(contav, 0);
    contan = qMax<qsizetype>(contan, 0);
    return result(QStringLiteral("Old Testament: %1\nNew Testament: %2").arg(contav).arg(contan),
                  contav + contan > 0);
}

// "find": the verse finder's search, with its own options anywhere on the
// line. Returns -1 when the line is not a find, or holds something only main()
// knows.
int comandoFind(const QStringList& args) {
    QString home;
    QStringList textos;
    PedidoSelecao pedido;
    bool ehFind = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--home" && i + 1 < args.size()) {
            home = args[++i];
        } else if (a.startsWith(u"--home=")) {
            home = a.mid(7);
        } else if (ehFind && (a == u"--scope" || a.startsWith(u"--scope="))) {
            if (a == u"--scope" && i + 1 >= args.size())
                return usageError(QStringLiteral("--scope needs BI, VT or NT"));
            pedido.area = a == u"--scope" ? args[++i] : a.mid(8);
            if (pedido.area != u"BI" && pedido.area != u"VT" && pedido.area != u"NT")
                return usageError(QStringLiteral("--scope takes BI, VT or NT"));
        } else if (ehFind && a == u"--match-case") {
            pedido.matchCase = true;
        } else if (ehFind && a == u"--no-whole-word") {
            pedido.wholeWord = false;
        } else if (ehFind && a == u"--all") {
            pedido.todos = true;
        } else if (a == u"--") {
            QStringList resto = args.mid(i + 1);
            if (!ehFind && (resto.isEmpty() || resto.takeFirst() != u"find")) return -1;
            ehFind = true;
            textos += resto;
            break;
        } else if (a.startsWith(u"--") || a == u"-h") {
            return ehFind ? usageError(QStringLiteral("unknown option ") + a) : -1;
        } else if (!ehFind) {
            if (a != u"find") return -1;
            ehFind = true;
        } else {
            textos += a;
        }
    }
    if (!ehFind) return -1;
    if (textos.size() != 1) return usageError(QStringLiteral("find takes one argument"));
    pedido.texto = textos[0];
    if (pedido.texto.trimmed().isEmpty()) return usageError(QStringLiteral("find needs a text"));

    DefinePastas(ResolvePastas(home, QCoreApplication::applicationDirPath()));
    // The texts alone: the search needs neither the store's marker index nor
    // its book hints, and a file that cannot be read stays empty, as there.
    const auto texto = [](const char* nome) {
        QFile f(QDir(PastaPrograma()).filePath(QString::fromLatin1(nome)));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const ResultadoSelecao r =
        Seleciona(pedido, Testamentos::de(texto("old.txt"), texto("New.txt")));
    switch (r.estado) {
    case ResultadoSelecao::Achado:
        return result(r.texto(), true, false);
    case ResultadoSelecao::Invalido:
        write(stderr, r.mensagem + u'\n');
        return 2;
    default:
        write(stderr, r.mensagem + u'\n');
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrin"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumora"));

    QStringList args = QCoreApplication::arguments().mid(1);
    if (const int code = comandoCount(args); code >= 0) return code;
    if (const int code = comandoFind(args); code >= 0) return code;
    QString home;
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--help" || a == u"-h") {
            write(stdout, QString::fromLatin1(usage));
            return 0;
        }
        if (a == u"--version") {
            write(stdout, QStringLiteral("lumora-cli ") + VersaoPrograma() + u'\n');
            return 0;
        }
        if (a == u"--home") {
            if (i + 1 >= args.size()) return usageError(QStringLiteral("--home needs a folder"));
            home = args[++i];
        } else if (a.startsWith(u"--home=")) {
            home = a.mid(7);
        } else if (a == u"--") {
            rest += args.mid(i + 1);
            break;
        } else if (a.startsWith(u"--")) {
            return usageError(QStringLiteral("unknown option ") + a);
        } else {
            rest += a;
        }
    }
    if (rest.isEmpty()) return usageError(QStringLiteral("no command given"));

    const QString command = rest.takeFirst();
    const bool takesArgument = command != u"hints";
    if (takesArgument && rest.size() != 1)
        return usageError(command + QStringLiteral(" takes one argument"));
    if (!takesArgument && !rest.isEmpty())
        return usageError(command + QStringLiteral(" takes no argument"));

    if (command == u"title") {
        const QString title = TituloTrecho(rest[0]);
        return result(title, !title.isEmpty());
    }
    if (command == u"book") {
        const int n = NumeroLivro(rest[0]);
        return result(QString::number(n), n != 0);
    }
    if (command != u"passage" && command != u"verse" && command != u"hints")
        return usageError(QStringLiteral("unknown command ") + command);

    DefinePastas(ResolvePastas(home, QCoreApplication::applicationDirPath()));
    FrmBib& bib = FrmBib::instance();
    bib.carrega(PastaPrograma());

    if (command == u"passage") {
        QString ref = rest[0];
        const QString text = ExtraiTrecho(ref, bib);
        return result(text, !text.isEmpty(), false);
    }
    if (command == u"verse") {
        QString ref = rest[0];
        const QString text = PegaVerso(SeparaReferencia(ref), bib);
        return result(text, !text.isEmpty());
    }
    const bool anyBook = bib.RichVelho.size() + bib.RichNovo.size() > 0;
    return result(TabelaInicios(bib), anyBook, false);
}
