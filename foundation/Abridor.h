#pragma once
// How a window asks for another window: it never reaches the main window or
// another feature's window itself, it asks whoever opened it. The main
// window answers; tests hand a window a recording Abridor of their own.

class QString;
class RichTextBox;

class Abridor {
public:
    virtual ~Abridor() = default;

    // A new reader at chapter capitulo (0 = introduction) of book livro
    // (1..66). Returns its page, for the one who asked to mark what led there;
    // null when no reader opened.
    virtual RichTextBox* abreCapitulo(int livro, int capitulo) = 0;
    // The promise box.
    virtual void abrePromessas() = 0;
    // The dictionary at palavra, and the pop-up of a passage such as
    // "Mt.5:14-16". Nothing opens until the shell has those windows.
    virtual void abreDicionario(const QString& palavra) { (void)palavra; }
    virtual void abreTrecho(const QString& referencia) { (void)referencia; }
    // A new verse finder, or a new testament search, with termo in its search box.
    virtual void abreSelecionar(const QString& termo) { (void)termo; }
    virtual void abreBusca(const QString& termo) { (void)termo; }
    // A new reader at that page with its notes panel open.
    virtual void abreNota(int livro, int capitulo) {
        (void)livro;
        (void)capitulo;
    }
    // The list of note backups, and the one chosen put back in place.
    virtual void restauraNotas() {}

protected:
    Abridor() = default;
    Abridor(const Abridor&) = default;
    Abridor& operator=(const Abridor&) = default;
};

// A window that asks for others. Whoever opens it hands it the Abridor; one
// standing alone has none, and its requests open nothing.
class UsaAbridor {
public:
    void defineAbridor(Abridor* abridor) { abridor_ = abridor; }
    Abridor* abridor() const { return abridor_; }

protected:
    ~UsaAbridor() = default;

private:
    Abridor* abridor_ = nullptr;
};
