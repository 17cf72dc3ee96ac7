#include "MedidasLogica.h"

#include <QLocale>

#include <cmath>

namespace {

// A unit with its size in the group's base measure (grams, litres,
// centimetres) and its name in the plural, as the other cells count it.
struct Unidade {
    const char* nome;
    const char* plural;
    double tamanho;
};

// The shekel of about 11.4 g; Ex.38:25-26 makes the talent 3,000 shekels
// (100 talents and 1,775 shekels from 603,550 half shekels), Eze.45:12 the
// maneh 60 shekels, Ex.30:13 the shekel 20 gerahs and half a shekel a bekah.
constexpr double Siclo = 11.4;
const Unidade Pesos[] = {
    {"Talent", "talents", 3000 * Siclo}, {"maneh", "manehs", 60 * Siclo},
    {"Shekel", "shekels", Siclo},        {"Bekah", "bekahs", Siclo / 2},
    {"Gerah", "gerahs", Siclo / 20},
};

// The ephah and the bath of about 22 litres, each a tenth of a homer
// (Eze.45:11), the homer of ten baths, as the cor (Eze.45:14); an omer the
// tenth of an ephah (Ex.16:36). Seah, cab, hin and log by the usual
// reckoning: a third of an ephah, a sixth of a seah, a sixth of a bath, a
// twelfth of a hin.
constexpr double Efa = 22.0;
const Unidade Secos[] = {
    {"Cor", "cors", 10 * Efa},  {"Homer", "homers", 10 * Efa}, {"Ephah", "ephahs", Efa},
    {"Seah", "seahs", Efa / 3}, {"Omer", "omers", Efa / 10},   {"Cab", "cabs", Efa / 18},
    {"hin", "hins", Efa / 6},   {"log", "logs", Efa / 72},
};

// The common cubit of about 44.5 cm: two spans, six handbreadths, a
// handbreadth four fingers; the measuring reed six cubits (Eze.40:5).
constexpr double Covado = 44.5;
const Unidade Comprimentos[] = {
    {"reed", "reeds", 6 * Covado},      {"Cubit", "cubits", Covado},
    {"span", "spans", Covado / 2},      {"Handbreadth", "handbreadths", Covado / 6},
    {"finger", "fingers", Covado / 24},
};

template <size_t N> const Unidade& unidade(const Unidade (&tabela)[N], const char* nome) {
    for (const Unidade& u : tabela)
        if (qstrcmp(u.nome, nome) == 0) return u;
    Q_UNREACHABLE();
}

// "3 seahs", "1 Homer", "⅓ ephah": how many of outra make u. A clickable
// unit keeps its name as the table's heading writes it.
template <size_t N>
PedacoMedida emUnidade(const Unidade (&tabela)[N], const char* nome, const char* outra,
                       const QString& etiqueta = {}) {
    const Unidade& u = unidade(tabela, nome);
    const Unidade& o = unidade(tabela, outra);
    const double n = u.tamanho / o.tamanho;
    const bool um = std::abs(n - 1) < 1e-9 || n < 1;
    QString nomeOutra = QString::fromLatin1(um ? o.nome : o.plural).toLower();
    if (!etiqueta.isEmpty()) nomeOutra[0] = nomeOutra[0].toUpper();
    return {NumeroMedida(n) + u' ' + nomeOutra, etiqueta};
}

QString tresDigitos(double v) {
    return QLocale(QLocale::English).toString(v, 'g', 3);
}

QString gramas(double g) {
    return g >= 1000 ? tresDigitos(g / 1000) + QStringLiteral(" kg") : tresDigitos(g) + " g";
}

QString onzasOuLibras(double g) {
    constexpr double Onca = 28.349523125;
    constexpr double Grao = 0.06479891;
    if (g >= 453.59237) return tresDigitos(g / 453.59237) + QStringLiteral(" lb");
    if (g >= 1) return tresDigitos(g / Onca) + QStringLiteral(" oz");
    return tresDigitos(g / Grao) + QStringLiteral(" grains");
}

QString litros(double l) {
    return tresDigitos(l) + QStringLiteral(" L");
}

// Dry measure in US bushels or dry quarts.
QString secoAmericano(double l) {
    constexpr double Alqueire = 35.23907016688;
    constexpr double QuartoSeco = 1.101220942715;
    return l >= Alqueire ? tresDigitos(l / Alqueire) + QStringLiteral(" bu")
                         : tresDigitos(l / QuartoSeco) + QStringLiteral(" dry qt");
}

QString galoes(double l) {
    return tresDigitos(l / 3.785411784) + QStringLiteral(" gal");
}

QString centimetros(double cm) {
    return tresDigitos(cm) + QStringLiteral(" cm");
}

QString polegadas(double cm) {
    return tresDigitos(cm / 2.54) + QStringLiteral(" in");
}

PedacoMedida nome(const char* etiqueta, const char* texto = nullptr) {
    return {QString::fromLatin1(texto ? texto : etiqueta), QString::fromLatin1(etiqueta)};
}

QList<GrupoMedidas> montaTabela() {
    const auto peso = [](const char* u, QList<PedacoMedida> outras, const char* escritura,
                         const char* etiqueta = nullptr) {
        const double g = unidade(Pesos, u).tamanho;
        return LinhaMedida{nome(etiqueta ? etiqueta : u, u), std::move(outras), gramas(g),
                           onzasOuLibras(g), QString::fromLatin1(escritura)};
    };
    const auto seco = [](const char* u, QList<PedacoMedida> outras, const char* escritura,
                         const char* etiqueta = nullptr) {
        const double l = unidade(Secos, u).tamanho;
        return LinhaMedida{nome(etiqueta ? etiqueta : u, u), std::move(outras), litros(l),
                           secoAmericano(l), QString::fromLatin1(escritura)};
    };
    const auto comprimento = [](const char* u, QList<PedacoMedida> outras, const char* escritura) {
        const double cm = unidade(Comprimentos, u).tamanho;
        return LinhaMedida{nome(u), std::move(outras), centimetros(cm), polegadas(cm),
                           QString::fromLatin1(escritura)};
    };
    const QString Gerah = QStringLiteral("Gerah");
    const QString Homer = QStringLiteral("Homer");
    const QString Ephah = QStringLiteral("Ephah");

    const double bath = Efa;
    return {
        {QStringLiteral("Weights"),
         {
             peso("Talent",
                  {emUnidade(Pesos, "Talent", "maneh"), emUnidade(Pesos, "Talent", "Shekel")},
                  "Ex.38:25-26"),
             peso("Shekel",
                  {emUnidade(Pesos, "Shekel", "Bekah"), emUnidade(Pesos, "Shekel", "Gerah")},
                  "Ex.30:13"),
             peso("Bekah",
                  {emUnidade(Pesos, "Bekah", "Gerah", Gerah), emUnidade(Pesos, "Bekah", "Shekel")},
                  "Ex.38:26"),
             peso("Gerah", {emUnidade(Pesos, "Gerah", "Shekel")}, "Eze.45:12"),
         }},
        {QStringLiteral("Dry measures"),
         {
             seco("Cor",
                  {emUnidade(Secos, "Cor", "Homer", Homer), emUnidade(Secos, "Cor", "Ephah")},
                  "Eze.45:14"),
             seco("Ephah", {emUnidade(Secos, "Ephah", "Seah"), emUnidade(Secos, "Ephah", "Omer")},
                  "Eze.45:11"),
             seco("Seah", {emUnidade(Secos, "Seah", "Ephah"), emUnidade(Secos, "Seah", "Cab")},
                  "2Ki.7:1"),
             seco("Omer", {emUnidade(Secos, "Omer", "Ephah")}, "Ex.16:36"),
             seco("Cab", {emUnidade(Secos, "Cab", "Ephah"), emUnidade(Secos, "Cab", "Seah")},
                  "2Ki.6:25", "cab"),
         }},
        {QStringLiteral("Liquid measures"),
         {
             LinhaMedida{nome("Bath"),
                         {emUnidade(Secos, "Ephah", "Ephah", Ephah),
                          emUnidade(Secos, "Ephah", "Homer"), emUnidade(Secos, "Ephah", "hin"),
                          emUnidade(Secos, "Ephah", "log")},
                         litros(bath),
                         galoes(bath),
                         QStringLiteral("Eze.45:11")},
         }},
        {QStringLiteral("Lengths"),
         {
             comprimento("Cubit",
                         {emUnidade(Comprimentos, "Cubit", "span"),
                          emUnidade(Comprimentos, "Cubit", "Handbreadth"),
                          emUnidade(Comprimentos, "Cubit", "reed")},
                         "Eze.40:5"),
             comprimento("Handbreadth",
                         {emUnidade(Comprimentos, "Handbreadth", "finger"),
                          emUnidade(Comprimentos, "Handbreadth", "Cubit")},
                         "Ex.25:25"),
         }},
    };
}

} // namespace

const QList<GrupoMedidas>& TabelaMedidas() {
    static const QList<GrupoMedidas> tabela = montaTabela();
    return tabela;
}

QStringList EtiquetasMedidas() {
    QStringList etiquetas;
    for (const GrupoMedidas& g : TabelaMedidas())
        for (const LinhaMedida& l : g.linhas) {
            if (!l.nome.etiqueta.isEmpty()) etiquetas << l.nome.etiqueta;
            for (const PedacoMedida& p : l.emOutras)
                if (!p.etiqueta.isEmpty()) etiquetas << p.etiqueta;
        }
    return etiquetas;
}

QString NumeroMedida(double valor) {
    const QLocale en(QLocale::English);
    const double inteiro = std::round(valor);
    if (valor >= 1 && std::abs(valor - inteiro) < 1e-6) return en.toString(qint64(inteiro));
    if (valor > 0 && valor < 1) {
        const double inverso = 1 / valor;
        const double n = std::round(inverso);
        if (std::abs(inverso - n) < 1e-6) {
            if (n == 2) return QStringLiteral("½");
            if (n == 3) return QStringLiteral("⅓");
            if (n == 6) return QStringLiteral("⅙");
            return QStringLiteral("1/") + en.toString(qint64(n));
        }
    }
    return en.toString(valor, 'g', 3);
}
