#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/controls/OrvkitLabel.h>

#include <QList>

ORVKIT_EXPORT_BEGIN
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
/// label has auto size off and left alignment; like any label it can stay beside a
/// control it is attached to.
class TOrvMathLabel : public TOrvCustomLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(orv::LabelEnums::TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(orv::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
public:
    explicit TOrvMathLabel(QWidget* parent = nullptr);

    /// The caption with its marks, as written; the accessible name is the caption as read.
    void SetCaption(const QString& value);
    void SetShowAccelChar(bool value);

    /// The caption as drawn, one pixel more each way for the raised and sunken passes.
    QSize sizeHint() const override;

protected:
    void DoDrawText(QPainter& canvas, const QRect& rect, const QString& text, int flags) override;

private:
    void UpdateAccessibleName();
};

} // namespace orv
ORVKIT_EXPORT_END
