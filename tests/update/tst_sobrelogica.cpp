/*
 * Exercises the update logic through Qt's data-driven tests: each _data slot fills a table of
 * rows, and the matching slot fetches one row at a time and compares a function's result with the
 * expected columns. The rows cover version comparison with MaiorVersion, reading the service's
 * reply with AvaliaResposta against a local 1.2.3, the question and title text, repeated
 * replacement in SubstituiTexto, addresses taken from the config file, installer names and the
 * SHA-256 check of a written file. addressesComeFromConfig first calls DefinePastas on a temporary
 * directory, so the config file it writes lives there.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "foundation/Pastas.h"
#include "update/SobreLogica.h"
#include "update/UpLogica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The About window's decisions: versions, the service's reply, the
// addresses and the installer's name.
class TestSobreLogica final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a local version with a remote text, and maior says whether the remote one
    // counts as newer.
    void versions_data();
    void versions();
    void replies_data();
    void replies();
    void questionAndTitleLine();
    void replaceText_data();
    void replaceText();
    void addressesComeFromConfig();
    void installerKeepsTheExtension_data();
    void installerKeepsTheExtension();
    void checksum();
};

void TestSobreLogica::versions_data() {
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("remota");
    QTest::addColumn<bool>("maior");
    QTest::newRow("newer revision") << "1.2.3"
                                    << "1.3.0" << true;
    QTest::newRow("same") << "1.2.3"
                          << "1.2.3" << false;
    // 123 against 99 as text would offer this downgrade.
    QTest::newRow("older") << "1.2.3"
                           << "0.9.9" << false;
    // 1.10.0 and 2.0.0 both weigh 200 as a x 100 + b x 10 + c.
    QTest::newRow("minor 10") << "1.9.9"
                              << "1.10.0" << true;
    // This is the same weighting trap from the other side: a higher minor must not outrank a lower
    // major.
    QTest::newRow("minor 10 below major") << "2.0.0"
                                          << "1.10.0" << false;
    // The major decides first, even when the local minor and revision are far larger.
    QTest::newRow("major") << "1.99.99"
                           << "2.0.0" << true;
    // The revision is compared as a number, because 10 beats 9 even though "10" sorts before "9"
    // as text.
    QTest::newRow("revision 10") << "1.0.9"
                                 << "1.0.10" << true;
    // Remote text that is not three dot-separated non-negative numbers is never offered, even when
    // its first part is higher; this covers two parts, letters, a negative sign and empty text.
    QTest::newRow("two parts") << "1.0.0"
                               << "2.0" << false;
    QTest::newRow("letters") << "1.0.0"
                             << "2.0.x" << false;
    QTest::newRow("negative") << "1.0.0"
                              << "-2.0.0" << false;
    QTest::newRow("empty") << "1.0.0"
                           << "" << false;
}

void TestSobreLogica::versions() {
    QFETCH(QString, local);
    QFETCH(QString, remota);
    QFETCH(bool, maior);
    QCOMPARE(MaiorVersion(local, remota), maior);
}

// The three string columns stay empty whenever no newer version is offered.
void TestSobreLogica::replies_data() {
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("versao");
    QTest::addColumn<QString>("endereco");
    QTest::addColumn<QString>("sha");
    // The with checksum row sends this upper-cased and expects it back in lower case, so the
    // reader normalises case.
    const QString soma(64, u'a');
    const int nova = ResultadoUpdate::Nova;
    const int atual = ResultadoUpdate::Atualizado;
    const int sem = ResultadoUpdate::SemResposta;
    const QString deb = QStringLiteral("https://dl.kestrin.example/lumora_1.3.0_amd64.deb");
    // Fields are split on !*!, and the first field varies between rows without changing the
    // outcome. The trailing CRLF must not end up in the address.
    QTest::newRow("three fields") << "Lumora!*!1.3.0!*!" + deb + "\r\n"
                                  << nova << "1.3.0" << deb << "";
    QTest::newRow("with checksum")
        << "Lumora!*!1.3.0!*!" + deb + "!*!" + soma.toUpper() << nova << "1.3.0" << deb << soma;
    // Against the local 1.2.3, an equal or lower version gives Atualizado with no version or
    // address filled in.
    QTest::newRow("same version") << "x!*!1.2.3!*!" + deb << atual << ""
                                  << ""
                                  << "";
    QTest::newRow("older version") << "x!*!0.9.9!*!" + deb << atual << ""
                                   << ""
                                   << "";
    // Only the last line with content counts, so the earlier 9.0.0 offer is ignored because the
    // final line carries 1.2.3.
    QTest::newRow("last line decides")
        << "x!*!9.0.0!*!" + deb + "\r\n<p>notice</p>\r\nx!*!1.2.3!*!" + deb + "\r\n"
        << atual << ""
        << ""
        << "";
    // Bare \n breaks split lines too, and 1.10.0 beats 1.2.3 numerically.
    QTest::newRow("last line offers")
        << "x!*!1.0.0!*!" + deb + "\nx!*!1.10.0!*!" + deb << nova << "1.10.0" << deb << "";
    // SemResposta covers any text that cannot be read as an offer: no separator, empty text, a
    // non-numeric version or a missing address.
    QTest::newRow("no separator") << "<html>Not here</html>" << sem << ""
                                  << ""
                                  << "";
    QTest::newRow("empty") << "" << sem << ""
                           << ""
                           << "";
    QTest::newRow("bad version") << "x!*!one!*!" + deb << sem << ""
                                 << ""
                                 << "";
    QTest::newRow("no address") << "x!*!1.3.0" << sem << ""
                                << ""
                                << "";
    // The download address must be https; http and file schemes make the whole reply unreadable,
    // not merely unoffered.
    QTest::newRow("plain http address")
        << "x!*!1.3.0!*!http://dl.kestrin.example/l.deb" << sem << ""
        << ""
        << "";
    QTest::newRow("file address") << "x!*!1.3.0!*!file:///etc/passwd" << sem << ""
                                  << ""
                                  << "";
    // A fourth field, when present, must be a full 64-character checksum, so three characters
    // reject the reply.
    QTest::newRow("short checksum") << "x!*!1.3.0!*!" + deb + "!*!abc" << sem << ""
                                    << ""
                                    << "";
}

// Every row is read against the same local version, 1.2.3.
void TestSobreLogica::replies() {
    QFETCH(QString, resposta);
    QFETCH(int, estado);
    QFETCH(QString, versao);
    QFETCH(QString, endereco);
    QFETCH(QString, sha);
    const ResultadoUpdate r = AvaliaResposta(resposta, Versao{1, 2, 3});
    QCOMPARE(int(r.estado), estado);
    QCOMPARE(r.versao, versao);
    QCOMPARE(r.endereco.toString(), endereco);
    QCOMPARE(r.sha256, sha);
    // The messages are indexed by the state's int value, so this table needs SemResposta,
    // Atualizado and Nova to be 0, 1 and 2. Reordering that enum breaks the check.
    const char* mensagens[] = {"Could not connect to server",
                               "You're already using the latest version", ""};
    QCOMPARE(r.mensagem, QString::fromLatin1(mensagens[estado]));
}

// A zero revision is left off the shown version, so 1.0.0 appears as 1.0 while 1.2.3 keeps all
// three parts; the title line follows the same rule.
void TestSobreLogica::questionAndTitleLine() {
    QCOMPARE(
        PerguntaAtualizar(Versao{1, 0, 0}, QStringLiteral("1.3.0")),
        QStringLiteral("Are you using the version 1.0\n\nWant to upgrade to 1.3.0 version now?"));
    QCOMPARE(
        PerguntaAtualizar(Versao{1, 2, 3}, QStringLiteral("1.3.0")),
        QStringLiteral("Are you using the version 1.2.3\n\nWant to upgrade to 1.3.0 version now?"));
    QCOMPARE(LinhaTitulo(Versao{1, 0, 0}), QStringLiteral("Kestrin - Lumora  1.0"));
    QCOMPARE(LinhaTitulo(Versao{2, 1, 4}), QStringLiteral("Kestrin - Lumora  2.1.4"));
    // EnderecoConsulta appends the update.php path and the program query to the base address it is
    // given.
    QCOMPARE(EnderecoConsulta(QStringLiteral("https://up.example/svc")).toString(),
             QStringLiteral("https://up.example/svc/update.php?prog=Lumora"));
}

void TestSobreLogica::replaceText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");
    QTest::newRow("spaces") << "Lumora Bible Study"
                            << " "
                            << "%20"
                            << "Lumora%20Bible%20Study";
    // Repeated until none is left: "aaa" loses one "a" per pass.
    QTest::newRow("again") << "xaaaay"
                           << "aa"
                           << "a"
                           << "xay";
    QTest::newRow("none") << "abc"
                          << "z"
                          << "y"
                          << "abc";
    // An empty search string returns the text unchanged rather than looping forever.
    QTest::newRow("empty find") << "abc"
                                << ""
                                << "y"
                                << "abc";
    // A replacement that holds what it replaces would never end.
    QTest::newRow("holds find") << "a b"
                                << " "
                                << "  "
                                << "a  b";
    // An empty replacement deletes every occurrence.
    QTest::newRow("remove") << "Lumora Bible"
                            << " "
                            << ""
                            << "LumoraBible";
}

void TestSobreLogica::replaceText() {
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    QCOMPARE(SubstituiTexto(text, find, replacement), result);
}

// With no config file, the three addresses fall back to built-in defaults. Once it is written,
// each key in [Self] replaces its default only if the value passes the address check.
void TestSobreLogica::addressesComeFromConfig() {
    QTemporaryDir dir;
    // Both paths given to DefinePastas are the temporary directory, so ArquivoConfig below
    // resolves inside it and the user's own folders are untouched.
    DefinePastas({dir.path(), dir.path()});
    QCOMPARE(EnderecoServicoUpdate(), QStringLiteral("https://kestrin.example/"));
    QCOMPARE(PaginaContato(), QStringLiteral("https://kestrin.example/html/faleconosco.html"));
    QVERIFY(PaginaDownload().startsWith(QStringLiteral("https://kestrin.example/")));

    // The file uses CRLF endings and carries an unrelated Register key alongside the address keys.
    QFile config(ArquivoConfig());
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[Self]\r\nRegister=S\r\nUpdateService=https://updates.example.org/lumora/\r\n"
                 "ContactPage=http://contact.example.org/\r\n"
                 "DownloadPage=http://localhost:8080/get\r\n");
    config.close();
    // An https override is taken exactly as written, trailing slash included.
    QCOMPARE(EnderecoServicoUpdate(), QStringLiteral("https://updates.example.org/lumora/"));
    // Plain http only on this machine.
    QCOMPARE(PaginaContato(), QStringLiteral("https://kestrin.example/html/faleconosco.html"));
    // The localhost page keeps its port and path, while the non-local http contact page above
    // reverted to the default.
    QCOMPARE(PaginaDownload(), QStringLiteral("http://localhost:8080/get"));
}

// The saved name is a fixed base plus the extension of the URL's last path segment. The query
// string is ignored and tar.gz is kept whole, but a segment that is only an extension, or whose
// extension holds an encoded slash, yields no extension.
void TestSobreLogica::installerKeepsTheExtension_data() {
    QTest::addColumn<QString>("endereco");
    QTest::addColumn<QString>("nome");
    QTest::newRow("deb") << "https://x.example/d/lumora_1.3.0_amd64.deb"
                         << "Lumora.deb";
    QTest::newRow("AppImage") << "https://x.example/Lumora-1.3.0.AppImage?x=1"
                              << "Lumora.AppImage";
    QTest::newRow("tar.gz") << "https://x.example/lumora-1.3.0.tar.gz"
                            << "Lumora.tar.gz";
    QTest::newRow("none") << "https://x.example/download"
                          << "Lumora";
    QTest::newRow("dot file") << "https://x.example/.deb"
                              << "Lumora";
    QTest::newRow("odd characters") << "https://x.example/a.d%2Feb"
                                    << "Lumora";
}

void TestSobreLogica::installerKeepsTheExtension() {
    QFETCH(QString, endereco);
    QFETCH(QString, nome);
    const QString arquivo = ArquivoInstalador(QUrl(endereco));
    QCOMPARE(QFileInfo(arquivo).fileName(), nome);
    // The installer always lands under PastaDocumentos, and both folder getters end in a slash so
    // names can be appended directly.
    QVERIFY(arquivo.startsWith(PastaDocumentos()));
    QVERIFY(PastaDocumentos().endsWith(u'/') && PastaTemporaria().endsWith(u'/'));
}

// Sha256DoArquivo returns lower-case hex, and ConfereSha256 accepts an upper-case sum. An empty
// expected sum gives SemSoma, while both a wrong sum and a missing file give Difere.
void TestSobreLogica::checksum() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Lumora.deb"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("package bytes");
    f.close();
    const QString soma = QString::fromLatin1(
        QCryptographicHash::hash("package bytes", QCryptographicHash::Sha256).toHex());
    QCOMPARE(Sha256DoArquivo(file), soma);
    QCOMPARE(ConfereSha256(file, soma.toUpper()), Conferencia::Confere);
    QCOMPARE(ConfereSha256(file, QString(64, u'0')), Conferencia::Difere);
    QCOMPARE(ConfereSha256(file, QString()), Conferencia::SemSoma);
    QCOMPARE(ConfereSha256(dir.filePath(QStringLiteral("gone")), soma), Conferencia::Difere);
}

LUMORA_TEST(TestSobreLogica);
#include "tst_sobrelogica.moc"
