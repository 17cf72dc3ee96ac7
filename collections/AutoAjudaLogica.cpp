/*
 * Keeps a fixed table of life situations, each with a group number, a title and chapter
 * references, built once on first use. GruposAjuda names the groups by index, and a topic's grupo
 * is that index. Lookups scan the table in order, by group or by exact title. TextoAutoAjuda joins
 * a group, a topic and the passage ExtraiTrecho returns for a reference into the text the pane
 * shows.
 */
#include "AutoAjudaLogica.h"

#include "foundation/Trecho.h"

namespace {

// Converts the Latin-1 literals to strings, keeping their order.
QStringList refs(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* r : list)
        out << QString::fromLatin1(r);
    return out;
}

QList<TopicoAjuda> criaTopicos() {
    // One table row; the initializer_list only points at string literals, which live for the whole
    // program, so holding it in a const array is sound.
    struct Linha {
        int grupo;
        const char* titulo;
        std::initializer_list<const char*> referencias;
    };
    // Book abbreviations match regardless of case, so "jn.14" and "PhP.3" work
    // as written.
    const Linha linhas[] = {
        {0, "Desiring inward peace", {"jn.14", "Rom.8"}},
        {0, "Everything is going well", {"Ps.33:12-22", "Ps.100", "1Ti.6", "Jas.2:1-17"}},
        {0, "Satisfied with yourself", {"Pr.11", "Lk.6"}},
        {0, "Seeking the best investment", {"Mt.7"}},
        {0, "Starting a new job", {"Ps.1", "Pr.16", "PhP.3:7-21"}},
        {0,
         "You have been placed in a position of responsibility",
         {"Jos.1:1-9", "Pr.2", "2Co.8:1-15"}},
        {0, "Making a new home", {"Ps.127", "Pr.17", "Eph.5", "1Pe.3:1-17"}},
        {0, "You are out for a good time", {"Mt.14:1-20", "2Co.3", "Gal.5"}},
        {0, "Wanting to live successfully with others", {"Rom.12"}},
        {0, "Anxious about dear ones", {"Ps.121", "Lk.17"}},
        {0, "Busines is poor", {"Ps.37", "Ps.92", "Eccl.5"}},
        {0, "Discouraged", {"Ps.23", "Ps.42", "Ps.43"}},
        {0, "Everything seems to be going from bad to worse", {"Heb.13", "2Ti.3"}},
        {0, "Friends seem to go back on you", {"Mt.5", "1Co.13"}},
        {0, "Sorrow overtakes you", {"Ps.46", "Mt.28"}},
        {0, "Tempted to do wrong", {"Ps.5", "Ps.19", "Ps.139", "Mt.4", "Jas.1"}},
        {0, "You seem too busy", {"Eccl.3:1-15"}},
        {0, "You can't go to sleep", {"Ps.4", "Ps.56", "Ps.130"}},
        {0, "You have quarreled", {"Mt.18", "Eph.4", "Jas.4"}},
        {0, "You are weary", {"Ps.95:1-7", "Mt.11"}},
        {0, "Worries oppress you", {"Ps.46", "Mt.6"}},

        {1, "Are challenged by opposing forces", {"Eph.6", "Php.4"}},
        {1, "Are facing a cricis", {"Job.28:12-28", "Pr.8", "Isa.55"}},
        {1, "Are jealous", {"Ps.49", "Ps.90", "Jas.3"}},
        {1, "Are impatient", {"Ps.40", "Ps.90", "Heb.12"}},
        {1, "Are bereaved", {"1Co.15", "Rev.21", "Rev.22"}},
        {1, "Are bored", {"2Ki.5", "Job.38", "Ps.103", "Ps.104", "Eph.4"}},
        {1, "Bear a grudge", {"Lk.6", "2Co.4"}},
        {1, "Have experienced severe losses", {"Col.1", "1Pe.1"}},
        {1, "Have been disobedient", {"Isa.6", "Mk.12", "Lk.5"}},
        {1, "Need forgiveness", {"Mt.23", "Lk.15", "Phm.1"}},
        {1, "Are sick or in pain", {"Ps.6", "Ps.39", "Ps.41", "Ps.67", "Isa.26"}},

        {2, "Feel your faith is weak", {"Ps.126", "Ps.146", "Heb.11"}},
        {2, "Think God seems far away", {"Ps.15", "Ps.125", "Ps.138", "Lk.10"}},
        {2, "Are leaving home", {"Ps.119", "Pr.3", "Pr.4"}},
        {2, "Are planning a budget", {"Mk.4", "Lk.19"}},
        {2, "Are becoming lax and indifferent", {"Mt.25", "Rev.3"}},
        {2, "Are lonely or fearful", {"Ps.27", "Ps.91", "Lk.8", "1Pe.4"}},
        {2, "Fear death", {"Jn.11", "Jn.17", "Jn.20", "2Co.5", "Heb.2:14-15", "Rev.14"}},
        {2, "Have sinned", {"Ps.51", "Isa.53", "Jn.3", "1Jn.3"}},
        {2, "Want to know the way of prayer", {"1Ki.8:12-61", "Lk.11", "Lk.18"}},
        {2, "Want a worshipful mood", {"Ps.24", "Ps.84", "ps.116", "Isa.1:10-31", "Jn.4:1-45"}},
        {2,
         "Are concerned with God in national life",
         {"Dt.8", "Ps.85", "Ps.118", "Ps.124", "Isa.41:8-20", "Mic.4", "Mic.6:6-16"}},

        {3, "Peace and strength", {"1Pe.5:7", "Php.4:7-9"}},
        {3, "Comfort and courge", {"Heb.4:15-16", "1Co.10:13"}},
        {3, "Answers to prayer", {"Mk.11:22-24"}},
        {3, "Guided in the way", {"Lk.11:9-10"}},
        {3, "Assurance of protection", {"Rom.8:31-39"}},
        {3, "Rewards of a righteous life", {"1Ti.4:7-8", "Gal.6:7-9"}},
    };
    // Rows are copied in table order, so list order inside each group is the order written above.
    QList<TopicoAjuda> out;
    for (const Linha& l : linhas)
        out.append({l.grupo, QString::fromLatin1(l.titulo), refs(l.referencias)});
    return out;
}

} // namespace

// Built on the first call; an entry's position is the grupo number its topics carry.
const QStringList& GruposAjuda() {
    static const QStringList grupos = {
        QStringLiteral("WHERE TO LOOK WHEN..."),
        QStringLiteral("WHERE TO LOOK IF YOU..."),
        QStringLiteral("WHERE TO LOOK WHEN YOU..."),
        QStringLiteral("WHERE YOU MAY RECEIVE FROM GOD..."),
    };
    return grupos;
}

const QList<TopicoAjuda>& TopicosAjuda() {
    // A function-local static, so the table is built once, on first use, and C++ makes that first
    // build happen only once even across threads.
    static const QList<TopicoAjuda> topicos = criaTopicos();
    return topicos;
}

// A linear scan over all topics; a group with no topics, any number outside 0..3 included, gives
// an empty list.
QStringList TopicosDoGrupo(int grupo) {
    QStringList out;
    for (const TopicoAjuda& t : TopicosAjuda())
        if (t.grupo == grupo) out << t.titulo;
    return out;
}

// Comparison is exact and case-sensitive; when two topics share a title, the first in table order
// wins.
QStringList ReferenciasDoTopico(const QString& titulo) {
    for (const TopicoAjuda& t : TopicosAjuda())
        if (t.titulo == titulo) return t.referencias;
    return {};
}

// The reference goes to ExtraiTrecho as a local copy, so any change the call makes to it stays off
// the caller's string. For group "G", topic "T" the text starts "G\r\n\r\nT\r\n\r\n", then the
// passage.
QString TextoAutoAjuda(const QString& grupo, const QString& topico, const QString& referencia) {
    QString ref = referencia;
    return grupo + QStringLiteral("\r\n\r\n") + topico + QStringLiteral("\r\n\r\n") +
           ExtraiTrecho(ref);
}
