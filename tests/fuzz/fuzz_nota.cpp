// A note file of arbitrary bytes shown in the reader's note pane: the RTF
// reader into the pane's document, then the pane written back as RTF.
#include "foundation/RichTextBox.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_nota";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    Q_UNUSED(app);
    static RichTextBox* pane = new RichTextBox;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    pane->setTextRTF(bytes);
    const QString shown = pane->toPlainText();
    // What the pane saves must show the same text when loaded again.
    const QByteArray saved = pane->TextRTF();
    pane->setTextRTF(saved);
    if (pane->toPlainText() != shown) std::abort();
    return 0;
}
