// lumora-cli: the text store and reference procedures from a shell.

#include "foundation/FrmBib.h"
#include "foundation/Inicio.h"
#include "foundation/Pastas.h"
#include "foundation/ReferenciaLivre.h"
#include "foundation/Trecho.h"
#include "reference/Dicionario.h"
#include "search/ContaLogica.h"
#include "search/SelecionarLogica.h"
#include "update/GetUpdate.h"

#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The command list and exit codes here are what the handlers below return; changing a status or a
// command name means changing both places.
const char* const usage =
    "Usage: lumora-cli [--home DIR] COMMAND ARG\n"
    "\n"
    "Commands:\n"
    "  passage REF   heading and verses of a short reference (Mt.5:14-16, Ps.139), or of one\n"
    "                typed as people write it (\"John 3:16\", \"1 cor 13:4-7\", \"psalm 23\")\n"
    "  title REF     heading of a short reference\n"
    "  verse REF     text of one verse named in full (\"Psalms 1:1\")\n"
    "  book ABBR     canonical number of a book abbreviation (0 when unknown)\n"
    "  hints         the search-start table of every book (init.txt)\n"
    "  folders       the program folder and the user folder this run would use\n"
    "  count TEXT    occurrences in each testament (--no-word-only, --match-case)\n"
    "  find TEXT     verses holding TEXT, or any of TEXT/TEXT (--scope BI|VT|NT, --match-case, "
    "--no-whole-word, --all: all of them)\n"
    "  update-check  asks the update service for a newer version (--url ADDRESS of the service,\n"
    "                --timeout SECONDS); downloads nothing\n"
    "  dict WORD     the dictionary entry the dictionary window shows for WORD typed into it\n"
    "  dict --list   the dictionary's head-words in file order\n"
    "\n"
    "Options:\n"
    "  --home DIR    program folder holding old.txt and New.txt\n"
    "  --help        this text\n"
    "  --version     the program's version\n"
    "\n"
    "Exit status: 0 when something was found, 1 when the result is empty, 2 on a usage error,\n"
    "3 when old.txt or New.txt is missing or damaged (stderr says which and where),\n"
    "4 when the output cannot be written.\n"
    "update-check: 0 when a newer version is offered, 1 when not, 4 when the service could not be\n"
    "reached or its reply could not be read.\n";

// Converts to UTF-8 and writes the bytes without adding a newline. The fwrite result is not
// checked here; a failed write on stdout shows up later through the ferror check in main.
void write(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// Every usage error goes to stderr as the message, a blank line and the full usage text, and
// yields status 2.
int usageError(const QString& message) {
    write(stderr, QStringLiteral("lumora-cli: ") + message + QStringLiteral("\n\n"));
    write(stderr, QString::fromLatin1(usage));
    return 2;
}

// Loads both testaments; a missing or damaged one is reported on stderr and
// ends the command with status 3, so a search never answers "not found" for
// a text it could not read.
constexpr int TextoDanificado = 3;
// Success is judged only by problema() being empty after loading from the program folder, so that
// folder must already be set by DefinePastas.
bool carregaTexto(FrmBib& bib) {
    bib.carrega(PastaPrograma());
    if (bib.problema().isEmpty()) return true;
    write(stderr, QStringLiteral("lumora-cli: ") + bib.problema() + u'\n');
    return false;
}

// Maps the outcome onto the exit status: 0 when found, 1 when empty. The newline is appended by
// default; callers whose text already has its own line ends pass false.
int result(const QString& text, bool found, bool newline = true) {
    write(stdout, newline ? text + u'\n' : text);
    return found ? 0 : 1;
}

// The command line, read once: the options every command knows, the command
// with its arguments, and the options left for the command to judge. Options
// may stand anywhere on the line; "--" ends them.
struct Linha {
    // Empty when no --home was given; it is passed on to ResolvePastas together with the
    // executable's folder.
    QString home;
    // Set by --help or -h, and checked before any reading error, so help still prints when the
    // rest of the line is wrong.
    bool ajuda = false;
    bool versao = false;
    QString comando;
    QStringList argumentos;
    QStringList opcoes; // "--name" or "--name=value", in the order given
    QString erro;       // a usage error found while reading
};

// A single pass sorts each word into global options, command options or positionals. For example
// "find grace --scope NT" gives command "find", arguments ["grace"] and options ["--scope=NT"].
Linha leLinha(const QStringList& args) {
    Linha l;
    QStringList posicionais;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Everything after "--" is positional, even words that begin with "--", so a search text
        // such as "--x" can be given this way.
        if (a == u"--") {
            posicionais += args.mid(i + 1);
            break;
        }
        if (a == u"--help" || a == u"-h") {
            l.ajuda = true;
        } else if (a == u"--version") {
            l.versao = true;
        } else if (a == u"--home") {
            // A missing value records the error and stops reading; the later words are then not
            // looked at at all.
            if (i + 1 >= args.size()) {
                l.erro = QStringLiteral("--home needs a folder");
                break;
            }
            l.home = args[++i];
        } else if (a.startsWith(u"--home=")) {
            // Drops the 7 characters of "--home=", so "--home=/opt/x" gives "/opt/x".
            l.home = a.mid(7);
        } else if (a == u"--scope" || a == u"--url" || a == u"--timeout") {
            // The command options with a separate value.
            if (i + 1 >= args.size()) {
                l.erro = a + QStringLiteral(" needs a value");
                break;
            }
            // The value is joined into one "--name=value" entry, so handlers only ever see that
            // form, for example "--timeout 5" becomes "--timeout=5".
            l.opcoes += a + u'=' + args[++i];
        } else if (a.startsWith(u"--")) {
            // Any other "--" word is kept without being checked; each command rejects the ones it
            // does not know.
            l.opcoes += a;
        } else {
            posicionais += a;
        }
    }
    // The first positional word is the command; the rest are its arguments. With no positionals
    // the command stays empty and executa reports it.
    if (!posicionais.isEmpty()) l.comando = posicionais.takeFirst();
    l.argumentos = posicionais;
    return l;
}

// "count TEXT": occurrences in each testament.
int comandoCount(const Linha& l) {
    // Whole-word matching is on unless --no-word-only clears that bit; --match-case adds case
    // matching.
    int opcoes = FindWholeWord;
    for (const QString& o : l.opcoes) {
        if (o == u"--no-word-only")
            opcoes &= ~FindWholeWord;
        else if (o == u"--match-case")
            opcoes |= FindMatchCase;
        else
            return usageError(QStringLiteral("unknown option ") + o);
    }
    // Options are checked before the argument count, so an unknown option is reported first.
    if (l.argumentos.size() != 1) return usageError(QStringLiteral("count takes one argument"));

    FrmBib& bib = FrmBib::instance();
    if (!carregaTexto(bib)) return TextoDanificado;
    // Both counts start at -1 and are clamped to 0 below, so a count the search leaves unset
    // prints as 0.
    qsizetype contan = -1;
    qsizetype contav = -1;
    // A text the count rejects as too short becomes a usage error with status 2, not an empty
    // result.
    if (contapalavras(bib, l.argumentos[0], opcoes, contan, contav) == PedidoContagem::Curto)
        return usageError(AvisoPalavraCurta);
    contav = qMax<qsizetype>(contav, 0);
    contan = qMax<qsizetype>(contan, 0);
    // Old Testament comes from contav and New Testament from contan; the status is 0 when their
    // sum is above zero.
    return result(QStringLiteral("Old Testament: %1\nNew Testament: %2").arg(contav).arg(contan),
                  contav + contan > 0);
}

// "find TEXT": the verse finder's search.
int comandoFind(const Linha& l) {
    PedidoSelecao pedido;
    for (const QString& o : l.opcoes) {
        if (o.startsWith(u"--scope=")) {
            // Drops the 8 characters of "--scope=". Only BI, VT and NT are accepted, compared with
            // case.
            pedido.area = o.mid(8);
            if (pedido.area != u"BI" && pedido.area != u"VT" && pedido.area != u"NT")
                return usageError(QStringLiteral("--scope takes BI, VT or NT"));
        } else if (o == u"--match-case") {
            pedido.matchCase = true;
        } else if (o == u"--no-whole-word") {
            pedido.wholeWord = false;
        } else if (o == u"--all") {
            pedido.todos = true;
        } else {
            return usageError(QStringLiteral("unknown option ") + o);
        }
    }
    if (l.argumentos.size() != 1) return usageError(QStringLiteral("find takes one argument"));
    pedido.texto = l.argumentos[0];
    // A text made only of spaces is refused before the testaments are loaded.
    if (pedido.texto.trimmed().isEmpty()) return usageError(QStringLiteral("find needs a text"));

    FrmBib& bib = FrmBib::instance();
    if (!carregaTexto(bib)) return TextoDanificado;
    const ResultadoSelecao r = Seleciona(pedido, Testamentos::de(bib));
    // Achado prints the selection as it comes. Invalido goes to stderr with status 2, as a usage
    // error would. Any other state writes its message to stderr and gives status 1.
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

// "update-check": what the About window's "Update" would say, without a window.
constexpr int SemServico = 4;
int comandoUpdateCheck(const Linha& l) {
    QString servico = EnderecoServicoUpdate();
    // Without --url the service address comes from EnderecoServicoUpdate. Without --timeout
    // DL::TempoPadrao is used.
    double tempoLimite = DL::TempoPadrao;
    for (const QString& o : l.opcoes) {
        if (o.startsWith(u"--url=")) {
            servico = o.mid(6);
        } else if (o.startsWith(u"--timeout=")) {
            bool ok = false;
            // Drops the 10 characters of "--timeout=". A value is accepted only when it parses as
            // a number above 0 and at most 3600: "--timeout=0.5" passes, while "--timeout=abc" and
            // "--timeout=0" are usage errors.
            tempoLimite = o.mid(10).toDouble(&ok);
            if (!ok || tempoLimite <= 0 || tempoLimite > 3600)
                return usageError(QStringLiteral("--timeout takes seconds, more than 0"));
        } else {
            return usageError(QStringLiteral("unknown option ") + o);
        }
    }
    if (!l.argumentos.isEmpty())
        return usageError(QStringLiteral("update-check takes no argument"));
    const ResultadoUpdate r = GetUpdate(servico, tempoLimite);
    switch (r.estado) {
    // The offer lists the offered version, the local short version and the fully encoded download
    // address, then the SHA-256 line or "none given" when the reply carried no hash.
    case ResultadoUpdate::Nova: {
        QString oferta =
            QStringLiteral("Version %1 is available (this is %2)\nDownload: %3\n")
                .arg(r.versao, VersaoCurta(VersaoLocal()), r.endereco.toString(QUrl::FullyEncoded));
        oferta += r.sha256.isEmpty() ? QStringLiteral("SHA-256: none given\n")
                                     : QStringLiteral("SHA-256: ") + r.sha256 + u'\n';
        return result(oferta, true, false);
    }
    case ResultadoUpdate::Atualizado:
        // Already up to date prints the service's message with status 1.
        return result(r.mensagem, false);
    case ResultadoUpdate::SemResposta:
        break;
    }
    // Only SemResposta reaches this point; its message is printed and the status is 4.
    write(stdout, r.mensagem + u'\n');
    return SemServico;
}

// "dict WORD", "dict --list": the dictionary as its window shows it.
int comandoDict(const Linha& l) {
    bool lista = false;
    for (const QString& o : l.opcoes) {
        if (o == u"--list")
            lista = true;
        else
            return usageError(QStringLiteral("unknown option ") + o);
    }
    // The list takes no word and a lookup takes exactly one, so "dict --list grace" and a bare
    // "dict" are both usage errors.
    if (lista && !l.argumentos.isEmpty())
        return usageError(QStringLiteral("dict --list takes no argument"));
    if (!lista && l.argumentos.size() != 1)
        return usageError(QStringLiteral("dict takes one argument"));
    const auto dicionario = Dicionario::le(PastaPrograma() + QStringLiteral("/bib.dic"));
    const QStringList& palavras = dicionario->palavras();
    // An empty head-word list is reported on stderr but does not end the command; the list or
    // lookup below then yields status 1.
    if (palavras.isEmpty())
        write(stderr,
              QStringLiteral("lumora-cli: no head-word in %1/bib.dic\n").arg(PastaPrograma()));
    // With no head-words neither text nor newline is written, so the output is empty and the
    // status is 1.
    if (lista) return result(palavras.join(u'\n'), !palavras.isEmpty(), !palavras.isEmpty());
    const int i = PrimeiroComPrefixo(palavras, l.argumentos[0]);
    // A negative index means no head-word was chosen; nothing is printed and the status is 1.
    if (i < 0) return 1;
    // An entry with no definition prints the head-word followed by an empty body. CRLF line ends
    // are turned into LF so the output has one kind of line end.
    QString definicao = dicionario->definicao(palavras[i]).value_or(QString());
    definicao.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result(palavras[i] + u'\n' + definicao, true, false);
}

// The commands of the store and the references, which take no options.
int comandoTexto(const Linha& l) {
    if (!l.opcoes.isEmpty()) return usageError(QStringLiteral("unknown option ") + l.opcoes[0]);
    const QString& command = l.comando;
    const QStringList& rest = l.argumentos;
    // Of the commands routed here, hints and folders take no argument and all the others take
    // exactly one.
    const bool takesArgument = command != u"hints" && command != u"folders";
    if (takesArgument && rest.size() != 1)
        return usageError(command + QStringLiteral(" takes one argument"));
    if (!takesArgument && !rest.isEmpty())
        return usageError(command + QStringLiteral(" takes no argument"));

    // title, folders and book are answered before the text is loaded, so they work even when
    // old.txt or New.txt is missing.
    if (command == u"title") {
        const QString title = TituloTrecho(rest[0]);
        return result(title, !title.isEmpty());
    }
    if (command == u"folders")
        return result(QStringLiteral("program: %1\nuser: %2").arg(PastaPrograma(), PastaUsuario()),
                      true);
    if (command == u"book") {
        const int n = NumeroLivro(rest[0]);
        return result(QString::number(n), n != 0);
    }
    FrmBib& bib = FrmBib::instance();
    if (!carregaTexto(bib)) return TextoDanificado;

    // When the short form cannot be read, LeReferenciaLivre tries the typed form, for example
    // "John 3:16". If that fails too, the original text still goes to ExtraiTrecho, whose empty
    // answer gives status 1.
    if (command == u"passage") {
        QString ref = rest[0];
        // What the short form cannot read may still be a reference as people
        // type it ("John 3:16", "1 cor 13:4-7"); it is taken in its short form.
        if (!Referencia::le(ref).valida()) {
            const Referencia livre = LeReferenciaLivre(ref);
            if (livre.valida()) ref = livre.texto;
        }
        const QString text = ExtraiTrecho(ref, bib);
        return result(text, !text.isEmpty(), false);
    }
    if (command == u"verse") {
        QString ref = rest[0];
        const QString text = PegaVerso(SeparaReferencia(ref), bib);
        return result(text, !text.isEmpty());
    }
    // Only hints reaches this point. It counts as found when either testament holds any text.
    const bool anyBook = bib.RichVelho.size() + bib.RichNovo.size() > 0;
    return result(TabelaInicios(bib), anyBook, false);
}

// The command line's answer; main checks that it reached stdout.
int executa(const QStringList& args) {
    const Linha linha = leLinha(args);
    // Help wins over version, and both win over reading errors and a missing command; each exits
    // 0.
    if (linha.ajuda) {
        write(stdout, QString::fromLatin1(usage));
        return 0;
    }
    if (linha.versao) {
        write(stdout, QStringLiteral("lumora-cli ") + VersaoPrograma() + u'\n');
        return 0;
    }
    if (!linha.erro.isEmpty()) return usageError(linha.erro);
    if (linha.comando.isEmpty()) return usageError(QStringLiteral("no command given"));

    using Comando = int (*)(const Linha&);
    // Lookup is a linear match on the exact command name. Several names share comandoTexto, which
    // dispatches again on l.comando.
    const std::pair<const char*, Comando> comandos[] = {
        {"passage", comandoTexto}, {"title", comandoTexto},   {"verse", comandoTexto},
        {"book", comandoTexto},    {"hints", comandoTexto},   {"count", comandoCount},
        {"find", comandoFind},     {"folders", comandoTexto}, {"update-check", comandoUpdateCheck},
        {"dict", comandoDict}};
    for (const auto& [nome, comando] : comandos) {
        if (linha.comando != QLatin1String(nome)) continue;
        // Folders are resolved only after the command name has matched, so an unknown command
        // touches no folder. Every handler relies on this having run first.
        DefinePastas(ResolvePastas(linha.home, QCoreApplication::applicationDirPath()));
        return comando(linha);
    }
    return usageError(QStringLiteral("unknown command ") + linha.comando);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrin"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumora"));

    // The program name is dropped, so leLinha sees only the user's words.
    const int status = executa(QCoreApplication::arguments().mid(1));
    // A full disk or a closed pipe must not pass for a good answer.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        // errno is copied at once, because writing the message to stderr could change it.
        const int erro = errno;
        write(stderr, QStringLiteral("lumora-cli: cannot write the output: %1\n")
                          .arg(QString::fromLocal8Bit(std::strerror(erro))));
        // A flush or write failure on stdout replaces whatever status the command returned.
        return 4;
    }
    return status;
}
