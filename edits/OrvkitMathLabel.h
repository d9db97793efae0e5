#pragma once

#include <orvkit/framework/OrvkitColorSets.h>
#include <orvkit/framework/OrvkitComponent.h>

#include <QLabel>
#include <QList>

namespace orv {

/// The character that marks the next one as a symbol in a math caption.
inline constexpr char16_t kMathSymbolMark = u'^';

/// The symbol a character after the mark stands for: the Greek letter for a Latin one,
/// "^" for the mark itself, the mathematical sign of the symbol table (">" is "≥", "-"
/// is "±", "8" is "∈" ...), a blank for anything else. The one table of these symbols.
QChar MathSymbolFor(QChar key);

/// One piece of a math caption as drawn: a character (a surrogate pair stays whole), or
/// a symbol standing for the character after the mark.
struct TOrvMathGlyph {
    QString Text;
    bool Symbol = false;
    bool operator==(const TOrvMathGlyph&) const = default;
};

/// The pieces of a caption in drawing order. A mark at the end draws nothing; with
/// `showAccelChar` an "&" is an accelerator prefix and draws nothing either.
QList<TOrvMathGlyph> MathCaptionGlyphs(const QString& caption, bool showAccelChar);
/// The caption as it reads on screen ("A = B ^- ^m" reads "A = B ± μ").
QString MathCaptionText(const QString& caption, bool showAccelChar);

/// A label that draws mathematical symbols in its caption: "^" marks the next character
/// as a symbol (see MathSymbolFor). Symbols are Unicode characters drawn in the label's
/// own font, whose fallback fonts supply the glyphs. The caption is drawn character by
/// character, raised or sunken like any label, and stops past the right edge. A new
/// label has auto size off and left alignment.
class TOrvMathLabel : public TOrvComponentT<QLabel> {
    Q_OBJECT
    Q_PROPERTY(QString Version READ Version STORED false)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(orv::ColorSetEnums::TOrvLabelStyle LabelStyle READ LabelStyle WRITE SetLabelStyle)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
public:
    explicit TOrvMathLabel(QWidget* parent = nullptr);

    QString Version() const;

    /// The caption with its marks, as written; the accessible name is the caption as read.
    QString Caption() const { return text(); }
    void SetCaption(const QString& value);
    TOrvLabelStyle LabelStyle() const { return fLabelStyle; }
    void SetLabelStyle(TOrvLabelStyle value);
    bool ShowAccelChar() const { return fShowAccelChar; }
    void SetShowAccelChar(bool value);
    /// On, the label takes the size of its caption as drawn.
    bool AutoSize() const { return fAutoSize; }
    void SetAutoSize(bool value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void CaptionChanged();

    TOrvLabelStyle fLabelStyle = elsNormal;
    bool fShowAccelChar = true;
    bool fAutoSize = false;
};

} // namespace orv
