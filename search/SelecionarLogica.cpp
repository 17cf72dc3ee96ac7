/*
 * Runs the verse search behind the finder window and shapes its result for display. Seleciona
 * hands a request and the two testament texts, each with a folded copy, to Selecao, which splits
 * and checks the typed terms, picks the mode (one text, any of several, all of several) and the
 * testaments worth reading, then drives Varredura. For each testament, linhasAceitas finds the
 * verse lines holding the terms through a cached line index (indiceDe) and a vector substring scan
 * (localiza); Varredura walks those lines in order, reports progress steps, checks the cancel flag
 * and writes entries under headings made by Entitula. The index cache is static and guarded by a
 * mutex, so scans on a worker thread can share it. formatar and semFormato turn result text into a
 * RichDoc; capituloDoTitulo, tituloNoPonto and tituloDaLinha read headings back into a book and
 * chapter.
 */
#include "SelecionarLogica.h"

#include "foundation/FindText.h"
#include "foundation/FrmBib.h"
#include "foundation/Livros.h"

#include <QElapsedTimer>
#include <QMutex>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The middle dot that opens and closes every heading Entitula builds; formatar, tituloNoPonto and
// tituloDaLinha all recognise headings by it.
constexpr QChar Ponto = u'\u00B7';

} // namespace

QString mensagemVariasInvalidas() {
    return QStringLiteral("Multiple texts to research information incorrectly.\n"
                          "Please text at least two letters, separated by '/'\n"
                          "Ex:  'Moses/Elijah/Jesus Christ'");
}

QString mensagemMuitosTextos(qsizetype textos) {
    return QStringLiteral("Too many texts to search at once: %1.\n"
                          "Please separate at most %2 texts with '/'.")
        .arg(textos)
        .arg(MaximoTextos);
}

namespace {

QString naoAchado(TipoBusca tipo, const QString& area) {
    // Column of the table: 0 for "NT", 1 for "VT", 2 for any other area, which is searched as the
    // whole Bible.
    const int i = area == u"NT" ? 0 : area == u"VT" ? 1 : 2;
    static const char* const textos[3][3] = {
        {"Not found in: Now Testament", "Not found in: Old Testament",
         "Not found in: Old Holy Bible"},
        {"Not found in: New Testament", "Not found in: Old Testament", "Not Found in: Holy Bible"},
        {"Not found in Now Testament", "Not found in Old Testament", "Not found in Old Holy Bible"},
    };
    // The row is the search type's enum value, so the three TipoBusca values must stay 0, 1 and 2
    // in this order.
    return QString::fromLatin1(textos[int(tipo)][i]);
}

QString simNao(bool on) {
    return on ? QStringLiteral("Yes") : QStringLiteral("Not");
}

// First position at or after from where needle stands in hay, or -1. Eight
// places are tried at once by their first and last characters, so a whole
// testament is scanned in well under a millisecond.
qsizetype localiza(QStringView hay, QStringView needle, qsizetype from) {
    // Precondition for the vector path: hay must be long enough that the second load, which starts
    // n - 1 places later, stays inside it; the loop bound below ensures this.
    const qsizetype n = needle.size();
    const qsizetype size = hay.size();
    if (n == 0 || from < 0 || size - from < n) return -1;
    // A one-character needle has no middle, and meio would underflow from n - 2 = -1, so it goes
    // to indexOf instead.
    if (n == 1) return hay.indexOf(needle.front(), from);
    const char16_t* h = hay.utf16();
    const char16_t* agulha = needle.utf16();
    const char16_t primeiro = agulha[0];
    const char16_t ultimo = agulha[n - 1];
    // Bytes between the first and last characters; for "Moses" (n = 5) that is 3 characters, 6
    // bytes, checked only after both ends match.
    const size_t meio = size_t(n - 2) * sizeof(char16_t);
    const qsizetype ultimoInicio = size - n;
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i vp = _mm_set1_epi16(short(primeiro));
    const __m128i vu = _mm_set1_epi16(short(ultimo));
    // i + 7 <= ultimoInicio keeps both 8-character loads in range: the last one read ends at
    // ultimoInicio + 7 + n - 1 = size - 1.
    for (; i + 7 <= ultimoInicio; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i + n - 1));
        // cmpeq_epi16 sets both bytes of a matching lane, so movemask gives two bits per lane; bit
        // / 2 is the lane and 3u << bit clears that lane's pair.
        unsigned mask = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, vp), _mm_cmpeq_epi16(b, vu))));
        while (mask) {
            const int bit = __builtin_ctz(mask);
            const qsizetype inicio = i + bit / 2;
            if (std::memcmp(h + inicio + 1, agulha + 1, meio) == 0) return inicio;
            mask &= ~(3u << bit);
        }
    }
#endif
    // Scalar tail, and the whole scan when SSE2 is absent; it resumes where the vector loop
    // stopped, so no start is tried twice.
    for (; i <= ultimoInicio; ++i)
        if (h[i] == primeiro && h[i + n - 1] == ultimo &&
            std::memcmp(h + i + 1, agulha + 1, meio) == 0)
            return i;
    return -1;
}

// The pane's Find from position 0: is there an occurrence, a whole word when
// inteira is set? feno is texto or its folded copy, termo likewise.
// exato, when given, is the term as typed for a search that keeps the case
// but looks in the folded copy to let the two apostrophes match.
bool contem(QStringView texto, QStringView feno, QStringView termo, bool inteira,
            QStringView exato = {}) {
    // Positions in feno are used in texto as well, so the folded copy must have the same length as
    // the text; dobra keeps that.
    for (qsizetype h = localiza(feno, termo, 0); h >= 0; h = localiza(feno, termo, h + 1))
        if ((exato.isEmpty() || equalsWithApostrophes(texto.sliced(h, exato.size()), exato)) &&
            (!inteira || isWholeWordAt(texto, h, termo.size())))
            return true;
    return false;
}

// Where every line of a testament text starts, and which lines are chapter
// markers. The scan needs line numbers for its progress steps; counting them
// anew on every search would cost a pass over the whole text.
struct IndiceLinhas {
    // Keeps the indexed text's buffer alive, so its address cannot be reused
    // by a different text while the index is cached.
    QString texto;
    // The start of line i (0-based), plus one more element: the position of
    // the last line's end + 1, so the end of line i is inicios[i + 1] - 1.
    std::vector<qsizetype> inicios;
    // Numbers of the lines that begin with ">".
    std::vector<qsizetype> marcadores;

    // One less than inicios.size() because of the end sentinel; an empty text gives -1, which
    // varre avoids by refusing empty texts before indexing.
    qsizetype linhas() const { return qsizetype(inicios.size()) - 1; }
    // Line i without its line end.
    QStringView linha(qsizetype i) const {
        const qsizetype a = inicios[size_t(i)];
        qsizetype b = inicios[size_t(i) + 1] - 1;
        // A Windows line end leaves a carriage return before the line feed; it is dropped so
        // verses and headings never end in it.
        if (b > a && texto[b - 1] == u'\r') --b;
        return QStringView(texto).sliced(a, b - a);
    }
    // Number of the line holding position pos, at or after line desde.
    qsizetype linhaDe(qsizetype pos, qsizetype desde) const {
        // Hits come in order and mostly a few lines apart.
        for (qsizetype i = desde; i < desde + 4 && i + 1 < qsizetype(inicios.size()); ++i)
            if (pos < inicios[size_t(i) + 1]) return i;
        // Precondition: pos is at or after the start of line desde. upper_bound finds the first
        // start past pos over all real starts, so one less is pos's line.
        return qsizetype(std::upper_bound(inicios.begin() + desde, inicios.end() - 1, pos) -
                         inicios.begin()) -
               1;
    }
};

// Builds the index in one pass over the text: the start of each line, then which lines begin with
// ">".
std::shared_ptr<const IndiceLinhas> montaIndice(const QString& texto) {
    auto indice = std::make_shared<IndiceLinhas>();
    indice->texto = texto;
    const auto* h = reinterpret_cast<const char16_t*>(texto.constData());
    const qsizetype n = texto.size();
    std::vector<qsizetype>& inicios = indice->inicios;
    // Rough guess of one line per 64 characters, to spare most reallocations on a large text.
    inicios.reserve(size_t(n / 64 + 2));
    if (n > 0) inicios.push_back(0);
    qsizetype p = 0;
#if defined(__SSE2__)
    const __m128i quebra = _mm_set1_epi16(u'\n');
    for (; p + 8 <= n; p += 8) {
        // The mask 0x5555 keeps only the low bit of each lane's pair, so every line feed pushes
        // one start; mask &= mask - 1 clears that bit and moves to the next.
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + p)), quebra))) &
                        0x5555u;
        for (; mask; mask &= mask - 1)
            inicios.push_back(p + __builtin_ctz(mask) / 2 + 1);
    }
#endif
    for (; p < n; ++p)
        if (h[p] == u'\n') inicios.push_back(p + 1);
    // A last line without a line end is a line all the same; a line feed at
    // the very end starts none.
    if (n > 0 && h[n - 1] != u'\n') inicios.push_back(n + 1);
    // Every line but the sentinel is checked, so a marker is any line whose very first character
    // is ">".
    for (qsizetype i = 0; i + 1 < qsizetype(inicios.size()); ++i)
        if (h[inicios[size_t(i)]] == u'>') indice->marcadores.push_back(i);
    return indice;
}

// The index of a text, made once and kept for the last few texts searched.
std::shared_ptr<const IndiceLinhas> indiceDe(const QString& texto) {
    // Static and shared by every search; the mutex covers the lookup and the insert, while
    // building runs outside it so other lookups are not held up by a long build.
    static QMutex guarda;
    static std::array<std::shared_ptr<const IndiceLinhas>, 4> cache;
    {
        const QMutexLocker lock(&guarda);
        // A hit is the same buffer address and size; the copy each entry holds keeps that buffer
        // alive, so an equal address cannot belong to another text.
        for (const auto& c : cache)
            if (c && c->texto.constData() == texto.constData() && c->texto.size() == texto.size())
                return c;
    }
    auto novo = montaIndice(texto);
    const QMutexLocker lock(&guarda);
    // Moves every entry one place later, bringing the oldest (the fourth) to the front, where the
    // new index then overwrites it.
    std::rotate(cache.rbegin(), cache.rbegin() + 1, cache.rend());
    cache[0] = novo;
    return novo;
}

// One testament text as the scan reads it.
struct Arquivo {
    // Both pointers refer into a Testamentos that must outlive the scan; texto and dobrado must
    // have equal length.
    const QString* texto;
    const QString* dobrado;
    // File name given in the message when this text is empty and cannot be searched.
    const char* nome;
};

// Numbers of the verse lines that hold termo, in file order. feno is the text
// the term is looked for in: the text itself, or its folded copy for a search
// that ignores case. Marker lines are never verses.
std::vector<qsizetype> linhasCom(const IndiceLinhas& indice, QStringView feno, QStringView termo,
                                 bool inteira, QStringView exato = {}) {
    // The result is ascending and holds each line once, which the set operations in linhasAceitas
    // need.
    std::vector<qsizetype> linhas;
    if (termo.isEmpty()) return linhas;
    const QStringView texto = indice.texto;
    qsizetype i = 0;
    for (qsizetype h = localiza(feno, termo, 0); h >= 0;) {
        i = indice.linhaDe(h, i);
        const qsizetype inicio = indice.inicios[size_t(i)];
        const QStringView linha = indice.linha(i);
        // By default the next search starts one place on, so a hit rejected for case or word
        // bounds does not hide a later hit on the same line.
        qsizetype proximo = h + 1;
        if (texto[inicio] == u'>' || h + termo.size() > inicio + linha.size()) {
            // A marker, or a term that runs past the line's end: nothing more
            // on this line can pass.
            proximo = indice.inicios[size_t(i) + 1];
        } else if ((exato.isEmpty() ||
                    equalsWithApostrophes(texto.sliced(h, exato.size()), exato)) &&
                   (!inteira || isWholeWordAt(linha, h - inicio, termo.size()))) {
            // After an accepted line the search jumps to the next line's start, so the line is
            // listed once however often the term appears in it.
            linhas.push_back(i);
            proximo = indice.inicios[size_t(i) + 1];
        }
        h = localiza(feno, termo, proximo);
    }
    return linhas;
}

// Precondition: without matchCase each term must already be folded, because it is looked for as
// given in the folded copy; varre's callers fold before calling.
std::vector<qsizetype> linhasAceitas(const IndiceLinhas& indice, const Arquivo& arq,
                                     const QStringList& termos, bool matchCase, bool inteira,
                                     bool todos) {
    std::vector<qsizetype> aceitas;
    for (qsizetype i = 0; i < termos.size(); ++i) {
        std::vector<qsizetype> linhas;
        // Three ways of matching: folded text for ignored case; folded text checked back against
        // the typed term when case matters but the term holds an apostrophe; the plain text
        // otherwise.
        if (!matchCase)
            linhas = linhasCom(indice, *arq.dobrado, termos[i], inteira);
        else if (holdsApostrophe(termos[i]))
            linhas = linhasCom(indice, *arq.dobrado, foldCase(termos[i]), inteira, termos[i]);
        else
            linhas = linhasCom(indice, *arq.texto, termos[i], inteira);
        // The first term's lines seed the set. Example: A in {3, 9, 20}, B in {9, 20, 31}; all
        // texts keeps {9, 20}, any text keeps {3, 9, 20, 31}.
        if (i == 0) {
            aceitas = std::move(linhas);
            continue;
        }
        std::vector<qsizetype> junto;
        junto.reserve(todos ? std::min(aceitas.size(), linhas.size())
                            : aceitas.size() + linhas.size());
        if (todos)
            std::set_intersection(aceitas.begin(), aceitas.end(), linhas.begin(), linhas.end(),
                                  std::back_inserter(junto));
        else
            std::set_union(aceitas.begin(), aceitas.end(), linhas.begin(), linhas.end(),
                           std::back_inserter(junto));
        aceitas = std::move(junto);
        // Once an intersection is empty no later term can add lines back, so the remaining terms
        // are not searched.
        if (todos && aceitas.empty()) break;
    }
    return aceitas;
}

// The verse scan: reads the lines of one or more testaments in order, counts
// them into progress steps and collects the accepted verses as entries. Only
// the accepted lines, the markers before them and the step boundaries are
// visited; the line index gives everything else.
class Varredura {
public:
    // progresso is held by reference and must outlive the scan; cancela may be null, and then the
    // scan never stops early.
    Varredura(TipoBusca tipo, const ProgressoSelecao& progresso, const std::atomic_bool* cancela,
              const QString& sufixo)
        : tipo_(tipo), progresso_(progresso), cancela_(cancela), sufixo_(sufixo) {
        relogio_.start();
    }

    // False when the scan was cancelled.
    bool le(const IndiceLinhas& indice, const std::vector<qsizetype>& aceitas, int linhasPorPasso) {
        // One Varredura reads every testament of a search in turn; these fields restart for each
        // file, while linhas_, passos, versos and entradas carry over.
        indice_ = &indice;
        marcador_ = 0;
        tituloLinha_ = -1;
        linhasPorPasso_ = linhasPorPasso;
        // Line of this file after which the next step falls.
        proximoPasso_ = linhasPorPasso - 1 - linhas_ % linhasPorPasso;
        qsizetype tamanho = 0;
        for (qsizetype i : aceitas)
            tamanho += indice.linha(i).size() + 40;
        entradas.reserve(entradas.size() + tamanho);
        for (qsizetype i : aceitas) {
            // Reports the steps that fall before this verse, so versos in each progress report
            // counts only verses before the step.
            if (!passosAte(i - 1)) return false;
            ++versos;
            entradas += u'\n';
            entradas += tituloAte(i);
            entradas += u'\n';
            entradas += indice.linha(i);
            entradas += u'\n';
        }
        // Flushes the steps after the last accepted line up to the end of the file; lines after
        // the last full step report no step.
        const bool seguiu = passosAte(indice.linhas() - 1);
        linhas_ += indice.linhas();
        return seguiu;
    }

    // Whole seconds since construction, so the time spans every file of the search.
    int segundos() const { return int(relogio_.elapsed() / 1000); }

    // Each accepted verse adds a line feed, its heading, a line feed, the verse and a line feed.
    QString entradas;
    // Time of the last reported step with the suffix; stays empty when no step was reported.
    QString tempo;
    int versos = 0;
    int passos = 0;
    int segundosDoPasso = 0;

private:
    // The heading of the last chapter marker before line i.
    const QString& tituloAte(qsizetype i) {
        // marcador_ only moves forward, so the lines asked for must not decrease within a file; le
        // and passosAte both ask in ascending order.
        const std::vector<qsizetype>& m = indice_->marcadores;
        while (marcador_ < qsizetype(m.size()) && m[size_t(marcador_)] < i)
            ++marcador_;
        const qsizetype linha = marcador_ > 0 ? m[size_t(marcador_) - 1] : -1;
        // The heading is rebuilt only when the marker changes, so the many verses of one chapter
        // share one Entitula call; a line before any marker gets an empty heading.
        if (linha != tituloLinha_) {
            tituloLinha_ = linha;
            titulo_ = linha < 0 ? QString() : Entitula(indice_->linha(linha).trimmed());
        }
        return titulo_;
    }

    // The steps that fall after lines up to ultima.
    bool passosAte(qsizetype ultima) {
        // One report per step crossed; each passes the heading of the first line after the step.
        for (; proximoPasso_ <= ultima; proximoPasso_ += linhasPorPasso_) {
            ++passos;
            segundosDoPasso = segundos();
            tempo = QString::number(segundosDoPasso) + sufixo_;
            if (progresso_)
                progresso_({tipo_, passos, versos, tituloAte(proximoPasso_ + 1), tempo});
            // Cancellation is checked only after a step is reported, so a cancelled scan still
            // reports the step it stopped on.
            if (cancela_ && cancela_->load(std::memory_order_relaxed)) return false;
        }
        return true;
    }

    TipoBusca tipo_;
    const ProgressoSelecao& progresso_;
    const std::atomic_bool* cancela_;
    QString sufixo_;
    QElapsedTimer relogio_;
    qsizetype linhas_ = 0;
    const IndiceLinhas* indice_ = nullptr;
    qsizetype linhasPorPasso_ = 1;
    qsizetype proximoPasso_ = 0;
    qsizetype marcador_ = 0;
    qsizetype tituloLinha_ = -1;
    QString titulo_;
};

// The header above the entries; only the single-text form includes the note on which testament
// lacked the text.
QString cabecalho(const ResultadoSelecao& r) {
    const QString y = simNao(r.matchCase);
    const QString w = simNao(r.wholeWord);
    const QString n = QString::number(r.versos);
    switch (r.tipo) {
    case TipoBusca::Unico:
        return QStringLiteral("Searched text: ") + r.termo + QStringLiteral("\n\n") +
               QStringLiteral("Critério: Match case: ") + y +
               QStringLiteral(".    Whole word only: ") + w + QStringLiteral(".\n") +
               QStringLiteral("Searched in: ") + r.nomeArea() +
               QStringLiteral(" King James version\n") + n +
               QStringLiteral("  Selected verses. (") + r.nota + QStringLiteral(")\n");
    case TipoBusca::Qualquer:
        return QStringLiteral("Searched text: ") + r.termo + QStringLiteral("\n\n") +
               QStringLiteral("Criteria: Math case: ") + y +
               QStringLiteral(".    Whole word only: ") + w + QStringLiteral(".\n") +
               QStringLiteral("Search done in: ") + r.nomeArea() +
               QStringLiteral(" King James version\n") + n +
               QStringLiteral("  Selected verses. ()\n");
    case TipoBusca::Todos:
        return QStringLiteral("Texto pesquisado: ") + r.termo + QStringLiteral("\n\n") +
               QStringLiteral("Critério: Coincidir Maiúsc/Minusc: ") + y +
               QStringLiteral(".    Palavra inteira: ") + w + QStringLiteral(".\n") +
               QStringLiteral("Pesquisa feita em: ") + r.nomeArea() +
               QStringLiteral(" Versão revisada da tradução de Corvadel\n") + n +
               QStringLiteral("  versículos selecionados. ()\n");
    }
    return {};
}

class Selecao {
public:
    // Holds references to the request, texts and progress callback, so it must not outlive the
    // call it was made in; Seleciona uses it at once.
    Selecao(const PedidoSelecao& pedido, const Testamentos& t, const ProgressoSelecao& progresso,
            const std::atomic_bool* cancela)
        : pedido_(pedido), progresso_(progresso),
          cancela_(cancela), velho_{&t.velho, &t.velhoDobrado, "old.txt"}, novo_{&t.novo,
                                                                                 &t.novoDobrado,
                                                                                 "New.txt"},
          t_(t) {
        r_.area = pedido.area;
        r_.matchCase = pedido.matchCase;
        r_.wholeWord = pedido.wholeWord;
        // The trimmed term is both the text searched and the text shown in the header.
        r_.termo = pedido.texto.trimmed();
    }

    ResultadoSelecao executa() {
        // An empty term returns the result with the state it was built with and no message.
        if (r_.termo.isEmpty()) return r_;
        // One term unless the text holds a "/"; for example "Moses/Elijah" gives two.
        const qsizetype textos = apuravarias(r_.termo).size();
        if (textos > 1) {
            if (!validavarias(r_.termo)) {
                r_.estado = ResultadoSelecao::Invalido;
                r_.mensagem = mensagemVariasInvalidas();
                return r_;
            }
            if (textos > MaximoTextos) {
                r_.estado = ResultadoSelecao::Invalido;
                r_.mensagem = mensagemMuitosTextos(textos);
                return r_;
            }
            if (pedido_.todos) return procuraJunto();
            // For any-text searches, terms absent from the area are dropped first. If none remains
            // the filtered text is empty, and unico's presence tests then find nothing and report
            // not found.
            const QString filtrado = filtravarias(r_.termo, r_.area, pedido_.opcoes(), t_);
            if (apuravarias(filtrado).size() > 1) return procura(filtrado);
            return unico(filtrado);
        }
        return unico(r_.termo);
    }

private:
    // Whole-text presence tests run first: they decide which testaments to read at all, or end the
    // search without a scan.
    ResultadoSelecao unico(const QString& termo) {
        r_.tipo = TipoBusca::Unico;
        QElapsedTimer relogio;
        relogio.start();
        const int opcoes = pedido_.opcoes();
        std::vector<Arquivo> arquivos;
        int linhasPorPasso = 0;
        int achado = -1;
        if (r_.area == u"NT") {
            arquivos = {novo_};
            linhasPorPasso = 82;
            achado = testanovo(t_, termo, opcoes);
        } else if (r_.area == u"VT") {
            arquivos = {velho_};
            linhasPorPasso = 240;
            achado = testavelho(t_, termo, opcoes);
        } else {
            // Whole Bible: the text is tested in the Old Testament first. When it is in only one
            // testament just that file is read, with its own step size, and the note names the
            // testament that lacks it.
            linhasPorPasso = 322;
            achado = testavelho(t_, termo, opcoes);
            if (achado == -1) {
                arquivos = {novo_};
                linhasPorPasso = 82;
                achado = testanovo(t_, termo, opcoes);
                r_.nota = QStringLiteral("Not found in Old Testament");
            } else if (testanovo(t_, termo, opcoes) == -1) {
                arquivos = {velho_};
                linhasPorPasso = 240;
                r_.nota = QStringLiteral("Not found in New");
            } else {
                arquivos = {velho_, novo_};
            }
        }
        if (achado == -1) return naoAchadoNoTeste(relogio);
        // Folded here when case is ignored, as linhasAceitas requires.
        const QString busca = pedido_.matchCase ? termo : foldCase(termo);
        return varre(arquivos, {busca}, linhasPorPasso, QStringLiteral(" sec."));
    }

    ResultadoSelecao procura(const QString& filtrado) {
        r_.tipo = TipoBusca::Qualquer;
        std::vector<Arquivo> arquivos = {novo_};
        int linhasPorPasso = 82;
        if (r_.area == u"VT") {
            arquivos = {velho_};
            linhasPorPasso = 240;
        } else if (r_.area != u"NT") {
            arquivos = {velho_, novo_};
            linhasPorPasso = 322;
        }
        // Every remaining term is already known to be present in the area, so the scan is sure to
        // find verses unless cancelled.
        const QStringList termos = apuravarias(pedido_.matchCase ? filtrado : foldCase(filtrado));
        return varre(arquivos, termos, linhasPorPasso, QStringLiteral(" sec."));
    }

    ResultadoSelecao procuraJunto() {
        r_.tipo = TipoBusca::Todos;
        QElapsedTimer relogio;
        relogio.start();
        const int opcoes = pedido_.opcoes();
        const QStringList termos = apuravarias(r_.termo);
        std::vector<Arquivo> arquivos;
        int linhasPorPasso = 0;
        if (r_.area == u"NT" || r_.area == u"VT") {
            const bool novo = r_.area == u"NT";
            arquivos = {novo ? novo_ : velho_};
            linhasPorPasso = novo ? 82 : 240;
            // Each term must be present in the chosen testament; the first one absent ends the
            // search before any scan.
            for (const QString& termo : termos)
                if ((novo ? testanovo(t_, termo, opcoes) : testavelho(t_, termo, opcoes)) == -1)
                    return naoAchadoNoTeste(relogio);
        } else {
            bool todosNoVelho = true;
            bool todosNoNovo = true;
            for (const QString& termo : termos) {
                // In the whole Bible every term must appear somewhere, and all of them within one
                // same testament, or no verse can hold them all.
                const bool noVelho = testavelho(t_, termo, opcoes) == 1;
                const bool noNovo = testanovo(t_, termo, opcoes) == 1;
                if (!noVelho && !noNovo) return naoAchadoNoTeste(relogio);
                todosNoVelho = todosNoVelho && noVelho;
                todosNoNovo = todosNoNovo && noNovo;
                if (!todosNoVelho && !todosNoNovo) return naoAchadoNoTeste(relogio);
            }
            if (!todosNoNovo) {
                // Only Old Testament verses can pass, yet New.txt is read as well.
                arquivos = {velho_, novo_};
                linhasPorPasso = 240;
            } else if (!todosNoVelho) {
                arquivos = {novo_};
                linhasPorPasso = 82;
            } else {
                arquivos = {velho_, novo_};
                linhasPorPasso = 322;
            }
        }
        // Built from the unfiltered terms, which the presence tests above have all passed.
        const QStringList busca = apuravarias(pedido_.matchCase ? r_.termo : foldCase(r_.termo));
        return varre(arquivos, busca, linhasPorPasso, QStringLiteral(" segs."));
    }

    // Records the time spent on the presence tests and asks the window to zero its counters, since
    // no scan ran.
    ResultadoSelecao naoAchadoNoTeste(const QElapsedTimer& relogio) {
        r_.estado = ResultadoSelecao::NaoAchado;
        r_.mensagem = naoAchado(r_.tipo, r_.area);
        r_.zeraContadores = true;
        r_.segundos = int(relogio.elapsed() / 1000);
        r_.tempo = QString::number(r_.segundos);
        return r_;
    }

    ResultadoSelecao varre(const std::vector<Arquivo>& arquivos, const QStringList& termos,
                           int linhasPorPasso, const QString& sufixo) {
        for (const Arquivo& arq : arquivos) {
            // All files are checked before any scan, so an unreadable text stops the search with
            // no partial result; the message names the file.
            if (arq.texto->isEmpty()) {
                r_.estado = ResultadoSelecao::Ilegivel;
                r_.mensagem = QStringLiteral("The Bible text %1 could not be read, so the search "
                                             "was stopped.\nCheck that the file is in the "
                                             "program folder and can be read, then start Lumora "
                                             "again.")
                                  .arg(QString::fromLatin1(arq.nome));
                return r_;
            }
        }
        // One scanner for all files, so steps, verse counts and entries accumulate over both
        // testaments.
        Varredura scan(r_.tipo, progresso_, cancela_, sufixo);
        for (const Arquivo& arq : arquivos) {
            const std::shared_ptr<const IndiceLinhas> indice = indiceDe(*arq.texto);
            const std::vector<qsizetype> aceitas =
                linhasAceitas(*indice, arq, termos, pedido_.matchCase, pedido_.wholeWord,
                              r_.tipo == TipoBusca::Todos);
            // A cancelled scan is reported as not found, and the entries gathered so far are
            // dropped.
            if (!scan.le(*indice, aceitas, linhasPorPasso)) {
                r_.estado = ResultadoSelecao::NaoAchado;
                r_.mensagem = naoAchado(r_.tipo, r_.area);
                return r_;
            }
        }
        r_.passos = scan.passos;
        // The seconds and time are those of the last reported step, not of the scan's end.
        r_.segundos = scan.segundosDoPasso;
        r_.tempo = scan.tempo;
        r_.versos = scan.versos;
        if (scan.versos == 0) {
            r_.estado = ResultadoSelecao::NaoAchado;
            r_.mensagem = naoAchado(r_.tipo, r_.area);
            return r_;
        }
        r_.estado = ResultadoSelecao::Achado;
        r_.entradas = std::move(scan.entradas);
        r_.cabecalho = cabecalho(r_);
        return r_;
    }

    const PedidoSelecao& pedido_;
    const ProgressoSelecao& progresso_;
    const std::atomic_bool* cancela_;
    Arquivo velho_;
    Arquivo novo_;
    const Testamentos& t_;
    ResultadoSelecao r_;
};

bool caractereDePalavra(QChar c) {
    // The word characters of the hot-spots: ASCII letters and digits, the
    // underscore and a handful of Portuguese accented letters.
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
        u == u'_')
        return true;
    // Besides ASCII, only these fourteen accented letters count as word characters here.
    return QStringView(u"áãóõéúêÁÃÓÕÉÚÊ").contains(c);
}

} // namespace

QStringList apuravarias(const QString& palavras) {
    // The added space marks the end, so the last term closes at the final index. "Moses/ Elijah"
    // gives "Moses" and "Elijah"; "a/" gives "a" and an empty term, which validavarias then
    // rejects.
    const QString s = palavras.trimmed() + u' ';
    QStringList termos;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'/' || i == s.size() - 1) {
            termos << s.sliced(inicio, i - inicio).trimmed();
            inicio = i + 1;
        }
    }
    return termos;
}

// True only when every term has at least two characters; an empty term from a doubled or trailing
// "/" fails.
bool validavarias(const QString& palavras) {
    const QStringList termos = apuravarias(palavras);
    return std::none_of(termos.begin(), termos.end(),
                        [](const QString& termo) { return termo.size() < 2; });
}

// Skips the marker's first character and takes the name up to "[" and the digits after it. Example
// ">Genesis[3]" gives "·GENESIS (cap. 3)·"; no "[" gives an empty heading, and no digits give
// chapter 0.
QString Entitula(QStringView titulo) {
    const QStringView resto = titulo.mid(1);
    const qsizetype colchete = resto.indexOf(u'[');
    if (colchete < 0) return {};
    qsizetype i = colchete + 1;
    while (i < resto.size() && resto[i] == u' ')
        ++i;
    qint64 capitulo = 0;
    // Only ASCII digits count, and the cap at 999999999 keeps a long run of digits from
    // overflowing.
    for (; i < resto.size() && resto[i].isDigit() && resto[i].unicode() < 0x80; ++i)
        capitulo = std::min<qint64>(capitulo * 10 + (resto[i].unicode() - u'0'), 999999999);
    return Ponto + resto.first(colchete).toString().toUpper() + QStringLiteral(" (cap. ") +
           QString::number(capitulo) + QStringLiteral(")") + Ponto;
}

// True when some occurrence stands as a whole word; an empty term never matches. indexOf is called
// without a case option, so case counts.
bool testapalavra(QStringView linha, QStringView termo) {
    if (termo.isEmpty()) return false;
    for (qsizetype p = linha.indexOf(termo); p >= 0; p = linha.indexOf(termo, p + 1))
        if (isWholeWordAt(linha, p, termo.size())) return true;
    return false;
}

// Takes the panes' texts and their folded copies as they stand, without folding anything again.
Testamentos Testamentos::de(const FrmBib& bib) {
    return {bib.RichVelho.Text(), bib.RichVelho.folded(), bib.RichNovo.Text(),
            bib.RichNovo.folded()};
}

namespace {

// foldCase(texto), with runs of plain ASCII folded eight characters at a time.
QString dobra(const QString& texto) {
    // The copy has exactly the text's length, which the searches need to use one position in both.
    QString out(texto.size(), Qt::Uninitialized);
    const auto* src = reinterpret_cast<const char16_t*>(texto.constData());
    auto* dst = reinterpret_cast<char16_t*>(out.data());
    const qsizetype n = texto.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // A lane ANDed with 0xff80 is zero only for a character below 0x80; any other block of eight
    // goes through foldCase instead.
    const __m128i ascii = _mm_set1_epi16(short(0xff80));
    const __m128i antesDeA = _mm_set1_epi16(u'A' - 1);
    const __m128i depoisDeZ = _mm_set1_epi16(u'Z' + 1);
    const __m128i diferenca = _mm_set1_epi16(32);
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, ascii), _mm_setzero_si128())) !=
            0xffff) {
            const QString resto = foldCase(QStringView(texto).sliced(i, 8));
            std::memcpy(dst + i, resto.constData(), 8 * sizeof(char16_t));
            continue;
        }
        // Signed compares pick 'A'..'Z', and only those get 32 added: 'M' (0x4D) becomes 'm'
        // (0x6D), while other ASCII characters are kept.
        const __m128i maiuscula =
            _mm_and_si128(_mm_cmpgt_epi16(v, antesDeA), _mm_cmplt_epi16(v, depoisDeZ));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                         _mm_add_epi16(v, _mm_and_si128(maiuscula, diferenca)));
    }
#endif
    // The last fewer-than-eight characters, and the whole text without SSE2, are folded by
    // foldCase.
    if (i < n) {
        const QString resto = foldCase(QStringView(texto).sliced(i));
        std::memcpy(dst + i, resto.constData(), size_t(n - i) * sizeof(char16_t));
    }
    return out;
}

} // namespace

Testamentos Testamentos::de(const QString& velho, const QString& novo) {
    return {velho, dobra(velho), novo, dobra(novo)};
}

namespace {

// Returns 1 when the word occurs in the text under the options, -1 otherwise; apostrophe terms
// with match case take the folded search checked back against the typed word.
int testa(const QString& texto, const QString& dobrado, QStringView palavra, int opcoes) {
    if ((opcoes & FindMatchCase) && holdsApostrophe(palavra))
        return contem(texto, dobrado, foldCase(palavra), opcoes & FindWholeWord, palavra) ? 1 : -1;
    if (opcoes & FindMatchCase)
        return contem(texto, texto, palavra, opcoes & FindWholeWord) ? 1 : -1;
    return contem(texto, dobrado, foldCase(palavra), opcoes & FindWholeWord) ? 1 : -1;
}

} // namespace

int testavelho(const Testamentos& t, QStringView palavra, int opcoes) {
    return testa(t.velho, t.velhoDobrado, palavra, opcoes);
}

int testanovo(const Testamentos& t, QStringView palavra, int opcoes) {
    return testa(t.novo, t.novoDobrado, palavra, opcoes);
}

// Keeps, in typed order, the terms found in the area; in the whole Bible either testament will do.
// Example: "Moses/xyz" becomes "Moses" when xyz appears nowhere.
QString filtravarias(const QString& wwpalavra, const QString& area, int opcoes,
                     const Testamentos& t) {
    QStringList ficam;
    for (const QString& termo : apuravarias(wwpalavra)) {
        bool presente = false;
        if (area == u"NT")
            presente = testanovo(t, termo, opcoes) == 1;
        else if (area == u"VT")
            presente = testavelho(t, termo, opcoes) == 1;
        else
            presente = testanovo(t, termo, opcoes) == 1 || testavelho(t, termo, opcoes) == 1;
        if (presente && !termo.isEmpty()) ficam << termo;
    }
    return ficam.join(u'/');
}

QString ResultadoSelecao::nomeArea() const {
    if (area == u"NT") return QStringLiteral("New Testament");
    if (area == u"VT") return QStringLiteral("Old Testament");
    return tipo == TipoBusca::Todos ? QStringLiteral("Holy bible") : QStringLiteral("Holy Bible");
}

QString ResultadoSelecao::criterios() const {
    if (tipo == TipoBusca::Unico)
        return QStringLiteral("Match case: ") + simNao(matchCase) +
               QStringLiteral("\nwhole Word only: ") + simNao(wholeWord);
    return QStringLiteral("Match Case: ") + simNao(matchCase) +
           QStringLiteral("\nWhole word only: ") + simNao(wholeWord) + u'.';
}

QString ResultadoSelecao::selecionados() const {
    return QString::number(versos) + QStringLiteral("  Selected verses.");
}

// Example: a single-text result of 2200 verses found in 2 s is shown formatted; at 2600 verses it
// asks first. Several-text results are formatted up to 400 verses, asked up to 800 and plain
// beyond.
Exibicao ResultadoSelecao::exibicao() const {
    if (tipo == TipoBusca::Unico)
        return versos < 2000 || (versos < 2500 && segundos < 3) ? Exibicao::Formatada
                                                                : Exibicao::Pergunta;
    if (versos <= 400) return Exibicao::Formatada;
    return versos <= 800 ? Exibicao::Pergunta : Exibicao::Simples;
}

QString ResultadoSelecao::pergunta() const {
    return QStringLiteral("Were found ") + QString::number(versos) +
           QStringLiteral(" verses with the text: ") + termo + u'\n' + nota +
           QStringLiteral("\n\nTo format the text take minutes, does want to format even so? ");
}

// Runs the whole search on the calling thread and returns when the scan ends or is cancelled.
ResultadoSelecao Seleciona(const PedidoSelecao& pedido, const Testamentos& t,
                           const ProgressoSelecao& progresso, const std::atomic_bool* cancela) {
    return Selecao(pedido, t, progresso, cancela).executa();
}

namespace {

// One mark per character of the text being formatted: plain, heading or label, or searched text.
enum Marca : char { Simples, Azul, Vermelho };

RichDoc montaDoc(const QString& texto, const std::vector<char>& marcas) {
    RichCharFormat azul;
    azul.bold = true;
    azul.color = 0x000080;
    RichCharFormat vermelho;
    vermelho.bold = true;
    vermelho.color = 0x800000;
    RichDoc doc;
    // One paragraph per line; a text ending in a line feed ends with an empty paragraph.
    doc.paragraphs.reserve(texto.count(u'\n') + 1);
    qsizetype inicio = 0;
    for (;;) {
        qsizetype quebra = texto.indexOf(u'\n', inicio);
        const bool ultima = quebra < 0;
        if (ultima) quebra = texto.size();
        RichParagraph para;
        para.leftIndent = 200;
        para.rightIndent = 200;
        if (marcas.empty()) {
            if (quebra > inicio) para.runs.append({texto.sliced(inicio, quebra - inicio), {}});
        } else {
            // Runs of equal marks become one run each; marks "SSAAS" give three runs.
            for (qsizetype p = inicio; p < quebra;) {
                const char m = marcas[size_t(p)];
                qsizetype q = p + 1;
                while (q < quebra && marcas[size_t(q)] == m)
                    ++q;
                para.runs.append({texto.sliced(p, q - p), m == Simples ? RichCharFormat{}
                                                          : m == Azul  ? azul
                                                                       : vermelho});
                p = q;
            }
        }
        doc.paragraphs.append(std::move(para));
        if (ultima) break;
        inicio = quebra + 1;
    }
    return doc;
}

} // namespace

RichDoc formatar(const QString& texto, const QString& caixa, int opcoes) {
    // One mark past the text's end, so a heading run up to quebra + 1 at the last line stays in
    // range; marca also clamps to the text's length.
    std::vector<char> marcas(size_t(texto.size()) + 1, Simples);
    auto marca = [&](qsizetype de, qsizetype ate, Marca m) {
        std::fill(marcas.begin() + de, marcas.begin() + std::min(ate, texto.size()), m);
    };
    const QString dobrado = foldCase(texto);
    // Only the first occurrence of each label is marked; the labels are searched without case and
    // word options.
    for (const char* rotulo : {"Texto pesquisado:", "Critério", "Pesquisa feita em:"}) {
        const QString r = QString::fromUtf8(rotulo);
        const qsizetype p = findText(texto, r, 0, -1, FindNone, dobrado);
        if (p >= 0) marca(p, p + r.size(), Azul);
    }
    // A heading is marked from its opening dot through the end of its line, line feed included.
    for (qsizetype p = 0;;) {
        const qsizetype ponto = texto.indexOf(Ponto, p);
        if (ponto < 0) break;
        qsizetype quebra = texto.indexOf(u'\n', ponto);
        if (quebra < 0) quebra = texto.size();
        marca(ponto, quebra + 1, Azul);
        p = quebra + 1;
    }
    // Search hits are marked last, so their colour wins inside headings; each search resumes after
    // the hit, so hits never overlap.
    if (!caixa.isEmpty()) {
        for (qsizetype p = 0;;) {
            const qsizetype h = findText(texto, caixa, p, -1, opcoes, dobrado);
            if (h < 0) break;
            marca(h, h + caixa.size(), Vermelho);
            p = h + caixa.size();
        }
    }
    return montaDoc(texto, marcas);
}

RichDoc semFormato(const QString& texto) {
    return montaDoc(texto, {});
}

// Reads a heading such as "GENESIS (cap. 3)": the name before "(cap." is matched without case
// against the book lists, New Testament books numbered after all Old Testament books.
CapituloTitulo capituloDoTitulo(QStringView texto) {
    const qsizetype i = texto.indexOf(u"(cap.");
    // A missing "(cap." or one with no name before it gives the empty result, as do a chapter of 0
    // and an unknown name.
    if (i <= 0) return {};
    const QString nome = texto.first(i).trimmed().toString().toUpper();
    qsizetype p = i + 5;
    if (p < texto.size() && texto[p] == u' ') ++p;
    int capitulo = 0;
    // Digits stop being read once the number reaches 100000, so it cannot overflow.
    for (; p < texto.size() && texto[p] >= u'0' && texto[p] <= u'9' && capitulo < 100000; ++p)
        capitulo = capitulo * 10 + (texto[p].unicode() - u'0');
    if (capitulo <= 0) return {};
    for (int n = 1; n <= LivrosNoNovo; ++n)
        if (LivrosNovo(n).trimmed().toUpper() == nome) return {LivrosNoVelho + n, capitulo};
    for (int n = 1; n <= LivrosNoVelho; ++n)
        if (LivrosVelho(n).trimmed().toUpper() == nome) return {n, capitulo};
    return {};
}

// The position must be on a word of two or more word characters, all in upper case, with a heading
// dot before and after on the same line. Clicking in "·GENESIS (cap. 3)·" gives "GENESIS (cap.
// 3)".
QString tituloNoPonto(QStringView texto, qsizetype pos) {
    if (pos < 0 || pos >= texto.size() || !caractereDePalavra(texto[pos])) return {};
    qsizetype s = pos;
    while (s > 0 && caractereDePalavra(texto[s - 1]))
        --s;
    qsizetype e = pos + 1;
    while (e < texto.size() && caractereDePalavra(texto[e]))
        ++e;
    const QStringView palavra = texto.sliced(s, e - s);
    if (palavra.size() < 2 || palavra.toString().toUpper() != palavra) return {};
    qsizetype antes = pos;
    while (antes >= 0 && texto[antes] != Ponto) {
        if (texto[antes] == u'\n' || texto[antes] == u'\r') return {};
        --antes;
    }
    qsizetype depois = pos;
    while (depois < texto.size() && texto[depois] != Ponto) {
        if (texto[depois] == u'\n' || texto[depois] == u'\r') return {};
        ++depois;
    }
    if (antes < 0 || depois >= texto.size()) return {};
    return texto.sliced(antes + 1, depois - antes - 1).toString();
}

// A line that is exactly one heading: at least three characters, dots at both ends and none
// inside, with "(cap." in it; anything else gives an empty string.
QString tituloDaLinha(QStringView linha) {
    if (linha.size() < 3 || linha.front() != Ponto || linha.back() != Ponto) return {};
    const QStringView dentro = linha.sliced(1, linha.size() - 2);
    if (dentro.contains(Ponto) || !dentro.contains(u"(cap.")) return {};
    return dentro.toString();
}
