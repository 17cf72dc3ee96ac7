/*
 * Reads and writes start-up settings in config.da through LeConfig and EscreveConfig: the skin
 * (drawn at random when unset), the first-run flag and the support address, which must pass a
 * strict e-mail pattern before use. It also formats the build's version numbers.
 */
#include "Inicio.h"

#include "Config.h"
#include "Pastas.h"

#include <QRegularExpression>

int SorteiaSkin(QRandomGenerator& rng) {
    // generateDouble is in [0, 1), so draw runs from 1 to 10. Values 4..10 (seven of them) give 5;
    // 1..3 give 1. For example, 0.35 gives draw 4 and skin 5.
    const int draw = int(rng.generateDouble() * 10) + 1;
    return draw >= 4 ? 5 : 1;
}

int SkinInicial(QRandomGenerator& rng) {
    const int skin =
        LeConfig(QStringLiteral("skin"), QStringLiteral("TipoNew"), ArquivoConfig()).toInt();
    // toInt gives 0 for a missing or non-numeric value too, so those cases also draw a skin.
    return skin == 0 ? SorteiaSkin(rng) : skin;
}

bool GravaSkin(int skin) {
    return EscreveConfig(QStringLiteral("skin"), QStringLiteral("TipoNew"), QString::number(skin),
                         ArquivoConfig());
}

bool MarcaRegistro() {
    // Once the flag is "S", later calls write nothing and return false.
    if (LeConfig(QStringLiteral("Self"), QStringLiteral("Register"), ArquivoConfig()) ==
        QLatin1String("S"))
        return false;
    EscreveConfig(QStringLiteral("Self"), QStringLiteral("Register"), QStringLiteral("S"),
                  ArquivoConfig());
    return true;
}

// The longest address mail transport carries.
constexpr qsizetype MaximoEndereco = 254;

bool EmailSimples(const QString& address) {
    static const QRegularExpression plain(
        QStringLiteral("\\A[A-Za-z0-9._+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*\\z"));
    return address.size() <= MaximoEndereco && plain.match(address).hasMatch();
}

QString EnderecoSuporte() {
    const QString padrao = QStringLiteral("support@kestrin.example");
    const QString lido =
        LeConfig(QStringLiteral("Self"), QStringLiteral("Support"), ArquivoConfig(), padrao);
    // A configured value that is not plain is ignored in favour of the built-in default.
    return EmailSimples(lido) ? lido : padrao;
}

QString VersaoPrograma() {
    return QStringLiteral("%1.%2.%3")
        .arg(LUMORA_VERSION_MAJOR)
        .arg(LUMORA_VERSION_MINOR)
        .arg(LUMORA_VERSION_PATCH);
}
