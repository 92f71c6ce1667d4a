// The regular-expression mask mode with literal completion: fixed characters
// of the pattern are typed, deleted and stepped over by the mode itself, so the
// caret never rests between a character and the literals completed after it.
// Covered by tests/editors_mask/mask_regexprex_test.cpp, mask_modes_test.cpp and
// the masktyping fuzz target.
#pragma once

#include "editors/mask/maskeditregexprmode.h"

#include <QList>
#include <optional>

class TcxMaskEditRegExprExMode : public TcxMaskEditRegExprMode {
public:
    explicit TcxMaskEditRegExprExMode(IcxMaskTextTarget* editor);
    ~TcxMaskEditRegExprExMode() override;

    int MaskKindOf() const override { return emkRegExprEx; }
    QString EmptyMaskText() override { return m_prefix; }
    QString FormatThroughMask(const QString& text, bool focused) override;
    void PrepareSelectAll() override;
    bool TextFitsMask(const QString& text) override;
    void PasteStarting() override;
    bool KeyBackspace() override;
    bool KeyDelete() override;
    bool KeyEnd() override;
    bool KeyHome() override;
    bool KeyLeft() override;
    bool KeyRight() override;
    bool KeyChar(QChar& c) override;
    void SetModeText(const QString& text) override;
    void SyncModeValue() override;

    // Where the units of the shown text end, 0 and the text's length included:
    // the places the caret may rest at. Read again from the text at the start of
    // every handler.
    const QList<int>& unitBounds() const { return m_bounds; }

protected:
    void synchronize() override;
    void engineChanged() override;
    void textRestored() override;

private:
    // Restarts the engine (completion off) and offers every character of text;
    // false when one is refused.
    bool admit(const QString& text);
    // The literals completion adds at the engine's place; the engine moves past
    // them and completion is off again.
    QString complete();
    // Reads the unit bounds of text; answers how many of its characters the
    // pattern admits in order. Leaves the engine anywhere: callers admit the
    // head afterwards.
    int readBounds(const QString& text);
    int readBoundsAnew(const QString& text);
    // The common start of a handler: the shown text is read (and passed
    // through the mask if it is not a prefix the mask admits), the selection
    // is moved out to whole units, and head and tail follow. False without a
    // compiled mask or an editor.
    bool begin();
    int boundAtOrBefore(int pos) const;
    int boundAtOrAfter(int pos) const;
    bool hasPrefix(const QString& text) const;
    // Completes the literals at the end of head, taking them from the front
    // of tail where they already stand there.
    void completeHead(QString& head, QString& tail);
    // Shows head + tail with the caret after head: tail is kept when it still
    // fits after head (with the literals completion adds at its end), and
    // dropped otherwise.
    void finish(QString head, QString tail);
    // Deletes the selection [start, end) with its units; false when a fixed
    // prefix is all it held and the key was refused.
    bool deleteRange(int start, int end);
    void refuse();

    QList<int> m_bounds;
    // The text the bounds were read from, with the case rule of that reading
    // and its answer: each key reads again the text the key before left.
    struct BoundsReading {
        QString text;
        bool caseInsensitive = false;
        int admitted = 0;
    };
    std::optional<BoundsReading> m_boundsRead;
    QString m_literals; // what completion produced since it was last read
    QString m_prefix;   // the fixed text completion produces at the start
};
