/*
 * Holds the fixed table of prophecies and the functions the window uses: lookup by title,
 * case-insensitive sorted insertion, the captions and texts for one title, and the plain text that
 * joins both captions and panes for output. Nothing here touches a widget; the passages themselves
 * come from ExtraiTrecho.
 */
#include "ProfeciasLogica.h"

#include "foundation/Trecho.h"

const std::array<Profecia, TotalProfecias>& TabelaProfecias() {
    // "e" joins two verse numbers and "a" spans them in the written-out forms,
    // which are shown as they stand.
    static const std::array<Profecia, TotalProfecias> tabela{{
        // John 4:24 is "God is a Spirit"; the Messiah's answer is verses 25-26.
        {QStringLiteral("Daniel 9:24 e 25"), QStringLiteral("John 4:25 e 26"),
         QStringLiteral("Dn.9:24-25"), QStringLiteral("Jn.4:25-26")},
        {QStringLiteral("Psalms 16:10"), QStringLiteral("Matthew 28:6"), QStringLiteral("Ps.16:10"),
         QStringLiteral("Mt.28:6")},
        {QStringLiteral("Isaiah 7:14"), QStringLiteral("Matthew 1:23"), QStringLiteral("Isa.7:14"),
         QStringLiteral("Mt.1:23")},
        {QStringLiteral("Micah 5:2"), QStringLiteral("Luke 2:4 a 7"), QStringLiteral("Mic.5:2"),
         QStringLiteral("Lk.2:4-7")},
        {QStringLiteral("Psalms 68:18"), QStringLiteral("Luke:24:50 a 53"),
         QStringLiteral("Ps.68:18"), QStringLiteral("Lk.24:50-53")},
        {QStringLiteral("Jeremiah 31:15"), QStringLiteral("Matthew 2:17 e 18"),
         QStringLiteral("Jer.31:15"), QStringLiteral("Mt.2:17-18")},
        {QStringLiteral("Hosea 11:1"), QStringLiteral("Matthew 2:15"), QStringLiteral("Hos.11:1"),
         QStringLiteral("Mt.2:15")},
        {QStringLiteral("Psalms 69:9"), QStringLiteral("John 2:17"), QStringLiteral("Ps.69:9"),
         QStringLiteral("Jn.2:17")},
        {QStringLiteral("Isaiah 62:11"), QStringLiteral("Matthew 21:1 a 10"),
         QStringLiteral("Isa.62:11"), QStringLiteral("Mt.21:1-10")},
        {QStringLiteral("Zechariah 9:9"), QStringLiteral("Matthew 21:1 a 10"),
         QStringLiteral("Zec.9:9"), QStringLiteral("Mt.21:1-10")},
        {QStringLiteral("Psalms 41:9"), QStringLiteral("Mark 14:10 a 21"),
         QStringLiteral("Ps.41:9"), QStringLiteral("Mk.14:10-21")},
        {QStringLiteral("Zechariah 11:12 e 13"), QStringLiteral("Matthew 26:15"),
         QStringLiteral("Zec.11:12-13"), QStringLiteral("Mt.26:15")},
        {QStringLiteral("Psalms 38:13"), QStringLiteral("Matthew 26:63"),
         QStringLiteral("Ps.38:13"), QStringLiteral("Mt.26:63")},
        {QStringLiteral("Isaiah 53:7"), QStringLiteral("Matthew 27:12 a 14"),
         QStringLiteral("Isa.53:7"), QStringLiteral("Mt.27:12-14")},
        {QStringLiteral("Isaiah 53:9 a 12"), QStringLiteral("Matthew 27:38"),
         QStringLiteral("Isa.53:9-12"), QStringLiteral("Mt.27:38")},
        {QStringLiteral("Psalms 22:16"), QStringLiteral("John 20:27"), QStringLiteral("Ps.22:16"),
         QStringLiteral("Jn.20:27")},
        {QStringLiteral("Zechariah 12:10"), QStringLiteral("John 20:27"),
         QStringLiteral("Zec.12:10"), QStringLiteral("Jn.20:27")},
        {QStringLiteral("Psalms 69:21"), QStringLiteral("Matthew 27:34 a 48"),
         QStringLiteral("Ps.69:21"), QStringLiteral("Mt.27:34-48")},
        {QStringLiteral("Psalms 22:18"), QStringLiteral("John 19:24"), QStringLiteral("Ps.22:18"),
         QStringLiteral("Jn.19:24")},
        {QStringLiteral("Psalms 34:20"), QStringLiteral("John 19:36"), QStringLiteral("Ps.34:20"),
         QStringLiteral("Jn.19:36")},
        {QStringLiteral("Psalms 16:9"), QStringLiteral("Matthew 27:57 a 60"),
         QStringLiteral("Ps.16:9"), QStringLiteral("Mt.27:57-60")},
        {QStringLiteral("Isaiah 53:9"), QStringLiteral("Matthew 27:57 a 60"),
         QStringLiteral("Isa.53:9"), QStringLiteral("Mt.27:57-60")},
    }};
    return tabela;
}

const Profecia* ProcuraProfecia(const QString& titulo) {
    // Exact, case-sensitive match; the first entry with that title wins, and null means none has
    // it.
    for (const Profecia& p : TabelaProfecias())
        if (p.titulo == titulo) return &p;
    return nullptr;
}

int PosicaoOrdenada(const QStringList& entradas, const QString& entrada) {
    int pos = 0;
    // Stops at the first entry that sorts after the new one, so it goes after every equal entry.
    // Example: with "Isaiah 7:14" and "Psalms 16:10", "Micah 5:2" passes Isaiah, stops at Psalms
    // and gets 1; an empty list gives 0.
    while (pos < entradas.size() && entradas[pos].compare(entrada, Qt::CaseInsensitive) <= 0)
        ++pos;
    return pos;
}

QStringList ListaProfecias() {
    QStringList lista;
    // Gives the same order the Profecias window builds into List1.
    for (const Profecia& p : TabelaProfecias())
        lista.insert(PosicaoOrdenada(lista, p.titulo), p.titulo);
    return lista;
}

ExibicaoProfecia ComporProfecia(const QString& selecionado) {
    ExibicaoProfecia e;
    QString legenda;
    if (const Profecia* p = ProcuraProfecia(selecionado)) {
        legenda = p->legenda;
        QString ref = p->profecia;
        // The profecia reference feeds the upper pane's text and cumprimento the lower one's.
        e.texto1 = ExtraiTrecho(ref);
        ref = p->cumprimento;
        e.texto2 = ExtraiTrecho(ref);
    }
    // The captions are built even for an unknown title: the first keeps selecionado as given and
    // the second ends right after its colon, while both texts stay empty.
    e.legenda1 = QStringLiteral("The prophecy: ") + selecionado;
    e.legenda2 = QStringLiteral("Is fulfilled the prophecy: ") + legenda;
    return e;
}

QString TextoProfecia(const QString& legenda1, const QString& texto1, const QString& legenda2,
                      const QString& texto2) {
    // Takes its argument by value, so the caller's strings are left as they are.
    const auto soLf = [](QString t) {
        // Both CR LF and a lone CR become a single LF before the trailing ones are cut.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(u'\r', u'\n');
        // A single verse keeps its line end; one empty line is all that
        // stands between the prophecy and the lower caption.
        while (t.endsWith(u'\n'))
            t.chop(1);
        return t;
    };
    // Caption, line end, text, one empty line, caption, line end, text. Example: "A", "v1\r\n",
    // "B", "v2" gives "A\nv1\n\nB\nv2".
    return soLf(legenda1) + u'\n' + soLf(texto1) + QStringLiteral("\n\n") + soLf(legenda2) + u'\n' +
           soLf(texto2);
}
