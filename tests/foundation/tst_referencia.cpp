// Short references read into their parts, and the extractor's results over a
// recorded table of references: every abbreviation in every form, first and
// last chapters, chapters past the end, and odd inputs.

#include "Fixture.h"
#include "TestMain.h"

#include "foundation/FrmBib.h"
#include "foundation/Trecho.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>
#include <QUrl>

namespace {

// Length and the start of the SHA-1 of a passage, as the table records it.
QString resumo(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("-");
    const QByteArray sha = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1);
    return QString::number(text.size()) + u':' + QString::fromLatin1(sha.toHex().left(12));
}

QString decodifica(const QString& field) {
    return QUrl::fromPercentEncoding(field.toLatin1());
}

QString codifica(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, ".:-/"));
}

} // namespace

class TestReferencia final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void recordedResults();

private:
    FrmBib kjv_;
    FrmBib mini_;
};

void TestReferencia::initTestCase() {
    kjv_.carrega(programDir());
    QVERIFY2(!kjv_.RichVelho.isEmpty() && !kjv_.RichNovo.isEmpty(),
             "old.txt and New.txt must be generated in the program folder by the build");
    mini_.carrega(fixturePath(QStringLiteral("mini")));
    QVERIFY(!mini_.RichNovo.isEmpty());
}

// Each row: reference, the form ExtraiTrecho leaves it in ("=" when unchanged),
// TituloTrecho, ValidaTrecho, and a digest of ExtraiTrecho on the KJV and on
// the small fixture.
void TestReferencia::recordedResults() {
    QFile file(fixturePath(QStringLiteral("referencias.tsv")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    int rows = 0;
    int passages = 0;
    QStringList wrong;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).chopped(1);
        if (line.startsWith(u'#')) continue;
        const QStringList f = line.split(u'\t');
        QCOMPARE(f.size(), 6);
        ++rows;
        const QString ref = decodifica(f[0]);
        QString onKjv = ref;
        QString onMini = ref;
        const QString kjv = resumo(ExtraiTrecho(onKjv, kjv_));
        const QString mini = resumo(ExtraiTrecho(onMini, mini_));
        const QString normalised = onKjv == ref ? QStringLiteral("=") : codifica(onKjv);
        const QStringList got = {f[0],
                                 normalised,
                                 codifica(TituloTrecho(ref)),
                                 ValidaTrecho(ref) ? QStringLiteral("1") : QStringLiteral("0"),
                                 kjv,
                                 mini};
        if (kjv != u"-") ++passages;
        if (got != f || onMini != onKjv)
            wrong << QStringLiteral("%1: expected %2, got %3")
                         .arg(f[0], f.mid(1).join(u' '), got.mid(1).join(u' '));
    }
    // The table reaches every form of every book, not only failures.
    QVERIFY(rows > 2500);
    QVERIFY(passages > 1000);
    QVERIFY2(wrong.isEmpty(),
             qPrintable(QString::number(wrong.size()) + QStringLiteral(" rows:\n") +
                        wrong.mid(0, 10).join(u'\n')));
}

LUMORA_TEST(TestReferencia);
#include "tst_referencia.moc"
