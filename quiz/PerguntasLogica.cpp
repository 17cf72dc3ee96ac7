/*
 * Holds the quiz rules apart from its window: reading and writing fixed-width question records,
 * the draw that avoids recent questions, the order of the answers on screen and the score.
 * Jogo::carrega loads the records and the saved list of recent numbers. Each sorteia picks a
 * question that neither this game nor the recent list has barred, appends it to that list, saves
 * it, and picks the row for the right answer. responde counts the click and zera clears the
 * counts. Draws come from SorteioQuiz, whose source DefineFonteQuiz can replace.
 */
#include "PerguntasLogica.h"

#include "foundation/Config.h"
#include "foundation/Pastas.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {

struct Campo {
    int inicio;
    int tamanho;
    const char* nome;
};

// Byte offsets and widths of the six fields; LeRegistro cuts records at these offsets.
constexpr Campo Campos[6] = {
    {0, TamanhoPergunta, "question"},   {100, TamanhoResposta, "answer 1"},
    {135, TamanhoResposta, "answer 2"}, {170, TamanhoResposta, "answer 3"},
    {205, TamanhoResposta, "answer 4"}, {240, TamanhoReferencia, "reference"},
};

QString& campo(Pergunta& p, int i) {
    return i == 0 ? p.pergunta : i == 5 ? p.referencia : p.respostas[size_t(i - 1)];
}

const QString& campo(const Pergunta& p, int i) {
    return i == 0 ? p.pergunta : i == 5 ? p.referencia : p.respostas[size_t(i - 1)];
}

std::function<double()>& fonte() {
    static std::function<double()> f;
    return f;
}

// A number 1..total from a draw in [0, 1), kept inside even when the source
// hands out 1 or more.
int escala(double u, int total) {
    // Example: u = 0.99 with total 4 gives int(3.96) + 1 = 4; u = 1.0 would give 5, which is held
    // at 4.
    return qBound(1, int(u * total) + 1, total);
}

// The last whole entry of the list, 0 when it has none.
int ultimaDaLista(const QString& lista) {
    // "3,17,5," gives 5; the trailing comma yields no empty entry.
    const QStringList entradas = lista.split(u',', Qt::SkipEmptyParts);
    return entradas.isEmpty() ? 0 : entradas.last().toInt();
}

} // namespace

Pergunta LeRegistro(QByteArrayView registro) {
    Pergunta p;
    for (int i = 0; i < 6; ++i) {
        const Campo& c = Campos[i];
        // A short record fills only the fields that start inside it and cuts the last of them: 150
        // bytes give the question, answer 1 and at most 15 bytes of answer 2.
        if (registro.size() <= c.inicio) break;
        campo(p, i) =
            QString::fromUtf8(
                registro.sliced(c.inicio, qMin<qsizetype>(c.tamanho, registro.size() - c.inicio)))
                .trimmed();
    }
    return p;
}

QByteArray GravaRegistro(const Pergunta& p, QString* erro) {
    QByteArray registro;
    registro.reserve(TamanhoRegistro);
    for (int i = 0; i < 6; ++i) {
        const Campo& c = Campos[i];
        const QString& texto = campo(p, i);
        const QByteArray bytes = texto.trimmed().toUtf8();
        QString falha;
        if (bytes.isEmpty())
            falha = QStringLiteral("the %1 is empty").arg(QLatin1String(c.nome));
        else if (bytes.size() > c.tamanho)
            falha = QStringLiteral("the %1 takes %2 bytes, more than its %3")
                        .arg(QLatin1String(c.nome))
                        .arg(bytes.size())
                        .arg(c.tamanho);
        // Any empty or oversized field fails the whole record: the result is empty, and erro, when
        // given, names the field.
        if (!falha.isEmpty()) {
            if (erro) *erro = falha;
            return {};
        }
        registro += bytes;
        registro += QByteArray(c.tamanho - bytes.size(), ' ');
    }
    return registro;
}

QString ArquivoPerguntas() {
    return QDir(PastaPrograma()).filePath(QStringLiteral("bible.tes"));
}

QString ArquivoQuiz() {
    return QDir(PastaUsuario()).filePath(QStringLiteral("quiz.dat"));
}

QList<Pergunta> LePerguntas(const QString& arquivo) {
    QFile file(arquivo);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray dados = file.readAll();
    QList<Pergunta> perguntas;
    // Bytes past the last whole record are ignored: data worth 2.5 records gives 2 questions.
    const qsizetype total = dados.size() / TamanhoRegistro;
    perguntas.reserve(total);
    for (qsizetype n = 0; n < total; ++n)
        perguntas.append(
            LeRegistro(QByteArrayView(dados).sliced(n * TamanhoRegistro, TamanhoRegistro)));
    return perguntas;
}

// Gives the order of the stored answers on rows 1..4. In every case answer 1 of the record lands
// on row p, so row p is the one responde scores as right.
std::array<int, 4> Disposicao(int p) {
    switch (p) {
    case 2:
        return {3, 0, 1, 2};
    case 3:
        return {2, 1, 0, 3};
    case 4:
        return {2, 3, 1, 0};
    default:
        return {0, 1, 2, 3};
    }
}

QString CortaLista(const QString& lista) {
    return lista.size() > TamanhoLista ? lista.right(TamanhoLista) : lista;
}

bool NaLista(const QString& lista, int n) {
    // The leading comma lets the first entry match too: the list "3,17,5," holds 17, but not 7 or
    // 1.
    return (u',' + lista).contains(u',' + QString::number(n) + u',');
}

QString TextoStatus(int certas, int respondidas) {
    return QString::number(certas) + QStringLiteral(" de ") + QString::number(respondidas);
}

QString TextoNota(int certas, int respondidas) {
    if (respondidas <= 0) return QStringLiteral("0");
    // Whole numbers, so 7 of 10 gives 70 and not 69.999...
    const int porcento = certas * 100 / respondidas;
    return QString::number(porcento / 10.0);
}

double SorteioQuiz() {
    const std::function<double()>& f = fonte();
    return f ? f() : QRandomGenerator::global()->generateDouble();
}

void DefineFonteQuiz(std::function<double()> f) {
    fonte() = std::move(f);
}

bool Jogo::carrega(const QString& arquivo) {
    perguntas_ = LePerguntas(arquivo);
    lista_ = LeConfig(QStringLiteral("QUIZ"), QStringLiteral("JF"), ArquivoQuiz());
    zera();
    numero_ = 0;
    return !perguntas_.isEmpty();
}

bool Jogo::livre(int n) const {
    return !feitas_.contains(n) && !NaLista(lista_, n);
}

int Jogo::sorteia() {
    const int total = this->total();
    if (total == 0) return 0;
    lista_ = CortaLista(lista_);
    auto algumaLivre = [&] {
        for (int n = 1; n <= total; ++n)
            if (livre(n)) return true;
        return false;
    };
    if (!algumaLivre()) {
        // Every question was asked lately: only the one before stays barred.
        const int ultima = ultimaDaLista(lista_);
        lista_ = ultima > 0 ? QString::number(ultima) + u',' : QString();
        // A file with fewer questions than a game asks.
        if (!algumaLivre()) feitas_.clear();
        if (!algumaLivre()) lista_.clear();
    }
    int n = escala(SorteioQuiz(), total);
    // A source that keeps handing out barred numbers still ends the draw.
    for (int tentativas = 0; !livre(n); ++tentativas)
        n = tentativas < 10000 ? escala(SorteioQuiz(), total) : n % total + 1;
    lista_ += QString::number(n) + u',';
    // The && keeps an earlier failure, so one failed save leaves the flag false.
    listaGravada_ =
        EscreveConfig(QStringLiteral("QUIZ"), QStringLiteral("JF"), lista_, ArquivoQuiz()) &&
        listaGravada_;
    feitas_.insert(n);
    numero_ = n;
    // Row 1..4 for the right answer, used by Disposicao and responde.
    posicao_ = escala(SorteioQuiz(), 4);
    return n;
}

std::array<QString, 4> Jogo::respostasNaTela() const {
    std::array<QString, 4> linhas;
    // Before any draw (numero_ 0) the four rows come back empty.
    if (numero_ < 1 || numero_ > total()) return linhas;
    const std::array<int, 4> ordem = Disposicao(posicao_);
    for (size_t i = 0; i < 4; ++i)
        linhas[i] = atual().respostas[size_t(ordem[i])];
    return linhas;
}

bool Jogo::responde(int i) {
    const bool certa = i == posicao_;
    ++(certa ? certas_ : erradas_);
    ++respondidas_;
    return certa;
}

void Jogo::zera() {
    // The recent list and the current question number are left as they are.
    respondidas_ = certas_ = erradas_ = 0;
    feitas_.clear();
}
