/*
 * Checks clsRegistryAccess, which keeps registry-style keys and values in an INI-like text file
 * given to its constructor. Separa splits a path into a normalised root and subkey, and the read
 * and write calls use that split, so long, short and lower-case root names reach the same hive
 * while an unknown root makes writes and CreateKey return 0. The tests also cover case-insensitive
 * lookup, defaults, creation of missing parent keys, round trips of awkward names and values, junk
 * or 8-bit bytes already in the file, and a file the system will not let it read.
 */
#include "Ilegivel.h"
#include "TestMain.h"

#include "foundation/Config.h"
#include "settings/clsRegistryAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Each slot is a Qt test function; a _data slot supplies rows that QFETCH reads in the slot of the
// same name, and init runs before every function and before every data row.
class TestRegistry final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void separa_data();
    void separa();
    void longAndShortRoots();
    void defaults();
    void createsMissingKeys();
    void emptyStringStoredAsEmpty();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void corruptStore();
    void otherBytesKept();
    void unreadableStoreLeftAlone();

private:
    // One temporary directory lasts as long as the test object, so every function shares it and
    // only the file names below keep their stores apart.
    QTemporaryDir dir_;
    QString file_;
};

void TestRegistry::init() {
    // Naming the store after the running function gives each function its own file; rows of one
    // data-driven function share a name, so the remove below is what gives each row an empty
    // start.
    file_ = dir_.filePath(QStringLiteral("registry-%1.ini").arg(QTest::currentTestFunction()));
    QFile::remove(file_);
}

void TestRegistry::separa_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("sub");
    // These rows show Separa mapping long HKEY_ names to the four-letter forms, upper-casing the
    // root, and returning everything after the first backslash unchanged, a trailing backslash
    // included.
    QTest::newRow("short") << "HKLM\\Software\\X"
                           << "HKLM"
                           << "Software\\X";
    QTest::newRow("long") << "HKEY_LOCAL_MACHINE\\Software\\X"
                          << "HKLM"
                          << "Software\\X";
    QTest::newRow("current user") << "HKEY_CURRENT_USER\\A"
                                  << "HKCU"
                                  << "A";
    QTest::newRow("lower case root") << "hkcu\\A"
                                     << "HKCU"
                                     << "A";
    QTest::newRow("trailing backslash kept") << "HKLM\\Software\\Kestrin\\"
                                             << "HKLM"
                                             << "Software\\Kestrin\\";
    // A path with no backslash is all root: HKEY_USERS becomes HKUS with an empty subkey.
    QTest::newRow("root only") << "HKEY_USERS"
                               << "HKUS"
                               << "";
    // An unknown root gives an empty raiz, yet the subkey is still split off.
    QTest::newRow("unknown root") << "HKXX\\A"
                                  << ""
                                  << "A";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestRegistry::separa() {
    QFETCH(QString, path);
    QFETCH(QString, root);
    QFETCH(QString, sub);
    const clsRegistryAccess::Caminho c = clsRegistryAccess::Separa(path);
    QCOMPARE(c.raiz, root);
    QCOMPARE(c.subchave, sub);
}

void TestRegistry::longAndShortRoots() {
    // All calls here share one store, so the value written under the short root must be found
    // through the long root and through an all lower-case path and name.
    clsRegistryAccess reg(file_);
    QVERIFY(reg.WriteString(QStringLiteral("HKLM\\Software\\Kestrin\\Lumora"),
                            QStringLiteral("Promessas"), QStringLiteral("yes")));
    QCOMPARE(reg.ReadString(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Kestrin\\Lumora"),
                            QStringLiteral("Promessas")),
             QStringLiteral("yes"));
    // Keys and names are compared without regard to case.
    QCOMPARE(reg.ReadString(QStringLiteral("hklm\\software\\kestrin\\lumora"),
                            QStringLiteral("PROMESSAS")),
             QStringLiteral("yes"));
    // Another root is another hive.
    QCOMPARE(reg.ReadString(QStringLiteral("HKCU\\Software\\Kestrin\\Lumora"),
                            QStringLiteral("Promessas"), QStringLiteral("def")),
             QStringLiteral("def"));
    // A root of none of the known names reads the default and writes nothing.
    QCOMPARE(reg.WriteString(QStringLiteral("HKXX\\A"), QStringLiteral("v"), QStringLiteral("1")),
             0);
    QCOMPARE(reg.CreateKey(QStringLiteral("HKXX\\A")), 0);
    QVERIFY(!reg.KeyExists(QStringLiteral("HKXX\\A")));
}

void TestRegistry::defaults() {
    clsRegistryAccess reg(file_);
    QCOMPARE(
        reg.ReadString(QStringLiteral("HKCU\\No\\Such"), QStringLiteral("x"), QStringLiteral("d")),
        QStringLiteral("d"));
    // CreateKey makes a key with no values: it exists, yet ReadString still falls back to the
    // given default or, when none is passed, to a null QString.
    QVERIFY(reg.CreateKey(QStringLiteral("HKCU\\Yes")));
    QCOMPARE(reg.ReadString(QStringLiteral("HKCU\\Yes"), QStringLiteral("x"), QStringLiteral("d")),
             QStringLiteral("d"));
    QCOMPARE(reg.ReadString(QStringLiteral("HKCU\\Yes"), QStringLiteral("x")), QString());
}

void TestRegistry::createsMissingKeys() {
    clsRegistryAccess reg(file_);
    QVERIFY(!reg.KeyExists(QStringLiteral("HKCU\\A")));
    // Writing three levels down must also create HKCU\A and HKCU\A\B as keys of their own, checked
    // next through both root spellings; the value name @ round-trips like any other name.
    QVERIFY(reg.WriteString(QStringLiteral("HKCU\\A\\B\\C"), QStringLiteral("@"),
                            QStringLiteral("default value")));
    QVERIFY(reg.KeyExists(QStringLiteral("HKCU\\A")));
    QVERIFY(reg.KeyExists(QStringLiteral("HKEY_CURRENT_USER\\A\\B")));
    QVERIFY(reg.KeyExists(QStringLiteral("HKCU\\A\\B\\C")));
    QCOMPARE(reg.ReadString(QStringLiteral("HKCU\\A\\B\\C"), QStringLiteral("@")),
             QStringLiteral("default value"));
    // A second instance over the same file sees the same values.
    clsRegistryAccess other(file_);
    QCOMPARE(other.ReadString(QStringLiteral("HKCU\\A\\B\\C"), QStringLiteral("@")),
             QStringLiteral("default value"));
    QVERIFY(other.CreateKeyIfDoesntExists);
}

void TestRegistry::emptyStringStoredAsEmpty() {
    clsRegistryAccess reg(file_);
    // A value first set to x and then to a null QString reads back empty rather than as the
    // default d, so an empty write stores a value and does not delete the name.
    QVERIFY(reg.WriteString(QStringLiteral("HKLM\\S"), QStringLiteral("v"), QStringLiteral("x")));
    QVERIFY(reg.WriteString(QStringLiteral("HKLM\\S"), QStringLiteral("v"), QString()));
    QCOMPARE(reg.ReadString(QStringLiteral("HKLM\\S"), QStringLiteral("v"), QStringLiteral("d")),
             QString());
}

void TestRegistry::valuesRoundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // Each row carries something an INI-like text line could lose or misread: outer blanks, line
    // breaks, quotes, percent signs, = and brackets in names, non-ASCII text and a 5000-character
    // value.
    QTest::newRow("spaces") << "name"
                            << "  padded  ";
    QTest::newRow("line breaks") << "multi"
                                 << "one\r\ntwo\nthree";
    QTest::newRow("quotes") << "q"
                            << "\"quoted\"";
    QTest::newRow("percent") << "p"
                             << "100% %0041";
    QTest::newRow("name with =") << "a=b"
                                 << "v";
    QTest::newRow("name with brackets") << "[x]"
                                        << "v";
    QTest::newRow("non-ASCII") << "Promessas"
                               << "Não exibir — ✓";
    QTest::newRow("long") << "long" << QString(5000, u'z');
}

void TestRegistry::valuesRoundTrip() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    clsRegistryAccess reg(file_);
    // The key path itself holds [, ] and =, so those characters must survive in key paths as well
    // as in names and values.
    QVERIFY(reg.WriteString(QStringLiteral("HKCU\\Software\\K[1]=x"), name, value));
    QCOMPARE(reg.ReadString(QStringLiteral("HKCU\\Software\\K[1]=x"), name), value);
}

void TestRegistry::corruptStore() {
    QFile f(file_);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QByteArray junk;
    // The file is filled with 3000 arbitrary bytes from a fixed formula; reading must fall back to
    // the default, and the first write must still succeed and read back.
    for (int i = 0; i < 3000; ++i)
        junk += char((i * 59 + 3) % 256);
    f.write(junk);
    f.close();
    clsRegistryAccess reg(file_);
    QCOMPARE(reg.ReadString(QStringLiteral("HKLM\\A"), QStringLiteral("v"), QStringLiteral("d")),
             QStringLiteral("d"));
    QVERIFY(reg.WriteString(QStringLiteral("HKLM\\A"), QStringLiteral("v"), QStringLiteral("ok")));
    QCOMPARE(reg.ReadString(QStringLiteral("HKLM\\A"), QStringLiteral("v")), QStringLiteral("ok"));
}

namespace {

// Returns the file's raw bytes, or an empty array when it cannot be opened, so comparisons see
// exactly what the store left on disk.
QByteArray conteudo(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY here only returns from this helper on failure; the failure is recorded, but the calling
// test carries on. The file is closed when f goes out of scope.
void grava(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

void TestRegistry::otherBytesKept() {
    // Values another program stored in an 8-bit code page, and stray bytes.
    const QByteArray antes("[HKCU\\Software]\r\nDono=Jos\xe9\r\n\x80\xff\xfe\r\n"
                           "[HKLM\\Software\\Kestrin]\r\nPasta=C:\\Arquivos de programas\xe7\r\n");
    // The file already holds sections in CRLF form with bytes that are not valid UTF-8, including
    // stray lines with no = at all.
    grava(file_, antes);
    clsRegistryAccess reg(file_);
    // A new name in a key that is already the file's last section is appended at the end; a deeper
    // key then adds a section for its missing parent HKLM\Software followed by its own section,
    // all after the existing text.
    QVERIFY(reg.WriteString(QStringLiteral("HKLM\\Software\\Kestrin"), QStringLiteral("Promessas"),
                            QStringLiteral("yes")));
    QVERIFY(reg.WriteString(QStringLiteral("HKLM\\Software\\Kestrin\\Lumora"),
                            QStringLiteral("Promessas"), QStringLiteral("no")));
    // Every byte that was there, stray ones included, must come back unchanged, with only the new
    // CRLF lines added.
    QCOMPARE(conteudo(file_), antes + "Promessas=yes\r\n[HKLM\\Software]\r\n"
                                      "[HKLM\\Software\\Kestrin\\Lumora]\r\nPromessas=no\r\n");
    // Reading still decodes the 8-bit value of Dono into the expected text.
    QCOMPARE(reg.ReadString(QStringLiteral("HKCU\\Software"), QStringLiteral("Dono")),
             QStringLiteral("José"));
}

void TestRegistry::unreadableStoreLeftAlone() {
    const QByteArray antes("[HKLM\\Software\\Kestrin\\Lumora]\r\nPromessas=yes\r\n");
    grava(file_, antes);
    int avisos = 0;
    // The callback must fire exactly once across the read, both writes and CreateKey, and must be
    // given the store's absolute path.
    AoNaoLerConfig([&](const QString& file) {
        ++avisos;
        QCOMPARE(file, QFileInfo(file_).absoluteFilePath());
    });
    {
        // The block limits the life of ilegivel, so the file is compared below only after it ends;
        // where the system cannot make the file unreadable, the test is skipped.
        ArquivoIlegivel ilegivel(file_);
        if (!ilegivel.ilegivel()) QSKIP("this system cannot make a file unreadable");
        clsRegistryAccess reg(file_);
        // With the store unreadable, reads give the default and WriteString and CreateKey return
        // 0, so nothing overwrites contents that could not be read.
        QCOMPARE(reg.ReadString(QStringLiteral("HKLM\\Software\\Kestrin\\Lumora"),
                                QStringLiteral("Promessas"), QStringLiteral("d")),
                 QStringLiteral("d"));
        QCOMPARE(reg.WriteString(QStringLiteral("HKLM\\Software\\Kestrin\\Lumora"),
                                 QStringLiteral("Promessas"), QStringLiteral("no")),
                 0);
        QCOMPARE(reg.CreateKey(QStringLiteral("HKCU\\Other")), 0);
    }
    // An empty function clears the callback so that later tests are neither counted here nor
    // checked against this file.
    AoNaoLerConfig({});
    QCOMPARE(conteudo(file_), antes);
    QCOMPARE(avisos, 1);
}

LUMORA_TEST(TestRegistry);
#include "tst_registry.moc"
