#pragma once
// Whether a text shown in a language is made of that language's texts: every word of it must lie
// in a row of the language in the text tables (a row's text, each line of it, each piece between
// its placeholders), or be a number, a unit, a symbol or a designation of the allowed tokens, or
// come from the project (names and data the user typed, the file's name). A word of any other
// language is found whatever word it is; nothing depends on a list of foreign words. A fill mark
// left in a shown text is found as well.
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

#include "support/LanguageWords.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextTable.h"

namespace interface_language {

// Words that are no language's: units, symbols, standards, product and company designations and
// the program's own name. A word with a digit in it (M12x60, 28/15, C30/37, A4-70) is a
// designation or a value and needs no entry.
inline const QSet<QString>& allowedTokens() {
    static const QSet<QString> tokens = {
        // units and unit-like abbreviations
        QStringLiteral("mm"),
        QStringLiteral("cm"),
        QStringLiteral("m"),
        QStringLiteral("kN"),
        QStringLiteral("kNm"),
        QStringLiteral("N"),
        QStringLiteral("Nm"),
        QStringLiteral("MPa"),
        QStringLiteral("min"),
        QStringLiteral("dpi"),
        QStringLiteral("px"),
        QStringLiteral("N/mm²"),
        // standards and bodies
        QStringLiteral("CEN"),
        QStringLiteral("TS"),
        QStringLiteral("EOTA"),
        QStringLiteral("TR"),
        QStringLiteral("ETA"),
        QStringLiteral("EN"),
        QStringLiteral("DIN"),
        QStringLiteral("ISO"),
        // the program, its maker, its products and file kinds
        QStringLiteral("Qorvane"),
        QStringLiteral("Qorvane-VIRN"),
        QStringLiteral("VIRN"),
        QStringLiteral("VIRN-CE"),
        QStringLiteral("QOR"),
        QStringLiteral("QOR-ARV"),
        QStringLiteral("ARV"),
        QStringLiteral("HS"),
        QStringLiteral("HS/QOR"),
        QStringLiteral("DXF"),
        QStringLiteral("PDF"),
        QStringLiteral("dxf"),
        QStringLiteral("pdf"),
        QStringLiteral("qor"),
        QStringLiteral("Ver"),
        // symbols of actions, resistances, utilisations and material values with their indices
        QStringLiteral("NEd"),
        QStringLiteral("NRd"),
        QStringLiteral("VEd"),
        QStringLiteral("VRd"),
        QStringLiteral("cp"),
        QStringLiteral("ßN"),
        QStringLiteral("ßV"),
        QStringLiteral("ßVx"),
        QStringLiteral("ßVy"),
        QStringLiteral("Nd"),
        QStringLiteral("Ng"),
        QStringLiteral("Nq"),
        QStringLiteral("Vxd"),
        QStringLiteral("Vxg"),
        QStringLiteral("Vxq"),
        QStringLiteral("Vyd"),
        QStringLiteral("Vyg"),
        QStringLiteral("Vyq"),
        QStringLiteral("xd"),
        QStringLiteral("yd"),
        QStringLiteral("zd"),
        QStringLiteral("Ek"),
        QStringLiteral("Fat"),
        QStringLiteral("fck"),
        QStringLiteral("cube"),
        QStringLiteral("hef"),
        QStringLiteral("fyk"),
        QStringLiteral("Mxd"),
        QStringLiteral("Myd"),
        QStringLiteral("Mzd"),
        QStringLiteral("Cnom"),
    };
    return tokens;
}

// Designations of more than one word, and the contact data of the about box (company names and
// addresses, placeholders until the deployment supplies the real ones): names, not words of a
// language.
inline const QStringList& allowedPhrases() {
    static const QStringList phrases = {
        QStringLiteral("VIRN Plus"),
        QStringLiteral("Qorvane Deutschland GmbH"),
        QStringLiteral("Partner company 1"),
        QStringLiteral("Partner company 2"),
        QStringLiteral("Musterstraße 1"),
        QStringLiteral("00000 Musterstadt, Deutschland"),
        QStringLiteral("Tel."),
        QStringLiteral("Fax"),
    };
    return phrases;
}

// The pieces of a row's text that stand on screen as they are: its lines, cut at the
// placeholders %1 .. %9, without the blanks at their ends.
inline QStringList piecesOf(const char* text) {
    static const QRegularExpression cuts(QStringLiteral("\\n|%[1-9]"));
    QStringList out;
    for (const QString& piece : QString::fromUtf8(text).split(cuts)) {
        const QString t = piece.trimmed();
        if (!t.isEmpty()) out << t;
    }
    return out;
}

inline bool latinLetter(QChar c) {
    return c.isLetter() && c.script() == QChar::Script_Latin;
}

// Every piece a text of the language may be made of, longest first.
class Vocabulary {
public:
    // The rows of `language` (0 German .. 3 French) of every text table, and the project's own
    // texts (read from the model by the caller).
    Vocabulary(int language, const QStringList& projectTexts) {
        auto add = [&](std::span<const TextRow> rows) {
            for (const TextRow& r : rows) {
                const char* t = language == 0 ? r.de : language == 1 ? r.en : language == 2 ? r.zh : r.fr;
                if (t == kNotSet || t == kComposed) continue;
                pieces_ << piecesOf(t);
            }
        };
        add(interfaceTextRows());
        add(addedInterfaceTextRows());
        add(reportTextRows());
        for (const QString& p : projectTexts)
            if (!p.trimmed().isEmpty()) pieces_ << p.trimmed();
        pieces_ << allowedPhrases();
        pieces_.removeDuplicates();
        std::sort(pieces_.begin(), pieces_.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
    }

    // The words of `text` that neither a piece nor an allowed token explains, after the fill
    // marks it still holds ("%1", "{0}"): a mark is no word of any language, and a text on screen
    // has each filled.
    QStringList strangers(const QString& text) const {
        QStringList out;
        for (const std::string& mark : language_words::unfilledMarks(text.toStdString()))
            out << QString::fromStdString(mark);
        std::vector<bool> covered(static_cast<size_t>(text.size()), false);
        // mail and web addresses are names
        static const QRegularExpression address(QStringLiteral("\\S+@\\S+|www\\.\\S+"));
        for (auto it = address.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            std::fill(covered.begin() + m.capturedStart(), covered.begin() + m.capturedEnd(), true);
        }
        for (const QString& piece : pieces_) {
            for (qsizetype at = text.indexOf(piece); at >= 0; at = text.indexOf(piece, at + 1)) {
                const qsizetype end = at + piece.size();
                // a piece covers whole words only: "Charge" is no part of "Charges"
                if (at > 0 && latinLetter(text.at(at - 1)) && latinLetter(piece.front())) continue;
                if (end < text.size() && latinLetter(text.at(end)) && latinLetter(piece.back())) continue;
                std::fill(covered.begin() + at, covered.begin() + end, true);
            }
        }
        // words: runs of letters and digits, with the joiners that designations hold
        static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+(?:[-/._][\\p{L}\\p{N}]+)*"));
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString w = m.captured();
            bool open = false;
            for (qsizetype i = m.capturedStart(); i < m.capturedEnd(); ++i)
                if (text.at(i).isLetter() && !covered[static_cast<size_t>(i)]) open = true;
            if (!open) continue;
            if (std::any_of(w.begin(), w.end(), [](QChar c) { return c.isDigit(); })) continue;
            if (allowedTokens().contains(w)) continue;
            // a symbol: one Latin letter, or Greek letters with at most one Latin index letter
            const bool greek =
                std::any_of(w.begin(), w.end(), [](QChar c) { return c.script() == QChar::Script_Greek; });
            if ((w.size() == 1 && latinLetter(w.front())) || (greek && w.size() <= 2)) continue;
            // the words of the text that no piece covered, Chinese ones character by character
            QString stranger;
            for (qsizetype i = m.capturedStart(); i < m.capturedEnd(); ++i)
                if (!covered[static_cast<size_t>(i)] || latinLetter(text.at(i))) stranger += text.at(i);
            out << (w.front().script() == QChar::Script_Latin ? w : stranger);
        }
        return out;
    }

private:
    QStringList pieces_;
};

} // namespace interface_language
