// The searches on the generated KJV: the verse finder until its result text is
// ready, a search of three texts, the formatting of a large result, the whole
// lumora-cli process, the occurrence counter and one testament-search press;
// and, where diatheke is installed, the same searches there for comparison.

#include "Bench.h"

#include "foundation/FrmBib.h"
#include "foundation/Pastas.h"
#include "foundation/RichTextBox.h"
#include "search/BuscaLogica.h"
#include "search/ContaLogica.h"
#include "search/SelecionarLogica.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace {

PedidoSelecao pedido(const QString& texto, bool todos = false) {
    PedidoSelecao p;
    p.texto = texto;
    p.todos = todos;
    return p;
}

// Median wall time of a whole process, or -1 when it cannot be started.
double processMicros(int runs, const QString& program, const QStringList& args) {
    bool ok = true;
    const double t = medianMicros(runs, [&] {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(program, args);
        ok = ok && p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit;
    });
    return ok ? t : -1;
}

struct Comparacao {
    const char* nome;
    double nosso;
    QStringList diatheke;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString program = QDir::cleanPath(QApplication::applicationDirPath() + "/..");
    DefinePastas({program, program});
    FrmBib& bib = FrmBib::instance();
    bib.carrega(program);
    const Testamentos textos = Testamentos::de(bib);

    auto busca = [&](const PedidoSelecao& p, int& versos) {
        return medianMicros(21, [&] {
            const ResultadoSelecao r = Seleciona(p, textos);
            const QString texto = r.texto();
            versos = r.versos;
            keep(texto);
        });
    };
    int versos = 0;
    const double love = busca(pedido(QStringLiteral("love")), versos);
    report(qPrintable(QStringLiteral("verse finder \"love\", whole Bible (%1 verses)").arg(versos)),
           love, "< 10 ms");
    const double the = busca(pedido(QStringLiteral("the")), versos);
    report(qPrintable(QStringLiteral("verse finder \"the\", whole Bible (%1 verses)").arg(versos)),
           the, "< 60 ms");
    const double loving = busca(pedido(QStringLiteral("lovingkindness")), versos);
    report(qPrintable(QStringLiteral("verse finder \"lovingkindness\" (%1 verses)").arg(versos)),
           loving, "-");
    const double todos = busca(pedido(QStringLiteral("faith/hope/love"), true), versos);
    report(qPrintable(QStringLiteral("all of \"faith/hope/love\" (%1 verses)").arg(versos)), todos,
           "-");
    const double algum = busca(pedido(QStringLiteral("Moses/Elijah/Jesus Christ")), versos);
    report(
        qPrintable(QStringLiteral("any of \"Moses/Elijah/Jesus Christ\" (%1 verses)").arg(versos)),
        algum, "-");

    // A result of 2,500 verses: the first 2,500 entries of the search for "king".
    const ResultadoSelecao rei = Seleciona(pedido(QStringLiteral("king")), textos);
    qsizetype corte = 0;
    for (int i = 0; i <= 2500 && corte >= 0; ++i)
        corte = rei.entradas.indexOf(QStringLiteral("\n\n"), corte + 1);
    const QString grande =
        rei.cabecalho + (corte > 0 ? rei.entradas.left(corte + 1) : rei.entradas);
    RichTextBox pane;
    pane.setFontSize(10);
    const double formata = medianMicros(5, [&] {
        pane.setRichDoc(formatar(grande, QStringLiteral("king"), FindWholeWord));
        pane.terminaCarga();
    });
    report("format a 2,500-verse result into the result pane", formata, "< 300 ms");
    report("  of which building the formatted text",
           medianMicros(11, [&] { keep(formatar(grande, QStringLiteral("king"), FindWholeWord)); }),
           "-");

    // The whole result for "the" (about 24,000 verses), as the window shows it
    // after the user agrees to format: build, format, show and lay out what is
    // on screen.
    {
        const ResultadoSelecao tudo = Seleciona(pedido(QStringLiteral("the")), textos);
        RichTextBox visivel;
        visivel.setFontSize(10);
        visivel.resize(800, 500);
        visivel.show();
        QApplication::processEvents();
        auto mostra = [&](const QString& caixa, int opcoes, const ResultadoSelecao& r) {
            return medianMicros(3, [&] {
                visivel.setRichDoc(formatar(r.texto(), caixa, opcoes));
                // What the user waits for: the first screen laid out and painted;
                // the rest of the layout follows in steps while the window is idle.
                QApplication::processEvents();
                visivel.viewport()->repaint();
            });
        };
        report(qPrintable(QStringLiteral("format and show the whole \"the\" result (%1 verses)")
                              .arg(tudo.versos)),
               mostra(QStringLiteral("the"), FindWholeWord, tudo), "< 300 ms");
        report("  of which building the formatted text",
               medianMicros(
                   5, [&] { keep(formatar(tudo.texto(), QStringLiteral("the"), FindWholeWord)); }),
               "-");
        // The rest of the result goes in while the window is idle; this is the
        // whole of that work, done at once.
        {
            const RichDoc feito = formatar(tudo.texto(), QStringLiteral("the"), FindWholeWord);
            report("  the whole result put into the pane (in idle steps)",
                   medianMicros(3,
                                [&] {
                                    visivel.setRichDoc(feito);
                                    visivel.terminaCarga();
                                }),
                   "-");
        }
        PedidoSelecao senhor = pedido(QStringLiteral("LORD"));
        senhor.matchCase = true;
        const ResultadoSelecao lord = Seleciona(senhor, textos);
        report(qPrintable(QStringLiteral("format and show \"LORD\", match case (%1 verses)")
                              .arg(lord.versos)),
               mostra(QStringLiteral("LORD"), FindWholeWord | FindMatchCase, lord), "-");
    }

    const QString cli = QDir(program).filePath(QStringLiteral("lumora-cli"));
    const double processo = processMicros(
        21, cli,
        {QStringLiteral("--home"), program, QStringLiteral("find"), QStringLiteral("love")});
    report("lumora-cli find love, whole process", processo, "< 20 ms");

    const double conta = medianMicros(21, [&] {
        qsizetype novo = -1;
        qsizetype velho = -1;
        contapalavras(bib, QStringLiteral("the"), FindWholeWord, novo, velho);
        keep(novo + velho);
    });
    report("occurrence counter \"the\", both testaments", conta, "< 30 ms");
    const double passo = medianMicros(201, [&] {
        keep(ProximoCapitulo(bib.RichNovo, QStringLiteral("love"), 0, FindWholeWord));
    });
    report("testament search, one press (\"love\", New Testament)", passo, "-");

    const QString diatheke = QStandardPaths::findExecutable(QStringLiteral("diatheke"));
    if (diatheke.isEmpty()) {
        std::printf("\ndiatheke is not installed: no comparison (scripts/bench.sh installs it)\n");
        return 0;
    }
    // The KJV module's name as diatheke lists it; scripts/bench.sh passes it.
    const QString modulo =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("engKJV2006eb");
    auto args = [&](const char* tipo, const char* chave) {
        return QStringList{QStringLiteral("-b"), modulo,
                           QStringLiteral("-s"), QString::fromLatin1(tipo),
                           QStringLiteral("-k"), QString::fromLatin1(chave)};
    };
    const Comparacao comparacoes[] = {
        {"\"love\"", love, args("phrase", "love")},
        {"\"the\"", the, args("phrase", "the")},
        {"\"lovingkindness\"", loving, args("phrase", "lovingkindness")},
        {"all of faith, hope, love", todos, args("multiword", "faith hope love")},
        {"lumora-cli find love vs diatheke process", processo, args("phrase", "love")},
    };
    std::printf("\nSame searches in diatheke (%s, %s), median of 3 whole processes:\n",
                qPrintable(diatheke), qPrintable(modulo));
    for (const Comparacao& c : comparacoes) {
        const double theirs = processMicros(3, diatheke, c.diatheke);
        if (theirs < 0) {
            std::printf("%-44s diatheke failed\n", c.nome);
            continue;
        }
        std::printf("%-44s ours %9.2f ms   diatheke %9.2f ms   ours/theirs %.4f\n", c.nome,
                    c.nosso / 1000, theirs / 1000, c.nosso / theirs);
    }
    return 0;
}
