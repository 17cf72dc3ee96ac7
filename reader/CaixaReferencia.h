#pragma once
// The "go to" box: a reference typed as people write it ("Jn 3:16",
// "1 cor 13:4-7", "psalm 23"), with the matching books offered while the
// book is being typed. Enter asks for the reference; text that names none
// stays in the box, marked.

#include "foundation/Referencia.h"

#include <QLineEdit>

class QCompleter;
class QStringListModel;

class CaixaReferencia final : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(bool invalida READ invalida NOTIFY invalidaMudou)
public:
    explicit CaixaReferencia(QWidget* parent = nullptr);

    QCompleter* completador() const { return completador_; }
    // The text could not be read as a reference the last time Enter was pressed.
    bool invalida() const { return invalida_; }

Q_SIGNALS:
    void referenciaPedida(const Referencia& referencia);
    void invalidaMudou(bool invalida);

private:
    void textoEditado(const QString& text);
    void livroEscolhido(const QString& livro);
    void confirma();
    void marcaInvalida(bool invalida);

    QCompleter* completador_ = nullptr;
    QStringListModel* livros_ = nullptr;
    bool invalida_ = false;
};
