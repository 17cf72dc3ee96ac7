/*
 * Holds the five collections of parables and miracles as one static table of rows, each with a
 * collection number, a title and up to three short references. It turns a chosen title into the
 * text the topics window shows. TabelaTemas converts the rows once into Tema values, and
 * TitulosColecao and ReferenciasTema look them up by collection or by exact title. PuxaTrecho
 * fetches each reference through ExtraiTrecho from a FrmBib and joins the passages with a dashed
 * separator. ComporTema wraps the title and passages in a RichDoc with the caller's format and
 * indent, and highlights the title.
 */
#include "TemasLogica.h"

#include "foundation/FindText.h"
#include "foundation/FrmBib.h"
#include "foundation/Trecho.h"

#include <array>

namespace {

// One row of the table. Aggregate initialisation leaves any reference slot a row does not name as
// a null pointer, and TabelaTemas skips those.
struct Linha {
    int colecao;
    const char* titulo;
    std::array<const char*, 3> referencias;
};

// Rows are grouped by collection and kept in the order their titles appear in the list. The first
// number of each row must be 0..4 to match NomeColecao. Titles compare exactly, case included, so
// "Water flowing from the Rock" and "Water flowing from the rock" stay two separate topics.
constexpr Linha Linhas[] = {
    // Parables of Jesus
    {0, "Lamp Under a Basket", {"Mt.5:14-16", "Mk.4:21-22"}},
    {0, "A Wise Man Builds on Rock and a Fool on Sand", {"Mt.7:24-27", "Lk.6:47-49"}},
    {0, "New Cloth on and Old Garment", {"Mt.9:16", "Mk.2:21", "Lk.5:36"}},
    {0, "New Wine in Old Wineskins", {"Mt.9:17", "Mk.2:22", "Lk.5:37-38"}},
    {0, "The Sower", {"Mt.13:3-23", "Mk.4:2-20", "Lk.8:4-15"}},
    {0, "The Tares (Weeds)", {"Mt.13:24-30"}},
    {0, "The Mustard Seed", {"Mt.13:31-32", "Mk.4:30-32", "Lk.13:18-19"}},
    {0, "The Leaven", {"Mt.13:33", "Lk.13:20-21"}},
    {0, "The Hidden Treasure", {"Mt.13:44"}},
    {0, "The Pearl of Great Price", {"Mt.13:45-46"}},
    {0, "The Dragnet", {"Mt.13:47-50"}},
    {0, "The Householder", {"Mt.13:52"}},
    {0, "The Lost Sheep", {"Mt.18:12-14", "Lk.15:3-7"}},
    {0, "The Unforgiving Servant", {"Mt.18:23-35"}},
    {0, "The Workers in the Vineyard", {"Mt.20:1-16"}},
    {0, "The Two Sons", {"Mt.21:28-32"}},
    {0, "The Wicked Tenants", {"Mt.21:33-45", "Mk.12:1-12", "Lk.20:9-19"}},
    {0, "The Wedding Feast", {"Mt.22:2-14", "Lk.14:16-24"}},
    {0, "The Fig Tree", {"Mt.24:32-44", "Mk.13:28-32"}},
    {0, "The Ten Virgins", {"Mt.25:1-13"}},
    {0, "The Talents", {"Mt.25:14-30"}},
    {0, "The Growing Seed", {"Mk.4:26-29"}},
    {0, "The Watchful Porter", {"Mk.13:33-37"}},
    {0, "The Creditor and Two Debtors", {"Lk.7:41-43"}},
    {0, "The Good Samaritan", {"Lk.10:30-37"}},
    {0, "A Friend in Need", {"Lk.11:5-13"}},
    {0, "The Rich Fool", {"Lk.12:16-21"}},
    {0, "The Faithful and Wise Servant", {"Lk.12:35-40"}},
    {0, "Faithful and Wicked Steward", {"Mt.24:45-51", "Lk.12:42-48"}},
    {0, "The Barren Fig Tree", {"Lk.13:6-9"}},
    {0, "The Lowest Seat", {"Lk.14:7-11"}},
    {0, "Building a Tower and Making War", {"Lk.14:25-35"}},
    {0, "The Lost Coin", {"Lk.15:8-10"}},
    {0, "The Lost Son", {"Lk.15:11-32"}},
    {0, "The Shrewd Manager", {"Lk.16:1-13"}},
    {0, "The Rich Man and Lazarus", {"Lk.16:19-31"}},
    {0, "Unprofitable Servants", {"Lk.17:7-10"}},
    {0, "The Persistent Widow", {"Lk.18:1-8"}},
    {0, "The Pharisee and the Tax Collector", {"Lk.18:9-14"}},
    {0, "The Minas (Pounds)", {"Lk.19:11-27"}},

    // Parables of the old Testamento
    {1, "Of Balaam: Concerning the Moabites and Israelites", {"Nu.23:24"}},
    {1, "Jotham:Trees making a king", {"Jdg.9:7-15"}},
    {1, "Samson: Strong bringing forth sweetness", {"Jdg.14:14"}},
    {1, "Nathan: Poor man's ewe lamb", {"2Sa.12:1-4"}},
    {1, "Woman of Tekoah: Two brothers striving", {"2Sa.14"}},
    {1, "The Smitten Prophet: The escaped prisoner", {"1Ki.20:35-40"}},
    {1, "Jehoash, King of Israel: The thistle and cedar", {"2Ki.14:9"}},
    {1, "Isaiah: Vineyard yielding wild grapes", {"Isa.5:1-6"}},
    // The lioness and her whelps; chapter 14 is the elders' idols.
    {1, "Ezekiel: Lion's whelps", {"Eze.19:2-9"}},
    {1, "The boiling pot", {"Eze.24:3-5"}},
    {1, "The great eagles and the wine", {"Eze.17:3-10"}},

    // Miracles of Jesus Christ
    {2, "Turning the Water into Wine", {"Jn.2:1-11"}},
    {2, "Healing of the Nobleman's Son", {"Jn.4:46-54"}},
    // The unclean spirit in the synagogue; chapter 3 is the Beelzebub dispute.
    {2, "Deliverance of the Demoniac", {"Mk.1:21-28", "Lk.4:33-37"}},
    {2, "Healing of Peter's Mother-in-law", {"Mt.8:14-15", "Mk.1:29-31", "Lk.4:38-39"}},
    {2, "The First Draught of Fishes", {"Lk.5:1-11"}},
    // Verse 17 on is the paralytic of the next topic.
    {2, "Cleansing the Leper", {"Mt.8:1-4", "Mk.1:40-45", "Lk.5:12-16"}},
    {2, "Healing the Paralytic", {"Mt.9:1-8", "Mk.2:1-12", "Lk.5:18-26"}},
    {2, "Healing of the Man at Bethesda", {"Jn.5:1-15"}},
    {2, "Healing the Man with the Withered Hand", {"Mt.12:9-13", "Mk.3:1-6", "Lk.6:6-11"}},
    {2, "Healing of the Centurion's Servant", {"Mt.8:5-13", "Lk.7:2-10"}},
    {2, "Widow's son at Nain", {"Lk.7:11-17"}},
    {2, "The Blind and Mute Demoniac", {"Mt.12:22"}},
    {2, "The Tempest Stilled", {"Mt.8:23-27", "Mk.4:35-41", "Lk.8:22-25"}},
    {2, "Healing the Demoniac at Gadara", {"Mt.8:28-34", "Mk.5:1-20", "Lk.8:26-39"}},
    {2, "The Woman with the Issue of Blood", {"Mt.9:20-22", "Mk.5:24-34", "Lk.8:43-48"}},
    {2, "The Raising of Jairus' Daughter", {"Mt.9:18-26", "Mk.5:21-43", "Lk.8:40-56"}},
    {2, "Healing of the Two Blind Men", {"Mt.9:27-31"}},
    {2, "Casting out the mute spirit", {"Mt.9:32-34"}},
    {2, "Feeding of the 5000(+)", {"Mt.14:13-21", "Mk.6:34-44", "Lk.9:12-17"}},
    // The crossing begins at verse 45.
    {2, "Walking on the Water", {"Mt.14:22-33", "Mk.6:45-52", "Jn.6:16-21"}},
    {2, "Delivering the Syrophoenician's Daughter", {"Mt.15:21-28", "Mk.7:24-30"}},
    // The deaf man is in Mark; Matthew 7 ends at verse 29.
    {2, "Healing the deaf and dumb man", {"Mk.7:31-37"}},
    {2, "Feeding the 4000(+)", {"Mt.15:32-39", "Mk.8:1-10"}},
    {2, "Blind man at Bethsaida", {"Mk.8:22-26"}},
    {2, "The Lunatic Boy", {"Mk.9:14-29"}},
    {2, "The Coin in the Fish's Mouth", {"Mt.17:24-27"}},
    {2, "Healing of the Man Born Blind", {"Jn.9:1-41"}},
    {2, "The Woman with the 18-Year Infirmity", {"Lk.13:10-17"}},
    {2, "Healing the Man with Dropsy", {"Lk.14:1-6"}},
    {2, "The Raising of Lazarus", {"Jn.11:1-46"}},
    {2, "Cleansing of the Ten Lepers", {"Lk.17:11-19"}},
    // Matthew 20 ends at verse 34.
    {2, "Healing of Blind Bartimeaus", {"Mt.20:29-34", "Mk.10:46-52", "Lk.18:35-43"}},
    {2, "Cursing of the Fig Tree", {"Mk.11:12-26"}},
    {2, "Healing of Malchus' Ear", {"Lk.22:49-51"}},
    {2, "Second Draught of Fishes", {"Jn.21:1-12"}},

    // Miracles of the old Testamento
    {3, "Aaron's rod changed", {"Ex.7:10-12"}},
    {3, "Waters made blood", {"Ex.7:20-25"}},
    {3, "Frogs produced", {"Ex.8:5-14"}},
    {3, "Lice", {"Ex.8:16-18"}},
    {3, "Flies", {"Ex.8:20-24"}},
    // The murrain is in Exodus 9; chapter 10 is the locusts.
    {3, "Murrain", {"Ex.9:3-6"}},
    // The boils are in Exodus 9; chapter 10 is Pharaoh's bargaining.
    {3, "Boils", {"Ex.9:8-11"}},
    // The thunder and hail are in Exodus 9; chapter 10 is the darkness.
    {3, "Thunder, etc.", {"Ex.9:22-26"}},
    // The locusts are in Exodus 10; chapter 11 has ten verses.
    {3, "Locusts", {"Ex.10:12-19"}},
    // The darkness is in Exodus 10; chapter 11 has ten verses.
    {3, "Darkness", {"Ex.10:21-23"}},
    {3, "Death of the first-born", {"Ex.12:29-30"}},
    {3, "Red Sea", {"Ex.14:21-31"}},
    {3, "Marah's waters sweetened", {"Ex.15:23-25"}},
    {3, "Manna sent", {"Ex.16:14-35"}},
    {3, "Water from the rock Rephidim", {"Ex.17:5-7"}},
    {3, "Aaron's rod budded", {"Nu.17:8"}},
    {3, "Nadab and Abihu consumed", {"Lv.10:1-2"}},
    {3, "The burning of Taberah", {"Nu.11:1-3"}},
    {3, "Earthquake and Fire", {"Nu.16:31-35"}},
    {3, "Water flowing from the Rock", {"Nu.20:7-11"}},
    {3, "Serpent healing the Israelites", {"Nu.21:8-9"}},
    {3, "Balaam's ass speaking", {"Nu.22:21-35"}},
    {3, "River Jordan divided(Joshua)", {"Jos.3:14-17"}},
    {3, "Walls of Jericho fall down", {"Jos.6:6-20"}},
    {3, "Sun and moon stand still", {"Jos.10:12-14"}},
    {3, "Water flowing from the rock", {"Jdg.15:19"}},
    {3, "Philistines slain before the ark", {"1Sa.5:1-12"}},
    {3, "Men of Bethshemesh smitten", {"1Sa.6:19"}},
    {3, "Thunder destroys Philistines", {"1Sa.7:10-12"}},
    {3, "Thunder and rain in harvest", {"1Sa.12:18"}},
    {3, "Sound in the mulberry trees", {"2Sa.5:23-25"}},
    {3, "Uzzah struck dead", {"2Sa.6:7"}},
    {3, "Jeroboam's hand withered", {"1Ki.13:4-5"}},
    {3, "Widow of Zarephath's meal", {"1Ki.17:14-16"}},
    {3, "Widow's son raised", {"1Ki.17:17-24"}},
    {3, "Sacrifice consumed", {"1Ki.18:30-38"}},
    {3, "Rain obtained", {"1Ki.18:41-45"}},
    {3, "Ahaziah's captains consumed", {"2Ki.1:10-12"}},
    {3, "River Jordan divided(Elijah)", {"2Ki.2:7-8"}},
    {3, "River Jordan divided(Elisha)", {"2Ki.2:14"}},
    {3, "Waters of Jericho healed", {"2Ki.2:21-22"}},
    {3, "Water for Jehoshaphat's army", {"2Ki.3:16-20"}},
    {3, "The widow's oil multiplied", {"2Ki.4:2-7"}},
    {3, "Shunammite's son raised", {"2Ki.4:32-37"}},
    {3, "The deadly pottage cured", {"2Ki.4:38-41"}},
    {3, "Hundred men fed with twenty loaves", {"2Ki.4:42-44"}},
    {3, "Naaman cured of his leprosy", {"2Ki.5:10-14"}},
    {3, "Leprosy inflicted Gehazi", {"2Ki.5:20-27"}},
    {3, "Iron swims", {"2Ki.6:5-7"}},
    {3, "King of Syria's army smitten", {"2Ki.6:18-20"}},
    {3, "Elisha's bones revive the dead", {"2Ki.13:21"}},
    {3, "Sennacherib's army destroyed", {"2Ki.19:35"}},
    {3, "Sun goeth back", {"2Ki.20:9-11"}},
    {3, "Uzziah struck with leprosy", {"2Ch.26:16-21"}},
    {3, "Shadrach, Meshach, etc., delivered", {"Dn.3:19-27"}},
    {3, "Daniel in the den of lions", {"Dn.6:16-23"}},
    {3, "Jonah in the whale's belly", {"Jnh.2:1-10"}},

    // Miracles in the book of Acts
    {4, "Peter heals a lame man", {"Ac.3:1-11"}},
    {4, "Ananias and Sapphira struck dead", {"Ac.5:1-10"}},
    {4, "Apostles perform many wonders", {"Ac.5:12-16"}},
    {4, "Peter and John communicate the Holy Spirit", {"Ac.8:14-17"}},
    {4, "Peter heals Eneas of a palsy", {"Ac.9:33-34"}},
    {4, "Peter raises Tabitha, or Dorcas, to life", {"Ac.9:36-41"}},
    {4, "Peter delivered out of prison by an angel", {"Ac.12:7-17"}},
    {4, "God smites Herod, so that he dies", {"Ac.12:21-23"}},
    {4, "Elymas, the sorcerer, smitten with blindness", {"Ac.13:6-11"}},
    {4, "Paul converted", {"Ac.9:1-9"}},
    {4, "Paul heals a cripple", {"Ac.14:8-10"}},
    {4, "Paul casts out a spirit of divination", {"Ac.16:16-18"}},
    {4, "Paul and Silas's prison doors opened", {"Ac.16:25-26"}},
    {4, "Paul communicates the Holy Spirit", {"Ac.19:1-6"}},
    {4, "Paul heals multitudes", {"Ac.19:11-12"}},
    {4, "Paul restores Eutychus to life", {"Ac.20:9-12"}},
    {4, "Paul shakes off a viper", {"Ac.28:3-6"}},
    {4, "Paul heals the father of Publius and others", {"Ac.28:7-9"}},
};

// Placed between two passages: a blank line, a rule of 40 hyphens and a line end, all written with
// CR LF like the panes' own line ends.
const QString Separador = QStringLiteral("\r\n\r\n") + QString(40, u'-') + QStringLiteral("\r\n");

} // namespace

QString NomeColecao(int colecao) {
    static const char* const nomes[NumeroColecoes] = {
        "Parables of Jesus",
        "Parables of the old Testamento",
        "Miracles of Jesus Christ",
        "Miracles of the old Testamento",
        "Miracles in the book of Acts",
    };
    // Indexes 0..4 name the collections in the order of the table's first column; any other value
    // gives an empty string.
    if (colecao < 0 || colecao >= NumeroColecoes) return QString();
    return QString::fromLatin1(nomes[colecao]);
}

const QList<Tema>& TabelaTemas() {
    // Built from Linhas on the first call and kept for the program's life. The language makes this
    // first initialisation happen once, even with concurrent callers.
    static const QList<Tema> tabela = [] {
        QList<Tema> temas;
        for (const Linha& linha : Linhas) {
            // Titles are read as UTF-8 and references as Latin-1.
            Tema tema{linha.colecao, QString::fromUtf8(linha.titulo), {}};
            // Null slots are dropped, so a row such as "The Leaven" ends up with two references,
            // not three.
            for (const char* ref : linha.referencias)
                if (ref) tema.referencias << QString::fromLatin1(ref);
            temas << tema;
        }
        return temas;
    }();
    return tabela;
}

QStringList TitulosColecao(int colecao) {
    QStringList titulos;
    // Titles come in table order. A collection number outside 0..4 matches no row and gives an
    // empty list.
    for (const Tema& tema : TabelaTemas())
        if (tema.colecao == colecao) titulos << tema.titulo;
    return titulos;
}

QStringList ReferenciasTema(const QString& titulo) {
    // The first row whose title equals titulo exactly wins; an unknown title gives no references.
    for (const Tema& tema : TabelaTemas())
        if (tema.titulo == titulo) return tema.referencias;
    return {};
}

QString PuxaTrecho(const QString& titulo) {
    // Reads from the program's FrmBib instance; the two-argument form lets another store be passed
    // in.
    return PuxaTrecho(titulo, FrmBib::instance());
}

QString PuxaTrecho(const QString& titulo, const FrmBib& bib) {
    QStringList passagens;
    // There is one passage per reference, in the table's order. For "The Leaven" the result is the
    // Mt.13:33 passage, the separator, then the Lk.13:20-21 passage. A single reference gives no
    // separator, and an unknown title gives an empty string.
    for (QString ref : ReferenciasTema(titulo))
        passagens << ExtraiTrecho(ref, bib);
    return passagens.join(Separador);
}

RichDoc ComporTema(const QString& titulo, const QString& passagens, const RichCharFormat& base,
                   int recuo) {
    // The title sits alone on the first line, a blank line follows, then the joined passages.
    const QString texto = titulo + QStringLiteral("\r\n\r\n") + passagens;
    RichDoc doc = RichDoc::fromPlainText(texto);
    // Every paragraph gets the same indent on both sides and every run gets the caller's base
    // format, so the whole pane starts plain before the title is marked.
    for (RichParagraph& p : doc.paragraphs) {
        p.leftIndent = recuo;
        p.rightIndent = recuo;
        for (RichRun& run : p.runs)
            run.format = base;
    }
    // The title holds no line end, so its match lies in the first paragraph.
    const qsizetype pos = titulo.isEmpty() ? -1 : findText(texto, titulo, 0);
    // A document with no paragraph, or a first paragraph with no runs, is left plain.
    if (pos >= 0 && !doc.paragraphs.isEmpty() && !doc.paragraphs.first().runs.isEmpty()) {
        RichParagraph& primeiro = doc.paragraphs.first();
        const QString linha = primeiro.text();
        RichCharFormat destaque = base;
        destaque.bold = true;
        destaque.color = 0x000080;
        // The first paragraph is rebuilt as three runs: the text before the match, the title in
        // bold with colour 0x000080, and the rest. For "Lice" found at 0, the runs are "", "Lice"
        // highlighted, and whatever follows it on that line.
        primeiro.runs = {{linha.left(pos), base},
                         {linha.mid(pos, titulo.size()), destaque},
                         {linha.mid(pos + titulo.size()), base}};
    }
    // This is called after the runs are rebuilt, since the split can leave an empty run at either
    // end.
    doc.normalize();
    return doc;
}
