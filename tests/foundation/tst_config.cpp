/*
 * Tests the settings layer: reading and writing sectioned key=value files, finding the program and
 * user folders, first-run marks, the skin draw, the support address and two small string helpers.
 * Most tests write a file into a QTemporaryDir and call LeConfig or EscreveConfig on it directly.
 * Tests that go through ArquivoConfig() first call DefinePastas so the config path lies in the
 * temporary folder. Writes are checked byte for byte, because other lines, unknown bytes and line
 * ends must survive an edit. The unreadable-file test sets message and warning hooks and resets
 * both with empty arguments before it ends, since other test classes run in the same executable.
 */
#include "Ilegivel.h"
#include "TestMain.h"

#include "foundation/Config.h"
#include "foundation/Inicio.h"
#include "foundation/Mensagem.h"
#include "foundation/Pastas.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Replaces the file with exactly these bytes, so each test starts from known content.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing or unopenable file reads as empty, which no expected content in these tests equals.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestConfig final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void leConfig_data();
    void leConfig();
    void escreveConfigKeepsOtherLines();
    void escreveConfigNewFileAndFolder();
    void corruptFileGivesDefaults();
    void writesKeepOtherBytes_data();
    void writesKeepOtherBytes();
    void unreadableFileIsLeftAlone();
    void supportAddress_data();
    void supportAddress();
    void pegaCampo_data();
    void pegaCampo();
    void contem();
    void pastas();
    void firstRunSettings();
    void skinDraw();
};

void TestConfig::leConfig_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "skin"
                           << "TipoNew"
                           << "5";
    QTest::newRow("case of section and key ignored") << "SKIN"
                                                     << "tiponew"
                                                     << "5";
    QTest::newRow("spaces around") << "Self"
                                   << "Register"
                                   << "S";
    QTest::newRow("quotes stripped") << "Self"
                                     << "Name"
                                     << "a b";
    // An empty value returns the default, not an empty string.
    QTest::newRow("empty value gives default") << "Self"
                                               << "Empty"
                                               << "def";
    QTest::newRow("missing key") << "skin"
                                 << "Other"
                                 << "def";
    QTest::newRow("missing section") << "none"
                                     << "TipoNew"
                                     << "def";
    // Aviso=1 and aviso=2 are the same key once case is ignored, and the first one wins.
    QTest::newRow("first of two keys") << "system"
                                       << "aviso"
                                       << "1";
    // Register exists only under Self, which comes after skin, so the search must stay inside the
    // section asked for.
    QTest::newRow("key of a later section not seen") << "skin"
                                                     << "Register"
                                                     << "def";
}

void TestConfig::leConfig() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("config.da"));
    // The file mixes a comment, a blank line, a section name padded with spaces, a padded key and
    // value, a quoted value, an empty value and a key repeated in different case.
    writeFile(file, "; comment\r\n[skin]\r\nTipoNew=5\r\n\r\n[ Self ]\r\n  Register =  S  \r\n"
                    "Name=\"a b\"\r\nEmpty=\r\n[system]\r\nAviso=1\r\naviso=2\r\n");
    QCOMPARE(LeConfig(section, key, file, QStringLiteral("def")), expected);
}

void TestConfig::escreveConfigKeepsOtherLines() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("config.da"));
    writeFile(file, "; keep me\r\n[skin]\r\nTipoNew=5\r\n\r\n[Self]\r\nOther=x\r\n");
    // The existing line is rewritten with the key spelled as in this call (tiponew), while the
    // section header keeps its own spelling.
    QVERIFY(EscreveConfig(QStringLiteral("SKIN"), QStringLiteral("tiponew"), QStringLiteral("3"),
                          file));
    // A new key in an existing section goes after that section's last line.
    QVERIFY(EscreveConfig(QStringLiteral("Self"), QStringLiteral("Register"), QStringLiteral("S"),
                          file));
    // A section the file lacks is appended at the end, after a blank line.
    QVERIFY(EscreveConfig(QStringLiteral("system"), QStringLiteral("aviso"), QStringLiteral("1"),
                          file));
    QCOMPARE(readFile(file), QByteArray("; keep me\r\n[skin]\r\ntiponew=3\r\n\r\n[Self]\r\n"
                                        "Other=x\r\nRegister=S\r\n\r\n[system]\r\naviso=1\r\n"));
    QCOMPARE(LeConfig(QStringLiteral("skin"), QStringLiteral("TipoNew"), file),
             QStringLiteral("3"));
}

void TestConfig::escreveConfigNewFileAndFolder() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sub/richtxt.oca"));
    // The missing sub folder is created along with the file.
    QVERIFY(EscreveConfig(QStringLiteral("system"), QStringLiteral("aviso"),
                          QStringLiteral("line\nbreak"), file));
    // A line break in the value does not split the entry; it reads back as a space.
    QCOMPARE(LeConfig(QStringLiteral("system"), QStringLiteral("Aviso"), file),
             QStringLiteral("line break"));
    // A folder in the way of the file: the write fails and says so.
    QDir(dir.path()).mkpath(QStringLiteral("blocked.da"));
    QVERIFY(!EscreveConfig(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           dir.filePath(QStringLiteral("blocked.da"))));
}

void TestConfig::corruptFileGivesDefaults() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("config.da"));
    QByteArray junk;
    // 37 and 256 share no factor, so each run of 256 bytes takes every byte value once. The 5000
    // bytes therefore hold all 256 values about nineteen times, brackets, '=' and line ends
    // included.
    for (int i = 0; i < 5000; ++i)
        junk += char((i * 37 + 11) % 256);
    writeFile(file, junk);
    // Nothing in the junk reads as TipoNew under [skin], so the default d comes back.
    QCOMPARE(LeConfig(QStringLiteral("skin"), QStringLiteral("TipoNew"), file, QStringLiteral("d")),
             QStringLiteral("d"));
    // Writing into it keeps the junk and adds a readable value.
    QVERIFY(EscreveConfig(QStringLiteral("skin"), QStringLiteral("TipoNew"), QStringLiteral("7"),
                          file));
    QCOMPARE(LeConfig(QStringLiteral("skin"), QStringLiteral("TipoNew"), file),
             QStringLiteral("7"));
    // A file that does not exist also gives the default.
    QCOMPARE(LeConfig(QStringLiteral("x"), QStringLiteral("y"),
                      dir.filePath(QStringLiteral("none")), QStringLiteral("d")),
             QStringLiteral("d"));
}

void TestConfig::writesKeepOtherBytes_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QByteArray>("after");

    // A byte above 127 that is not valid UTF-8 must be written back unchanged, in its own section
    // and beside the edited line.
    QTest::newRow("Latin-1 in another section")
        << QByteArray("[User]\r\nNome=Jos\xe9\r\n[skin]\r\nTipoNew=5\r\n") << "skin"
        << QByteArray("[User]\r\nNome=Jos\xe9\r\n[skin]\r\nTipoNew=3\r\n");
    QTest::newRow("Latin-1 beside the edited line, LF line ends")
        << QByteArray("[skin]\nNome=Jos\xe9\nTipoNew=5\n\xff\xfe junk\n") << "skin"
        << QByteArray("[skin]\nNome=Jos\xe9\nTipoNew=3\n\xff\xfe junk\n");
    // The missing line end is added before the new entry, and the new entry uses CRLF like the
    // line before it.
    QTest::newRow("new entry after a last line without its line end")
        << QByteArray("[skin]\r\nCor=\xe1\xe9") << "skin"
        << QByteArray("[skin]\r\nCor=\xe1\xe9\r\nTipoNew=3\r\n");
    // QByteArrayLiteral keeps the NUL that a plain char* constructor would stop at. The file has
    // no [skin], so a new section is appended after a blank line.
    QTest::newRow("mixed line ends and a NUL kept")
        << QByteArrayLiteral("a=\0b\r\nc=d\n[x]\ry=1\r\n") << "skin"
        << QByteArrayLiteral("a=\0b\r\nc=d\n[x]\ry=1\r\n\r\n[skin]\r\nTipoNew=3\r\n");

    // 64 KB of bytes of every value but '[' and CR, so no section hides in it
    // and its line ends are plain LF.
    QByteArray junk;
    // A fixed seed and the 32-bit linear congruential step produce the same junk on every run,
    // with quint32 wrapping modulo 2^32; only the top byte of x is used.
    quint32 x = 12345;
    while (junk.size() < 65536) {
        x = x * 1103515245u + 12345u;
        const char c = char(x >> 24);
        if (c != '[' && c != '\r') junk += c;
    }
    // The junk ends with a line end, so the appended section needs only a blank line before it.
    junk += "\nlast\n";
    // With no CR anywhere in the file, the appended lines use LF.
    QTest::newRow("64 KB of junk") << junk << "skin" << junk + "\n[skin]\nTipoNew=3\n";
}

// For each row, the test writes TipoNew, compares every byte, reads the value back, writes the
// same value again and checks that not a byte moved.
void TestConfig::writesKeepOtherBytes() {
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("config.da"));
    writeFile(file, before);
    QVERIFY(EscreveConfig(section, QStringLiteral("TipoNew"), QStringLiteral("3"), file));
    QCOMPARE(readFile(file), after);
    QCOMPARE(LeConfig(section, QStringLiteral("TipoNew"), file), QStringLiteral("3"));
    // Written again with the same value, nothing moves.
    QVERIFY(EscreveConfig(section, QStringLiteral("TipoNew"), QStringLiteral("3"), file));
    QCOMPARE(readFile(file), after);
    // Text that is not UTF-8 reads as Latin-1, not as replacement characters.
    for (const QString& s : {QStringLiteral("User"), QStringLiteral("skin")})
        if (before.startsWith('[' + s.toLatin1() + ']') && before.contains("Nome=Jos\xe9"))
            QCOMPARE(LeConfig(s, QStringLiteral("Nome"), file), QStringLiteral("José"));
}

void TestConfig::unreadableFileIsLeftAlone() {
    QTemporaryDir dir;
    // Both folders point at the temporary folder, so ArquivoConfig() names a file inside it.
    DefinePastas({dir.path(), dir.path()});
    const QByteArray stored("[User]\r\nNome=Ana\r\n[skin]\r\nTipoNew=7\r\n");
    writeFile(ArquivoConfig(), stored);

    QList<Mensagem> mensagens;
    // Messages are collected instead of shown, and each is answered as if OK was pressed.
    InterceptaMensagens([&](const Mensagem& m) {
        mensagens << m;
        return int(RespOk);
    });
    AvisaConfigIlegivel();
    {
        // ArquivoIlegivel makes the file unreadable for this block only; where the system cannot
        // do that, the test is skipped.
        ArquivoIlegivel ilegivel(ArquivoConfig());
        if (!ilegivel.ilegivel()) QSKIP("this system cannot make a file unreadable");
        QRandomGenerator rng(1);
        // With the file unreadable, no saved skin is found, so the start skin is drawn and must be
        // 1 or 5.
        const int skin = SkinInicial(rng);
        QVERIFY(skin == 1 || skin == 5);
        // Saving the skin, marking registration and writing a name are all tried against the
        // unreadable file. The write calls report failure, and the bytes on disk must stay as
        // stored.
        QVERIFY(!GravaSkin(skin));
        MarcaRegistro();
        QVERIFY(!EscreveConfig(QStringLiteral("User"), QStringLiteral("Nome"),
                               QStringLiteral("Bia"), ArquivoConfig()));
    }
    AoNaoLerConfig({});
    InterceptaMensagens({});

    // This comparison comes after the block, once the file can be read again.
    QCOMPARE(readFile(ArquivoConfig()), stored);
    // Told once, with the file's name, however often it was tried.
    QCOMPARE(mensagens.size(), 1);
    QVERIFY2(mensagens[0].texto.contains(QDir::toNativeSeparators(ArquivoConfig())),
             qPrintable(mensagens[0].texto));
    QVERIFY(mensagens[0].texto.contains(QStringLiteral("could not be read")));
    // Once readable again, it is read and written as usual.
    QCOMPARE(LeConfig(QStringLiteral("skin"), QStringLiteral("TipoNew"), ArquivoConfig()),
             QStringLiteral("7"));
    // GravaSkin rewrites TipoNew under skin in place and leaves the User section untouched.
    QVERIFY(GravaSkin(2));
    QCOMPARE(readFile(ArquivoConfig()),
             QByteArray("[User]\r\nNome=Ana\r\n[skin]\r\nTipoNew=2\r\n"));
}

// Each row puts a Support line in the Self section. The address is kept only when it is one plain
// address: a non-empty local part of letters, digits, '.', '+', '_' or '-', a single '@', and
// non-empty ASCII domain labels, with or without a dot.
void TestConfig::supportAddress_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("address");
    const QString padrao = QStringLiteral("support@kestrin.example");
    QTest::newRow("none") << QByteArray() << padrao;
    QTest::newRow("plain") << QByteArray("Support=help@lumora.example") << "help@lumora.example";
    QTest::newRow("plus and dots")
        << QByteArray("Support=a.b+c_d-e@mail.x-y.org") << "a.b+c_d-e@mail.x-y.org";
    QTest::newRow("host without dot") << QByteArray("Support=root@localhost") << "root@localhost";
    // Anything that would add a query, a second header, a second recipient, an escape, a fragment
    // or a path makes the whole value fall back to the default; nothing is trimmed off.
    QTest::newRow("query with attachment")
        << QByteArray("Support=victim@x?attach=/root/.ssh/id_rsa&body=hi") << padrao;
    QTest::newRow("second header") << QByteArray("Support=a@b.c&cc=d@e.f") << padrao;
    QTest::newRow("two at signs") << QByteArray("Support=a@b@c.d") << padrao;
    QTest::newRow("no at sign") << QByteArray("Support=nobody") << padrao;
    QTest::newRow("two recipients") << QByteArray("Support=a@b.c,d@e.f") << padrao;
    QTest::newRow("space inside") << QByteArray("Support=a b@c.d") << padrao;
    QTest::newRow("tab inside") << QByteArray("Support=a@b\tc.d") << padrao;
    QTest::newRow("percent escape") << QByteArray("Support=a@b.c%3Fattach=x") << padrao;
    QTest::newRow("fragment") << QByteArray("Support=a@b.c#x") << padrao;
    QTest::newRow("path") << QByteArray("Support=a@b.c/../x") << padrao;
    QTest::newRow("empty local part") << QByteArray("Support=@b.c") << padrao;
    QTest::newRow("empty domain label") << QByteArray("Support=a@b..c") << padrao;
    QTest::newRow("non-ASCII") << QByteArray("Support=jos\xc3\xa9@b.c") << padrao;
}

// EmailSimples must accept every result, the default included, so whatever EnderecoSuporte returns
// passes the same check.
void TestConfig::supportAddress() {
    QFETCH(QByteArray, line);
    QFETCH(QString, address);
    QTemporaryDir dir;
    DefinePastas({dir.path(), dir.path()});
    writeFile(ArquivoConfig(), "[Self]\r\nRegister=S\r\n" + line + "\r\n");
    QCOMPARE(EnderecoSuporte(), address);
    QCOMPARE(EmailSimples(address), true);
}

// Fields are numbered from 1; a number past the last field, or 0, gives an empty string.
void TestConfig::pegaCampo_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("field");
    QTest::newRow("middle") << "a:b:c"
                            << ":" << 2 << "b";
    // A leading delimiter does not create an empty first field here, while an empty field between
    // two delimiters still counts.
    QTest::newRow("leading and trailing delimiters") << ":a:b:"
                                                     << ":" << 1 << "a";
    QTest::newRow("past the last") << "a:b"
                                   << ":" << 3 << "";
    QTest::newRow("last") << "a:b"
                          << ":" << 2 << "b";
    // The delimiter may be several characters long, and the field after it keeps its own '.', ':'
    // and '/'.
    QTest::newRow("long delimiter") << "1.2!*!http://x/y.exe"
                                    << "!*!" << 2 << "http://x/y.exe";
    QTest::newRow("empty field") << "a::c"
                                 << ":" << 2 << "";
    QTest::newRow("no delimiter in text") << "abc"
                                          << ":" << 1 << "abc";
    QTest::newRow("empty text") << ""
                                << ":" << 1 << "";
    QTest::newRow("zero") << "a:b"
                          << ":" << 0 << "";
}

void TestConfig::pegaCampo() {
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    QFETCH(int, n);
    QFETCH(QString, field);
    QCOMPARE(PegaCampo(text, delimiter, n), field);
}

// Contem is case-sensitive: begin is found in beginning, but Begin is not.
void TestConfig::contem() {
    QVERIFY(Contem(QStringLiteral("In the beginning"), QStringLiteral("begin")));
    QVERIFY(!Contem(QStringLiteral("In the beginning"), QStringLiteral("Begin")));
    // PastaSistema is only checked for being non-empty.
    QVERIFY(!PastaSistema().isEmpty());
}

// ResolvePastas takes a home folder and the executable's folder. An explicit home wins, loses its
// trailing '/' through cleanPath, and serves as both program and user folder.
void TestConfig::pastas() {
    QTemporaryDir dir;
    const QString home = dir.path() + u'/';
    Pastas p = ResolvePastas(home, QStringLiteral("/nonexistent"));
    QCOMPARE(p.programa, QDir::cleanPath(dir.path()));
    QVERIFY(!p.programa.endsWith(u'/'));
    QCOMPARE(p.usuario, p.programa);

    // The executable's folder counts when it holds the text.
    writeFile(dir.filePath(QStringLiteral("old.txt")), ">\r\n");
    // With no home, an executable folder that holds old.txt is itself the program folder.
    p = ResolvePastas({}, dir.path());
    QCOMPARE(p.programa, QDir::cleanPath(dir.path()));
    // An executable folder without the text points to share/lumora beside it, so dir/bin gives
    // dir/share/lumora.
    p = ResolvePastas({}, dir.filePath(QStringLiteral("bin")));
    QCOMPARE(p.programa, QDir::cleanPath(dir.filePath(QStringLiteral("share/lumora"))));
    // A program folder that cannot take files sends user files elsewhere.
    QVERIFY(p.usuario != p.programa);
    // So does an installed one, even when it could take them (run as root).
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("share/lumora")));
    p = ResolvePastas({}, dir.filePath(QStringLiteral("bin")));
    QCOMPARE(p.programa, QDir::cleanPath(dir.filePath(QStringLiteral("share/lumora"))));
    // Once share/lumora exists, user files go to the platform's writable app data folder.
    QCOMPARE(p.usuario,
             QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));

    // LUMORA_HOME is used when no home is passed, and it is unset at once so no later call sees
    // it.
    qputenv("LUMORA_HOME", dir.filePath(QStringLiteral("env")).toUtf8());
    p = ResolvePastas({}, dir.path());
    qunsetenv("LUMORA_HOME");
    QCOMPARE(p.programa, QDir::cleanPath(dir.filePath(QStringLiteral("env"))));

    // The root folder keeps a single separator for its children.
    p = ResolvePastas(QStringLiteral("/"), {});
    QCOMPARE(QDir(p.programa).filePath(QStringLiteral("temp")), QStringLiteral("/temp"));
}

void TestConfig::firstRunSettings() {
    QTemporaryDir dir;
    DefinePastas({dir.path(), dir.path()});
    // CriaPastasTrabalho makes the temp and notas folders under the user folder.
    CriaPastasTrabalho();
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("temp"))).isDir());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("notas"))).isDir());

    // The first mark writes Register=S under Self and returns true; a second call finds the mark
    // and returns false.
    QVERIFY(MarcaRegistro());
    QVERIFY(!MarcaRegistro());
    QCOMPARE(LeConfig(QStringLiteral("Self"), QStringLiteral("Register"), ArquivoConfig()),
             QStringLiteral("S"));

    QRandomGenerator rng(1);
    const int drawn = SkinInicial(rng);
    QVERIFY(drawn == 1 || drawn == 5);
    QVERIFY(GravaSkin(8));
    // A saved skin is returned as it is. Saving 0 clears it, and the draw between 1 and 5 returns.
    QCOMPARE(SkinInicial(rng), 8);
    QVERIFY(GravaSkin(0));
    const int again = SkinInicial(rng);
    QVERIFY(again == 1 || again == 5);
}

void TestConfig::skinDraw() {
    // Skin 5 seven times in ten, skin 1 otherwise.
    QRandomGenerator rng(12345);
    // The seed makes the draw repeatable. With p = 0.7 over 10000 draws, the mean is 7000 and the
    // standard deviation about 46, so 6700 to 7300 leaves a margin of about six and a half
    // deviations.
    int fives = 0;
    int ones = 0;
    for (int i = 0; i < 10000; ++i)
        (SorteiaSkin(rng) == 5 ? fives : ones)++;
    QCOMPARE(fives + ones, 10000);
    QVERIFY2(fives > 6700 && fives < 7300, qPrintable(QString::number(fives)));
}

LUMORA_TEST(TestConfig);
#include "tst_config.moc"
