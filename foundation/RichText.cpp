/*
 * Converts between RTF bytes and the RichDoc model of paragraphs made of formatted runs.
 * EscreveRtf writes a document with a font table, a colour table and one \pard...\par per
 * paragraph. LeRtf feeds bytes to RtfReader, a single-pass reader. The reader keeps a stack of
 * group states and sends text to the current paragraph, the font table or the colour table,
 * depending on the destination. Formatting the model cannot hold is named in the optional perdidos
 * list. After reading, lone surrogates are replaced and neighbouring runs of equal format are
 * merged.
 */
#include "RichText.h"

#include <QHash>
#include <QSet>
#include <QStringView>

#include <algorithm>
#include <array>

namespace {

// Windows-1252 bytes 0x80-0x9F; the five bytes the code page leaves undefined
// decode as the C1 control of the same number, as Windows does.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Returns the Windows-1252 byte for u, or -1 when the code page has none. Latin-1 values map to
// themselves. The u > 0xFF test keeps the C1 entries of the table from matching, so those controls
// give -1.
int toCp1252(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < int(kCp1252High.size()); ++i)
        if (kCp1252High[i] == u && u > 0xFF) return 0x80 + i;
    return -1;
}

const char kHex[] = "0123456789abcdef";

void appendNumber(QByteArray& out, const char* word, qint64 n) {
    out += word;
    out += QByteArray::number(n);
}

void appendText(QByteArray& out, QStringView text) {
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t u = text[i].unicode();
        switch (u) {
        case u'\\':
        case u'{':
        case u'}':
            out += '\\';
            out += char(u);
            break;
        case u'\t':
            out += "\\tab ";
            break;
        case u'\r':
            // CR LF counts as a single break.
            if (i + 1 < n && text[i + 1] == u'\n') ++i;
            [[fallthrough]];
        case u'\n':
        case 0x2028:
        case 0x2029:
            out += "\\line ";
            break;
        default:
            // Other controls and the placeholders of embedded objects carry no text.
            if (u < 0x20 || u == 0xFFFC) break;
            if (u < 0x80) {
                out += char(u);
            } else if (const int b = toCp1252(u); b >= 0) {
                out += "\\'";
                out += kHex[b >> 4];
                out += kHex[b & 15];
            } else {
                appendNumber(out, "\\u", qint16(u));
                out += '?';
            }
        }
    }
}

QString withoutLoneSurrogates(const QString& s) {
    QString out = s;
    for (qsizetype i = 0, n = out.size(); i < n; ++i) {
        const QChar c = out[i];
        if (c.isHighSurrogate() && i + 1 < n && out[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            out[i] = QChar::ReplacementCharacter;
    }
    return out;
}

// Where the text of the current group goes: into the paragraph, nowhere, into the font name being
// read, or nowhere while colour components are read.
enum class Dest { Text, Skip, FontTable, ColorTable };

struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1;  // -1: the document's default font
    int color = -1; // index into the colour table; -1: none chosen
    // Size in half points as \fs gives it; 0 leaves the size unset.
    int halfPoints = 0;

    bool operator==(const CharState&) const = default;
};

struct ParaState {
    // Indents are stored in the units \li, \ri and \fi carry.
    int left = 0;
    int right = 0;
    int first = 0;
    RichAlign align = RichAlign::Left;
};

struct GroupState {
    CharState chr;
    ParaState para;
    int uc = 1;
    Dest dest = Dest::Text;
    // Set by \*; the next control word then makes the group skipped.
    bool starred = false;
};

// Groups a word processor has no business showing as text. Groups introduced
// with \* are skipped as well, whatever their name.
constexpr char kSkippedDestinations[] =
    "stylesheet info pict header headerl headerr headerf footer footerl footerr footerf footnote "
    "object themedata datastore xmlnstbl listtable listoverridetable rsidtbl generator "
    "latentstyles filetbl revtbl nonshppict shp pn fldinst annotation atnid atnauthor xe tc "
    "ftnsep ftnsepc aftnsep aftnsepc template colorschememapping pgdsctbl bkmkstart bkmkend txe "
    "userprops mmathPr defchp defpap wgrffmtfilter fchars lchars";

// The list is split once into a set of views over the static string, so each lookup is a single
// hash probe.
bool isSkippedDestination(QByteArrayView word) {
    static const QSet<QByteArrayView> names = [] {
        QSet<QByteArrayView> set;
        const QByteArrayView all(kSkippedDestinations);
        for (qsizetype start = 0; start < all.size();) {
            qsizetype end = all.indexOf(' ', start);
            if (end < 0) end = all.size();
            set.insert(all.sliced(start, end - start));
            start = end + 1;
        }
        return set;
    }();
    return names.contains(word);
}

// Reads the bytes once, dispatching on braces, backslashes and plain bytes. state_ is the
// formatting of the current group and stack_ holds the enclosing ones. Text builds up in para_
// until a paragraph end moves it into doc_.
class RtfReader {
public:
    RtfReader(const QByteArray& rtf, QStringList* perdidos)
        : p_(rtf.constData()), end_(rtf.constData() + rtf.size()), perdidos_(perdidos) {}

    // Reading stops when the outermost group closes; any bytes after it are ignored.
    RichDoc read() {
        while (p_ < end_ && !finished_) {
            switch (*p_) {
            case '{':
                ++p_;
                openGroup();
                break;
            case '}':
                ++p_;
                closeGroup();
                break;
            case '\\':
                ++p_;
                escape();
                break;
            // Raw line breaks in the source carry no text.
            case '\r':
            case '\n':
                ++p_;
                break;
            default:
                plainBytes();
            }
        }
        // A font table cut off before its closing brace still records its last entry; a last
        // paragraph with runs is kept even without \par.
        finishFontEntry();
        if (!para_.runs.isEmpty()) endParagraph();
        for (RichParagraph& para : doc_.paragraphs)
            for (RichRun& run : para.runs)
                run.text = withoutLoneSurrogates(run.text);
        doc_.normalize();
        return doc_;
    }

private:
    // Deeper nesting than this is not a document; extra levels are counted, not stored.
    static constexpr qsizetype kMaxDepth = 4096;

    void openGroup() {
        ucSkip_ = 0;
        // Past the limit nothing is pushed. overflow_ counts the unpushed groups so their closes
        // pop nothing, and the real stack stays in step.
        if (stack_.size() >= kMaxDepth) {
            ++overflow_;
            return;
        }
        stack_.append(state_);
        state_.starred = false;
    }

    void closeGroup() {
        ucSkip_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.isEmpty()) return;
        // A font entry ended by its brace rather than by ';' is stored here.
        if (state_.dest == Dest::FontTable) finishFontEntry();
        // The last paragraph, often without a \par, keeps the settings it had
        // inside the document's group.
        if (stack_.size() == 1 && !para_.runs.isEmpty()) endParagraph();
        state_ = stack_.takeLast();
        // The stack empties only when the document's own group closes; a stray close with an empty
        // stack returns earlier.
        if (stack_.isEmpty()) finished_ = true;
    }

    void plainBytes() {
        const char* start = p_;
        while (p_ < end_ && *p_ != '{' && *p_ != '}' && *p_ != '\\' && *p_ != '\r' && *p_ != '\n')
            ++p_;
        const qsizetype skipped = std::min<qsizetype>(ucSkip_, p_ - start);
        ucSkip_ -= int(skipped);
        start += skipped;
        if (start == p_ || state_.dest == Dest::Skip) return;

        QString text;
        text.reserve(p_ - start);
        for (const char* q = start; q < p_; ++q) {
            const char16_t c = decodeByte(uchar(*q));
            // Inside the font and colour tables ';' ends an entry, while elsewhere it is text;
            // control bytes other than tab are dropped.
            if (c == u';' && state_.dest != Dest::Text) {
                emitText(text);
                text.clear();
                endTableEntry();
            } else if (c >= 0x20 || c == u'\t') {
                text += QChar(c);
            }
        }
        emitText(text);
    }

    void escape() {
        if (p_ >= end_) return;
        const char c = *p_;
        if (isLetter(c)) {
            controlWord();
        } else if (c == '\'') {
            ++p_;
            int value = 0;
            int digits = 0;
            while (digits < 2 && p_ < end_ && hexValue(*p_) >= 0) {
                value = value * 16 + hexValue(*p_++);
                ++digits;
            }
            if (consumeSkip() || digits == 0) return;
            emitChar(decodeByte(uchar(value)));
        } else {
            ++p_;
            if (consumeSkip()) return;
            symbol(c);
        }
    }

    void controlWord() {
        const char* start = p_;
        while (p_ < end_ && isLetter(*p_))
            ++p_;
        // Words longer than 32 letters are cut to 32 for matching, though all their letters are
        // consumed.
        const QByteArrayView word(start, std::min<qsizetype>(p_ - start, 32));

        bool hasParam = false;
        bool negative = false;
        qint64 param = 0;
        // A '-' counts as a sign only when a digit follows it.
        if (p_ + 1 < end_ && *p_ == '-' && isDigit(p_[1])) {
            negative = true;
            ++p_;
        }
        while (p_ < end_ && isDigit(*p_)) {
            // Digits past a billion are still consumed but no longer added, so the parameter
            // cannot overflow.
            if (param < 1'000'000'000) param = param * 10 + (*p_ - '0');
            hasParam = true;
            ++p_;
        }
        if (negative) param = -param;
        // One space after a control word is its delimiter, not text.
        if (p_ < end_ && *p_ == ' ') ++p_;

        // \bin is handled before the fallback check, so its bytes are skipped even then.
        if (word == "bin") {
            // Raw bytes that may hold braces and backslashes of their own.
            p_ += std::clamp<qint64>(param, 0, end_ - p_);
            return;
        }
        if (consumeSkip()) return;
        const int n = int(std::clamp<qint64>(param, -1'000'000, 1'000'000));

        // A starred word or a listed destination makes the whole current group skipped. The loss
        // is reported only when met in text, not inside a group already skipped.
        if (state_.starred || isSkippedDestination(word)) {
            if (state_.dest == Dest::Text) {
                if (word == "pict" || word == "shppict" || word == "nonshppict" ||
                    word == "object" || word == "shp")
                    perde("picture");
                else if (word == "fldinst")
                    perde("hyperlink");
            }
            state_.starred = false;
            state_.dest = Dest::Skip;
            return;
        }
        switch (state_.dest) {
        case Dest::Skip:
            return;
        case Dest::FontTable:
            // \f starts a new font entry and closes the previous one, whose name is the text read
            // since.
            if (word == "f") {
                finishFontEntry();
                fontEntry_ = n;
            } else if (word == "u") {
                unicode(param);
            }
            return;
        case Dest::ColorTable:
            // Each component replaces only its own byte of rgb_, so \red255 gives 0xFF0000 and the
            // three can come in any order.
            if (word == "red")
                rgb_ = (rgb_ & 0x00FFFF) | (qint64(std::clamp(n, 0, 255)) << 16);
            else if (word == "green")
                rgb_ = (rgb_ & 0xFF00FF) | (qint64(std::clamp(n, 0, 255)) << 8);
            else if (word == "blue")
                rgb_ = (rgb_ & 0xFFFF00) | qint64(std::clamp(n, 0, 255));
            else
                return;
            // colorSet_ tells an entry with components apart from an empty one, such as the
            // leading ';', which is stored as -1 (no colour).
            colorSet_ = true;
            return;
        case Dest::Text:
            break;
        }
        textWord(word, hasParam, n, param);
    }

    void textWord(QByteArrayView w, bool hasParam, int n, qint64 param) {
        // A toggle with no parameter or a nonzero one turns on; "\b0" turns it off.
        const bool on = !hasParam || n != 0;
        CharState& chr = state_.chr;
        ParaState& para = state_.para;
        // Losses are noted before the word acts, for every word read in text.
        if (perdidos_) naoSuportada(w, on);
        if (w == "fonttbl") {
            state_.dest = Dest::FontTable;
        } else if (w == "colortbl") {
            state_.dest = Dest::ColorTable;
            rgb_ = 0;
            colorSet_ = false;
        } else if (w == "par" || w == "line" || w == "row") {
            // \line and \row end a paragraph just as \par does.
            endParagraph();
        } else if (w == "pard") {
            para = ParaState();
        } else if (w == "plain") {
            chr = CharState();
        } else if (w == "b") {
            chr.bold = on;
        } else if (w == "i") {
            chr.italic = on;
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "uldash" || w == "ulw" ||
                   w == "ulth" || w == "ulwave" || w == "uldashd" || w == "uldashdd") {
            chr.underline = on;
        } else if (w == "ulnone") {
            chr.underline = false;
        } else if (w == "fs") {
            // \fs with no number resets the size to unset.
            chr.halfPoints = hasParam ? std::clamp(n, 0, 32767) : 0;
        } else if (w == "f") {
            // \f with no number returns to the default font.
            chr.font = hasParam ? n : -1;
        } else if (w == "cf") {
            chr.color = hasParam ? n : -1;
        } else if (w == "li") {
            para.left = n;
        } else if (w == "ri") {
            para.right = n;
        } else if (w == "fi") {
            para.first = n;
        } else if (w == "ql") {
            para.align = RichAlign::Left;
        } else if (w == "qc") {
            para.align = RichAlign::Center;
        } else if (w == "qr") {
            para.align = RichAlign::Right;
        } else if (w == "qj") {
            para.align = RichAlign::Justify;
        } else if (w == "u") {
            unicode(param);
        } else if (w == "uc") {
            state_.uc = std::clamp(n, 0, 16);
        } else if (w == "ansicpg") {
            // With any other code page, bytes 0x80-0x9F read as their own values.
            cp1252_ = n == 1252;
        } else if (w == "deff") {
            defaultFont_ = n;
        } else if (w == "tab" || w == "cell") {
            // \cell becomes a tab, keeping a row's cells apart within one paragraph.
            emitChar(u'\t');
        } else if (w == "emdash") {
            emitChar(0x2014);
        } else if (w == "endash") {
            emitChar(0x2013);
        } else if (w == "lquote") {
            emitChar(0x2018);
        } else if (w == "rquote") {
            emitChar(0x2019);
        } else if (w == "ldblquote") {
            emitChar(0x201C);
        } else if (w == "rdblquote") {
            emitChar(0x201D);
        } else if (w == "bullet") {
            emitChar(0x2022);
        } else if (w == "emspace") {
            emitChar(0x2003);
        } else if (w == "enspace") {
            emitChar(0x2002);
        }
    }

    void symbol(char c) {
        switch (c) {
        case '*':
            // Marks the next control word as an ignorable destination.
            state_.starred = true;
            break;
        case '\\':
        case '{':
        case '}':
            emitChar(char16_t(c));
            break;
        case '~':
            emitChar(0x00A0);
            break;
        case '_':
            emitChar(0x2011);
            break;
        // A backslash before a line break is a paragraph break, like \par.
        case '\r':
        case '\n':
            if (state_.dest == Dest::Text) endParagraph();
            break;
        default:
            // \- (optional hyphen) shows nothing unless a line breaks there.
            break;
        }
    }

    void unicode(qint64 value) {
        if (value < 0) value += 65536;
        // Values above 0xFFFF are emitted as a surrogate pair; values out of Unicode's range give
        // nothing.
        if (value > 0xFFFF && value <= 0x10FFFF) {
            const char32_t ucs4 = char32_t(value);
            emitChar(QChar::highSurrogate(ucs4));
            emitChar(QChar::lowSurrogate(ucs4));
        } else if (value >= 0 && value <= 0xFFFF) {
            emitChar(char16_t(value));
        }
        ucSkip_ = state_.uc;
    }

    // Formatting the model has no place for; it is noted, then dropped.
    void naoSuportada(QByteArrayView w, bool on) {
        // Only turning a feature on is reported; "\strike0" is no loss.
        if (!on) return;
        if (w == "strike" || w == "striked")
            perde("strike-through");
        else if (w == "sub" || w == "super" || w == "up" || w == "dn")
            perde("subscript or superscript");
        else if (w == "highlight" || w == "chcbpat")
            perde("highlight");
        else if (w == "trowd" || w == "cell" || w == "intbl")
            perde("table");
    }

    void perde(const char* what) {
        if (!perdidos_) return;
        const QString name = QString::fromLatin1(what);
        // Each loss is listed once, in the order it is first met.
        if (!perdidos_->contains(name)) perdidos_->append(name);
    }

    bool consumeSkip() {
        if (ucSkip_ <= 0) return false;
        --ucSkip_;
        return true;
    }

    void emitChar(char16_t c) {
        // Controls other than tab are dropped; in text, line and paragraph separators end the
        // paragraph.
        if (c < 0x20 && c != u'\t') return;
        if ((c == 0x2028 || c == 0x2029) && state_.dest == Dest::Text) {
            endParagraph();
            return;
        }
        const QChar ch(c);
        emitText(QStringView(&ch, 1));
    }

    void emitText(QStringView text) {
        if (text.isEmpty()) return;
        switch (state_.dest) {
        case Dest::Text:
            // Text joins the last run while the character state has not changed since that run
            // began. Otherwise a new run opens with the resolved format.
            if (!para_.runs.isEmpty() && runState_ == state_.chr) {
                para_.runs.last().text += text;
            } else {
                para_.runs.append({text.toString(), resolve(state_.chr)});
                runState_ = state_.chr;
            }
            break;
        case Dest::FontTable:
            fontName_ += text;
            break;
        case Dest::ColorTable:
        case Dest::Skip:
            break;
        }
    }

    void endTableEntry() {
        if (state_.dest == Dest::FontTable) {
            finishFontEntry();
        } else if (state_.dest == Dest::ColorTable) {
            colors_.append(colorSet_ ? rgb_ : -1);
            rgb_ = 0;
            colorSet_ = false;
        }
    }

    void finishFontEntry() {
        const QString name = fontName_.trimmed();
        // Entries without a number or a name are dropped.
        if (fontEntry_ >= 0 && !name.isEmpty()) fonts_.insert(fontEntry_, name);
        fontName_.clear();
        fontEntry_ = -1;
    }

    void endParagraph() {
        // The paragraph takes the paragraph settings in force when it ends, not when it began.
        para_.leftIndent = state_.para.left;
        para_.rightIndent = state_.para.right;
        para_.firstIndent = state_.para.first;
        para_.align = state_.para.align;
        doc_.paragraphs.append(std::move(para_));
        para_ = RichParagraph();
    }

    RichCharFormat resolve(const CharState& chr) const {
        RichCharFormat f;
        f.bold = chr.bold;
        f.italic = chr.italic;
        f.underline = chr.underline;
        f.pointSize = chr.halfPoints / 2.0;
        // Runs in the default font, or in a font missing from the table, get an empty fontName.
        if (chr.font >= 0 && chr.font != defaultFont_) f.fontName = fonts_.value(chr.font);
        // A colour index outside the table leaves the run's colour unset.
        if (chr.color >= 0 && chr.color < colors_.size()) f.color = colors_[chr.color];
        return f;
    }

    char16_t decodeByte(uchar b) const {
        if (b >= 0x80 && b < 0xA0 && cp1252_) return kCp1252High[b - 0x80];
        return b;
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static int hexValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    const char* p_;
    const char* end_;
    QStringList* perdidos_;
    bool finished_ = false;

    GroupState state_;
    QList<GroupState> stack_;
    int overflow_ = 0;
    int ucSkip_ = 0;

    // Windows-1252 is assumed until \ansicpg says otherwise.
    bool cp1252_ = true;
    // The \deff font; runs in it get no font name.
    int defaultFont_ = 0;
    QHash<int, QString> fonts_;
    int fontEntry_ = -1;
    QString fontName_;
    QList<qint64> colors_;
    qint64 rgb_ = 0;
    bool colorSet_ = false;

    RichDoc doc_;
    RichParagraph para_;
    // The character state the last run of para_ was opened with.
    CharState runState_;
};

} // namespace

QString RichParagraph::text() const {
    QString out;
    for (const RichRun& run : runs)
        out += run.text;
    return out;
}

QString RichDoc::plainText() const {
    QString out;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        // Paragraphs are joined by CR LF, with none after the last one.
        if (i > 0) out += u"\r\n";
        out += paragraphs[i].text();
    }
    return out;
}

// Drops empty runs and joins neighbours of equal format. Runs split by states that resolved to the
// same format end up as one.
void RichDoc::normalize() {
    for (RichParagraph& para : paragraphs) {
        QList<RichRun> merged;
        for (RichRun& run : para.runs) {
            if (run.text.isEmpty()) continue;
            if (!merged.isEmpty() && merged.last().format == run.format)
                merged.last().text += run.text;
            else
                merged.append(std::move(run));
        }
        para.runs = std::move(merged);
    }
}

RichDoc RichDoc::fromPlainText(const QString& text) {
    RichDoc doc;
    QString unified = text;
    // CR LF and lone CR become LF first, so each break gives one paragraph; an empty text gives a
    // single empty paragraph.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (const QString& line : unified.split(u'\n')) {
        RichParagraph para;
        if (!line.isEmpty()) para.runs.append({line, {}});
        doc.paragraphs.append(para);
    }
    return doc;
}

QByteArray EscreveRtf(const RichDoc& doc, const QString& defaultFont) {
    // Font 0 is the default; run fonts start at 1 even when one repeats its
    // name, so a reader can tell an explicit font from the default.
    QStringList fonts{defaultFont.isEmpty() ? QStringLiteral("Times New Roman") : defaultFont};
    QList<qint64> colors;
    for (const RichParagraph& para : doc.paragraphs) {
        for (const RichRun& run : para.runs) {
            if (!run.format.fontName.isEmpty() && fonts.indexOf(run.format.fontName, 1) < 0)
                fonts.append(run.format.fontName);
            // Colours are compared on their low 24 bits, so each colour gets one table entry.
            if (run.format.color >= 0 && !colors.contains(run.format.color & 0xFFFFFF))
                colors.append(run.format.color & 0xFFFFFF);
        }
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        appendNumber(out, "{\\f", i);
        out += "\\fnil\\fcharset0 ";
        // ';' ends a font entry, so it is stripped from names.
        appendText(out, QString(fonts[i]).remove(u';'));
        out += ";}";
    }
    // The colour table opens with an empty entry, so run colours are numbered from 1.
    out += "}\r\n{\\colortbl;";
    for (const qint64 rgb : colors) {
        appendNumber(out, "\\red", (rgb >> 16) & 0xFF);
        appendNumber(out, "\\green", (rgb >> 8) & 0xFF);
        appendNumber(out, "\\blue", rgb & 0xFF);
        out += ';';
    }
    out += "}\r\n\\viewkind4\\uc1\r\n";

    for (const RichParagraph& para : doc.paragraphs) {
        // Each paragraph restarts from \pard, so settings never carry over from the one before;
        // left alignment needs no word.
        out += "\\pard";
        if (para.leftIndent != 0) appendNumber(out, "\\li", para.leftIndent);
        if (para.rightIndent != 0) appendNumber(out, "\\ri", para.rightIndent);
        if (para.firstIndent != 0) appendNumber(out, "\\fi", para.firstIndent);
        switch (para.align) {
        case RichAlign::Left:
            break;
        case RichAlign::Center:
            out += "\\qc";
            break;
        case RichAlign::Right:
            out += "\\qr";
            break;
        case RichAlign::Justify:
            out += "\\qj";
            break;
        }
        for (const RichRun& run : para.runs) {
            if (run.text.isEmpty()) continue;
            const RichCharFormat& f = run.format;
            // \plain before each run resets character formatting, so only the attributes a run
            // sets are written.
            out += "\\plain";
            if (f.bold) out += "\\b";
            if (f.italic) out += "\\i";
            if (f.underline) out += "\\ul";
            if (!f.fontName.isEmpty()) appendNumber(out, "\\f", fonts.indexOf(f.fontName, 1));
            if (f.pointSize > 0)
                appendNumber(out, "\\fs", std::clamp(qRound(f.pointSize * 2), 1, 32767));
            if (f.color >= 0) appendNumber(out, "\\cf", colors.indexOf(f.color & 0xFFFFFF) + 1);
            // The space ends the last control word, so the text cannot run into it.
            out += ' ';
            appendText(out, run.text);
        }
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

RichDoc LeRtf(const QByteArray& rtf, QStringList* perdidos) {
    // perdidos may be null; losses are then not recorded.
    return RtfReader(rtf, perdidos).read();
}
