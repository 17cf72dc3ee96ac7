#pragma once
// Small question files for the quiz tests, and a helper that answers the
// quiz's modal boxes the way a user does while a test clicks.

#include "foundation/RichTextBox.h"
#include "quiz/PerguntasLogica.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

// Record n of a fixture file: "Question n?", right answer "Right n", wrong
// answers "Wrong n a/b/c", and a passage that varies with n.
inline Pergunta perguntaFixture(int n) {
    static const char* const refs[] = {"Gn.1:1", "Jn.11:35", "Ps.23:1", "Mt.5:5-6"};
    Pergunta p;
    p.pergunta = QStringLiteral("Question %1?").arg(n);
    p.respostas = {QStringLiteral("Right %1").arg(n), QStringLiteral("Wrong %1 a").arg(n),
                   QStringLiteral("Wrong %1 b").arg(n), QStringLiteral("Wrong %1 c").arg(n)};
    p.referencia = QLatin1String(refs[(n - 1) % 4]);
    return p;
}

// Writes a bible.tes of total fixture records (and extra loose bytes) to arquivo.
inline bool escreveFixture(const QString& arquivo, int total, int extra = 0) {
    QByteArray dados;
    for (int n = 1; n <= total; ++n)
        dados += GravaRegistro(perguntaFixture(n));
    dados += QByteArray(extra, ' ');
    QFile f(arquivo);
    return f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size();
}

// A random source that hands out the given numbers in turn, again and again.
inline std::function<double()> sequencia(QList<double> valores) {
    auto i = std::make_shared<qsizetype>(0);
    return [valores, i] { return valores[(*i)++ % valores.size()]; };
}

// What a modal box showed when it came up.
struct CaixaVista {
    QString classe;
    QString titulo;
    QStringList rotulos; // its labels' texts, in creation order
    QString painel;      // the text of its pane, if any
    QRect moldura;
};

// Watches for modal boxes while a test clicks, notes what each showed and
// hands it to fecha, which closes it as a user would.
class Atendente final : public QObject {
public:
    explicit Atendente(std::function<void(QWidget*)> fecha) : fecha_(std::move(fecha)) {
        connect(&timer_, &QTimer::timeout, this, &Atendente::olha);
        timer_.start(5);
    }
    QList<CaixaVista> vistas;

private:
    void olha();

    std::function<void(QWidget*)> fecha_;
    QPointer<QWidget> atual_;
    QTimer timer_;
};

inline void Atendente::olha() {
    QWidget* caixa = QApplication::activeModalWidget();
    if (!caixa || caixa == atual_) return;
    atual_ = caixa;
    CaixaVista v;
    v.classe = QString::fromLatin1(caixa->metaObject()->className());
    v.titulo = caixa->windowTitle();
    for (const QLabel* l : caixa->findChildren<QLabel*>())
        v.rotulos << l->text();
    if (const auto* pane = caixa->findChild<RichTextBox*>()) v.painel = pane->Text();
    v.moldura = caixa->frameGeometry();
    vistas << v;
    fecha_(caixa);
}
