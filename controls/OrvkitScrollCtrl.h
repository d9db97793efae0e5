#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/core/OrvkitGlobals.h>
#include <orvkit/framework/OrvkitColorSets.h>
#include <orvkit/framework/OrvkitControl.h>
#include <orvkit/framework/OrvkitPlatform.h>
#include <orvkit/framework/OrvkitUICtrl.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPointer>
#include <memory>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// What the memo and the list box share on top of their Qt scroll area: state colours
/// from their own edit colour set or, whenever a UI control with a set is attached, the
/// UI control's set; the flat border; hot tracking; the read-only flag; the UI control
/// protocol. The descendant declares the Qt properties and its Redraw.
template <class Base>
class TOrvScrollCtrlT : public TOrvWinControlT<Base>, public IOrvUIClient {
    static_assert(std::is_base_of_v<QAbstractScrollArea, Base>, "a scroll control stands on a scroll area");

public:
    explicit TOrvScrollCtrlT(QWidget* parent = nullptr)
        : TOrvWinControlT<Base>(parent), fColorSet(std::make_unique<TOrvEditColorSet>())
    {
        fColorSet->Hook([this] { ColorSetChanged(); }, [this] { this->Redraw(); }, [this] { ParentColorRequested(); },
                        [this] {
                            if (!this->Designing() && !this->Loading())
                                this->SetParentFont(true);
                        });
        // The state colours go to the text area's roles.
        this->setBackgroundRole(QPalette::Base);
        this->setForegroundRole(QPalette::Text);
    }
    ~TOrvScrollCtrlT() override
    {
        if (fUICtrl)
            fUICtrl->RemoveFromNotifyList(this);
        fColorSet->Unhook();
    }
    TOrvScrollCtrlT(const TOrvScrollCtrlT&) = delete;
    TOrvScrollCtrlT& operator=(const TOrvScrollCtrlT&) = delete;

    QString Version() const { return QString::fromLatin1(OrvkitVersion); }

    /// The own set.
    TOrvEditColorSet& ColorSet() const { return *fColorSet; }
    TOrvEditColorSet* ColorSetPtr() const { return fColorSet.get(); }
    /// The set in use: the UI control's whenever one with a set is attached.
    const TOrvEditColorSet& EffectiveColorSet() const
    {
        if (fUICtrl && fUICtrl->ColorSet())
            return *fUICtrl->ColorSet();
        return *fColorSet;
    }
    TOrvUICtrl* UICtrl() const { return fUICtrl; }
    void SetUICtrl(TOrvUICtrl* value)
    {
        if (!Reattach(*this, fUICtrl, value))
            return;
        ApplyTabStop();
        UpdateColors(true);
    }
    TOrvUIUsageTypes UIUsage() const { return fUIUsage; }
    void SetUIUsage(TOrvUIUsageTypes value)
    {
        if (value == fUIUsage)
            return;
        fUIUsage = value;
        ApplyTabStop();
        UpdateColors(true);
    }

    bool ReadOnly() const { return fReadOnly; }

    bool Focused() const { return fFocused; }
    bool MouseOver() const { return fMouseOver; }
    bool InUpdate() const { return fInUpdate; }

    bool DecideSpecial()
    {
        return DecideSpecialColor(fUICtrl, fUIUsage, *fColorSet, OnSpecialColor, this->PopupMenu() != nullptr,
                                  this->PopupMenuAutoPopup(), this);
    }
    void BeginUpdate() { fInUpdate = true; }
    void EndUpdate()
    {
        fInUpdate = false;
        UpdateColors(true);
    }

    // IOrvUIClient
    void UpdateColorSet() override { UpdateColors(true); }

    TNotifyEvent OnColorSetChange;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseExit;
    TOrvSpecialColorEvent OnSpecialColor;

protected:
    /// Stores the read-only flag, sets the tab stop by the navigation rule and recolours;
    /// the descendant passes the flag on to its Qt widget first.
    void StoreReadOnly(bool value)
    {
        fReadOnly = value;
        ApplyTabStop();
        UpdateColors(true);
    }
    TOrvNavigation EffectiveNavigation() const { return orv::EffectiveNavigation(fUICtrl, fUIUsage); }
    TOrvBlankSettings EffectiveBlanks(const TOrvBlankSettings& own) const
    {
        return orv::EffectiveBlanks(fUICtrl, fUIUsage, btAll, own);
    }
    /// A key the control refuses: the system beep.
    virtual void RefuseKey() { orv::Beep(); }

    /// Resolves the colours for the current state and applies them.
    void UpdateColors(bool invalidate)
    {
        if (fInUpdate)
            return;
        const TOrvEditColorSet& set = EffectiveColorSet();
        if (set.RWColor() == clNone) {
            this->SetParentColor(false);
            this->SetParentColor(true);
        }
        TColor color = this->Color();
        TColor fontColor = this->FontColor();
        TFontStyles fontStyle = this->FontStyle();
        const bool special = DecideSpecial();
        set.GetColorStates(this->isEnabled(), fReadOnly, special, fMouseOver, fFocused, fontStyle, fontColor, color);
        ApplyColors(color, fontColor, fontStyle);
        if (invalidate) {
            this->update();
            this->viewport()->update();
        }
    }

    virtual void ColorSetChanged()
    {
        if (!this->Loading() && OnColorSetChange)
            OnColorSetChange(this);
        UpdateColors(true);
    }
    void ParentColorRequested()
    {
        if (this->Designing() || this->Loading())
            return;
        this->SetParentColor(false);
        this->SetParentColor(true);
    }

    void DoEnter() override
    {
        fFocused = true;
        UpdateColors(true);
        TOrvWinControlT<Base>::DoEnter();
    }
    void DoExit() override
    {
        fFocused = false;
        UpdateColors(true);
        TOrvWinControlT<Base>::DoExit();
    }
    void MouseEnter() override
    {
        if (!this->Designing()) {
            fMouseOver = true;
            if (EffectiveColorSet().HotTracking())
                UpdateColors(true);
        }
        if (OnMouseEnter)
            OnMouseEnter(this);
    }
    void MouseLeave() override
    {
        if (!this->Designing()) {
            fMouseOver = false;
            if (EffectiveColorSet().HotTracking())
                UpdateColors(true);
        }
        if (OnMouseExit)
            OnMouseExit(this);
    }
    void EnabledChanged() override { UpdateColors(true); }
    void FontChanged() override { UpdateColors(true); }

    bool event(QEvent* e) override
    {
        const bool handled = TOrvWinControlT<Base>::event(e);
        // The frame paints in the scroll area's own paint event; the flat border goes on top.
        if (e->type() == QEvent::Paint) {
            const TOrvEditColorSet& set = EffectiveColorSet();
            if (set.Flat()) {
                QPainter canvas(this);
                const bool live = !this->Designing();
                set.FlattenControl(canvas, WindowRect(*this), InheritedPalette(*this), fReadOnly, this->Color(),
                                   live && fMouseOver, live && fFocused, this->isEnabled());
            }
        }
        return handled;
    }
    /// The viewport's paint: the scroll area's own, without the window painter of the
    /// control base, which cannot paint on the frame from there.
    void paintEvent(QPaintEvent* e) override { Base::paintEvent(e); }

private:
    void ApplyTabStop()
    {
        this->SetTabStop(!fReadOnly || !EffectiveNavigation().NoTabStopOnReadOnly);
    }

    void ApplyColors(TColor color, TColor fontColor, TFontStyles fontStyle)
    {
        this->SetStateColors(color, fontColor, IsFixedDefaultColor(color),
                             IsSystemColor(fontColor) || IsFixedDefaultColor(fontColor));
        if (fontStyle != this->FontStyle())
            this->SetFontStyle(fontStyle);
    }

    std::unique_ptr<TOrvEditColorSet> fColorSet;
    QPointer<TOrvUICtrl> fUICtrl;
    TOrvUIUsageTypes fUIUsage = TOrvUIUsageTypes::All();
    bool fReadOnly = false;
    bool fFocused = false;
    bool fMouseOver = false;
    bool fInUpdate = false;
};

} // namespace orv
ORVKIT_EXPORT_END
