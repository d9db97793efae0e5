#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/controls/OrvkitLaidOutText.h>
#include <orvkit/framework/OrvkitColorSets.h>
#include <orvkit/framework/OrvkitControl.h>
#include <orvkit/framework/OrvkitEdit.h>

#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QRect>

ORVKIT_EXPORT_BEGIN
namespace orv {

inline namespace LabelEnums {
Q_NAMESPACE

/// The side of its control a label stays on.
enum TOrvLabelAttachType { elaLeft, elaTop, elaRight, elaBottom };
Q_ENUM_NS(TOrvLabelAttachType)
/// Where a label above or below its control sits along it.
enum TOrvLabelAttachAlignH { elhLeft, elhCenter, elhRight };
Q_ENUM_NS(TOrvLabelAttachAlignH)
/// Where a label left or right of its control sits along it.
enum TOrvLabelAttachAlignV { elvTop, elvCenter, elvBottom };
Q_ENUM_NS(TOrvLabelAttachAlignV)
/// Where the text of a label sits between its top and bottom.
enum TTextLayout { tlTop, tlCenter, tlBottom };
Q_ENUM_NS(TTextLayout)
} // namespace LabelEnums

/// How a label sits beside the control it is attached to.
struct TOrvLabelAttachment {
    TOrvLabelAttachType Type = elaLeft;
    TOrvLabelAttachAlignH AlignH = elhLeft;
    TOrvLabelAttachAlignV AlignV = elvTop;
    int MarginH = 2;
    int MarginV = 2;
};

/// The top-left corner of a label of size `label` beside a control with the bounds
/// `control` (both in the same parent's coordinates). Centring halves with truncation
/// towards zero; the result saturates to coordinates Qt can hold.
QPoint AttachedPlace(const QRect& control, QSize label, const TOrvLabelAttachment& attachment);

/// The label base: text drawn flat, raised or sunken, hot tracking, and attachment to a
/// control it stays beside.
///
/// An attached label moves with its control (it watches the control's moves and resizes),
/// shares the control's parent (attaching moves it there), has the control as its buddy,
/// so its accelerator focuses the control, and snaps back when moved or resized away from
/// it. When the control is destroyed the label lets go of it and stays where it is.
///
/// The caption is plain text; with ShowAccelChar "&" marks the accelerator and "&&" is one
/// ampersand. With AutoSize the label takes the size of its caption (a right-aligned label
/// keeping its right edge, a word-wrapping one its width). Colours are system colours or
/// plain ones; system colours resolve through the palette and are drawn readable on the
/// background, colours a program sets as plain values are drawn as set.
class TOrvCustomLabel : public TOrvWinControlT<QLabel> {
    Q_OBJECT
    Q_PROPERTY(QString Version READ Version STORED false)
    Q_PROPERTY(orv::ColorSetEnums::TOrvLabelStyle LabelStyle READ LabelStyle WRITE SetLabelStyle)
    Q_PROPERTY(bool HotTrack READ HotTrack WRITE SetHotTrack)
    Q_PROPERTY(bool HotUnderline READ HotUnderline WRITE SetHotUnderline)
    Q_PROPERTY(orv::TColor HotColor READ HotColor WRITE SetHotColor)
    Q_PROPERTY(QWidget* AttachToControl READ AttachToControl WRITE WriteAttachToControl)
    Q_PROPERTY(orv::LabelEnums::TOrvLabelAttachType AttachType READ AttachType WRITE SetAttachType)
    Q_PROPERTY(orv::LabelEnums::TOrvLabelAttachAlignH AttachAlignH READ AttachAlignH WRITE SetAttachAlignH)
    Q_PROPERTY(orv::LabelEnums::TOrvLabelAttachAlignV AttachAlignV READ AttachAlignV WRITE SetAttachAlignV)
    Q_PROPERTY(int AttachMarginH READ AttachMarginH WRITE SetAttachMarginH)
    Q_PROPERTY(int AttachMarginV READ AttachMarginV WRITE SetAttachMarginV)
    Q_PROPERTY(int GlowSize READ GlowSize WRITE SetGlowSize)
    Q_PROPERTY(int Right READ Right WRITE SetRight STORED false)
    Q_PROPERTY(int Bottom READ Bottom WRITE SetBottom STORED false)
public:
    explicit TOrvCustomLabel(QWidget* parent = nullptr);
    ~TOrvCustomLabel() override;

    QString Version() const;

    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseExit;
    /// A left click: the button went down and came up over the label.
    TNotifyEvent OnClick;
    /// A left double click; its first click has fired OnClick.
    TNotifyEvent OnDblClick;

    TOrvLabelStyle LabelStyle() const { return fLabelStyle; }
    void SetLabelStyle(TOrvLabelStyle value);
    /// While the mouse is over the label its font takes HotColor and, with HotUnderline,
    /// an underline (without it, loses its underline); leaving puts both back.
    bool HotTrack() const { return fHotTrack; }
    void SetHotTrack(bool value);
    bool HotUnderline() const { return fHotUnderline; }
    void SetHotUnderline(bool value);
    TColor HotColor() const { return fHotColor; }
    void SetHotColor(TColor value);
    /// Whether the mouse is over the label.
    bool MouseOver() const { return fMouseOver; }

    /// The control to stay beside; none detaches. Raises for the label itself, one of its
    /// ancestors or a window without a parent, which have no side to stay on.
    QWidget* AttachToControl() const { return fAttachTo; }
    void SetAttachToControl(QWidget* value);
    TOrvLabelAttachType AttachType() const { return fAttachment.Type; }
    void SetAttachType(TOrvLabelAttachType value);
    /// Setting an alignment sets its margin (AttachMarginH for AlignH) to 0.
    TOrvLabelAttachAlignH AttachAlignH() const { return fAttachment.AlignH; }
    void SetAttachAlignH(TOrvLabelAttachAlignH value);
    TOrvLabelAttachAlignV AttachAlignV() const { return fAttachment.AlignV; }
    void SetAttachAlignV(TOrvLabelAttachAlignV value);
    int AttachMarginH() const { return fAttachment.MarginH; }
    void SetAttachMarginH(int value);
    int AttachMarginV() const { return fAttachment.MarginV; }
    void SetAttachMarginV(int value);
    /// Places the label beside its control; nothing without one.
    void PlaceAttached();

    /// The glow of the text under a desktop's visual styles; there are none here, so the
    /// text is drawn plainly whatever its value (kept, at least 0).
    int GlowSize() const { return fGlowSize; }
    void SetGlowSize(int value);

    void SetRight(int value) override;
    void SetBottom(int value) override;

    // The host label's members; TOrvkitLabel publishes them.
    QString Caption() const { return text(); }
    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment value);
    TTextLayout Layout() const { return fLayout; }
    void SetLayout(TTextLayout value);
    bool AutoSize() const { return fAutoSize; }
    void SetAutoSize(bool value);
    bool WordWrap() const { return fWordWrap; }
    void SetWordWrap(bool value);
    bool ShowAccelChar() const { return fShowAccelChar; }
    void SetShowAccelChar(bool value);
    /// The background colour; setting it turns ParentColor off.
    void SetColor(TColor value);
    /// On (the default), the parent's background shows behind the text, as the parent
    /// draws it; off, the label fills its area with Color unless it is Transparent.
    bool ParentColor() const { return fParentColor; }
    void SetParentColor(bool value);
    /// Without it the label fills its area with its colour before drawing the text.
    bool Transparent() const { return fTransparent; }
    void SetTransparent(bool value);
    /// The control the accelerator focuses (the buddy while ShowAccelChar is on).
    QWidget* FocusControl() const { return fFocusControl; }
    void SetFocusControl(QWidget* value);

    /// The size the caption takes as drawn, at the label's width when it wraps words.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void mouseEntered();
    void mouseExited();
    void clicked();
    void doubleClicked();

protected:
    void SetCaption(const QString& value);
    /// The flags the caption is drawn and measured with.
    int TextFlags() const;
    /// The colour of the text: the font's, grey when disabled; a system colour is kept
    /// readable on the background.
    QColor TextColor() const;
    /// Draws `text` in `rect` with the label's style and state colours.
    virtual void DoDrawText(QPainter& canvas, const QRect& rect, const QString& text, int flags);
    /// Takes the size of the caption when AutoSize is on.
    void AdjustBounds();
    virtual void Click();
    virtual void DblClick();

    void MouseEnter() override;
    void MouseLeave() override;
    void FontChanged() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void WriteAttachToControl(QWidget* value);
    void Detach();
    void ShareParentWith(QWidget& control);
    void ApplyHot();
    void RemoveHot();
    void ApplyBuddy();
    QColor BackgroundColor() const;

    TOrvLabelStyle fLabelStyle = elsNormal;
    bool fHotTrack = false;
    bool fHotUnderline = true;
    TColor fHotColor = clHighlight;
    bool fMouseOver = false;
    bool fHotApplied = false;
    TColor fSavedFontColor = clWindowText;
    bool fSavedUnderline = false;
    QPointer<QWidget> fAttachTo;
    TOrvLabelAttachment fAttachment;
    bool fPlacing = false;
    int fGlowSize = 0;
    TAlignment fAlignment = taLeftJustify;
    TTextLayout fLayout = tlTop;
    bool fAutoSize = true;
    bool fWordWrap = false;
    bool fShowAccelChar = true;
    bool fTransparent = false;
    bool fParentColor = true;
    bool fAdjusting = false;
    // Laying the caption out is most of what a label costs; a label is measured again for
    // each change while it is set up, mostly of things that leave the text as it was.
    struct TMeasured {
        QString text;
        QFont font;
        int width = -1;
        int flags = 0;
        QRect bounds;
    };
    mutable TMeasured fMeasured;
    TOrvLaidOutText fLaidOut;
    bool fClickPending = false;
    QPointer<QWidget> fFocusControl;
};

/// The plain label: publishes the host label's members.
class TOrvkitLabel : public TOrvCustomLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(orv::EditEnums::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(orv::LabelEnums::TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(QWidget* FocusControl READ FocusControl WRITE SetFocusControl)
    Q_PROPERTY(orv::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(orv::TColor FontColor READ FontColor WRITE SetFontColor)
public:
    explicit TOrvkitLabel(QWidget* parent = nullptr);
    TOrvkitLabel(const QString& caption, QWidget* parent);

    using TOrvCustomLabel::SetCaption;
};

} // namespace orv
ORVKIT_EXPORT_END
