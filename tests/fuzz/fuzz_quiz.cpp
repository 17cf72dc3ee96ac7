// The quiz's question file and its recently-asked list read from arbitrary
// bytes, then a whole game drawn from them with a source taken from the input.
#include "foundation/Config.h"
#include "foundation/Pastas.h"
#include "quiz/PerguntasLogica.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir pasta;
    DefinePastas({pasta.path(), pasta.path()});
    if (size < 2) return 0;
    // The first byte says how much of the rest is the list, the rest is bible.tes.
    const qsizetype tamanhoLista = qMin<qsizetype>(data[0], qsizetype(size) - 1);
    const QByteArray lista(reinterpret_cast<const char*>(data + 1), tamanhoLista);
    const QByteArray arquivo(reinterpret_cast<const char*>(data + 1 + tamanhoLista),
                             qsizetype(size) - 1 - tamanhoLista);
    {
        QFile f(ArquivoPerguntas());
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(arquivo);
    }
    QFile::remove(ArquivoQuiz());
    EscreveConfig(QStringLiteral("QUIZ"), QStringLiteral("JF"), QString::fromUtf8(lista),
                  ArquivoQuiz());

    size_t i = 0;
    DefineFonteQuiz([&] { return data[i++ % size] / 256.0; });
    Jogo jogo;
    if (!jogo.carrega()) return 0;
    for (int r = 0; r < 2 * PerguntasPorJogo; ++r) {
        const int n = jogo.sorteia();
        if (n < 1 || n > jogo.total()) __builtin_trap();
        jogo.respostasNaTela();
        jogo.responde(int(data[r % size] % 4) + 1);
        if (jogo.fimDeJogo()) {
            TextoNota(jogo.certas(), jogo.respondidas());
            jogo.zera();
        }
    }
    Pergunta p = LeRegistro(arquivo);
    GravaRegistro(p);
    return 0;
}
