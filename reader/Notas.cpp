#include "Notas.h"

#include "Pagina.h"
#include "foundation/Livros.h"
#include "foundation/Pastas.h"

#include <QDir>
#include <QFileInfo>

int LivroDaPosicao(int position) {
    return position < PosicaoSeparador ? position + 1 : position;
}

int CapitulosDaPosicao(int position) {
    return Capitulos(LivroDaPosicao(position));
}

QString TituloDaPagina(int position, int chapter) {
    const QString name = NomeLivro(LivroDaPosicao(position)).trimmed().toUpper();
    return chapter > 0 ? name + u' ' + QString::number(chapter) : name;
}

QString ArquivoNota(const QString& title) {
    QString name = title;
    return QDir(PastaUsuario())
        .filePath(QStringLiteral("notas/") + tiraespaco(name) + QStringLiteral(".rtf"));
}

QString TextoPadraoNota() {
    return QStringLiteral("Enter your note or comment here");
}

bool NotaExiste(const QString& title) {
    return QFileInfo::exists(ArquivoNota(title));
}

std::optional<PaginaComNota> NotaAnterior(int b, int k,
                                          const std::function<bool(const QString&)>& temNota) {
    for (;;) {
        --k;
        if (k < 0) {
            if (b <= 0) return std::nullopt;
            --b;
            k = CapitulosDaPosicao(b);
            if (b == PosicaoSeparador) b = PosicaoSeparador - 1;
        }
        if (temNota(TituloDaPagina(b, k))) return PaginaComNota{b, k};
    }
}

std::optional<PaginaComNota> ProximaNota(int b, int k,
                                         const std::function<bool(const QString&)>& temNota) {
    for (;;) {
        ++k;
        if (k > CapitulosDaPosicao(b)) {
            ++b;
            k = 0;
            if (b == PosicaoSeparador) b = PosicaoSeparador + 1;
            if (b > UltimaPosicao) return std::nullopt;
        }
        if (temNota(TituloDaPagina(b, k))) return PaginaComNota{b, k};
    }
}
