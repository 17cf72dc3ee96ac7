#pragma once
// Skins: a skin file skinN.skn in the program folder is a Qt style sheet.
// "Default of Windows" (number 0, skin0.skn, never shipped) is the plain
// look: the Fusion style, its own palette and no style sheet.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class QWidget;

class ActiveSkin final : public QObject {
    Q_OBJECT
public:
    explicit ActiveSkin(QObject* parent = nullptr);

    // Reads a skin file. A missing or unreadable one leaves the plain look
    // loaded and returns false.
    bool LoadSkin(const QString& path);

    // Gives window the loaded look, or the plain one. Every window skinned
    // here is remembered, so a newly loaded skin reaches all of them at the
    // next call.
    void ApplySkin(QWidget* window);

    // The n of the loaded skinN.skn; 0 for the plain look.
    int numero() const { return numero_; }

private:
    bool herdaSkin(const QWidget* window) const;

    QString folha_;
    int numero_ = 0;
    QList<QPointer<QWidget>> janelas_;
};

// The program's one skin component.
ActiveSkin& Skin1();

// The first step of every feature window's load.
void AplicaSkin(QWidget* featureWindow);

// The program folder, "skin", n, ".skn".
QString ArquivoSkin(int n);

// The main window's "Skins" menu: skn(0) "Default of Windows", skn(1) to
// skn(10) "Skin 1" to "Skin 10", skn(11) "Randomize".
class MenuSkins final : public QObject {
    Q_OBJECT
public:
    static constexpr int Aleatorio = 11;

    MenuSkins(QMenu* menu, QWidget* mainWindow);

    // The menu's handler, also run by the main window at load with the saved
    // choice. A missing skin file or an unwritable config.da is ignored: the
    // check mark moves all the same.
    void skn_Click(int index);

    QAction* skn(int index) const;

private:
    QWidget* principal_;
    QList<QAction*> skn_;
};
