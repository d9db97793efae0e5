// The main window's bottom panel and the About window, driven as a user would.
#include <orvkit/controls/OrvkitCheckBox.h>
#include <orvkit/controls/OrvkitColorComboBox.h>
#include <orvkit/controls/OrvkitMemo.h>
#include <orvkit/controls/OrvkitTimeStatus.h>
#include <orvkit/demo/About.h>
#include <orvkit/demo/ControlsMain.h>
#include <orvkit/edits/OrvkitFloatEdit.h>
#include <orvkit/framework/OrvkitEdit.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace orv;

// Builds a fresh main window for each test, passing a function that always returns 0.5. It is
// shown so that grabs and clicks land on visible widgets, and the caller owns it.
std::unique_ptr<TForm1> ShownForm()
{
    auto form = std::make_unique<TForm1>(nullptr, [] { return 0.5; });
    form->show();
    return form;
}

/// The message boxes shown while it lives, instead of showing them.
class TBoxCatcher {
public:
    // Installs a hook that appends each message-box text to Texts instead of showing the box, and
    // keeps the hook it replaced.
    TBoxCatcher()
    {
        fOld = SetMessageBoxHook([this](QWidget*, const QString& text, bool) { Texts << text; });
    }
    // Puts the replaced hook back, so nested catchers unwind in reverse order of scope; copying is
    // deleted because two copies would both restore the same old hook.
    ~TBoxCatcher() { SetMessageBoxHook(fOld); }
    TBoxCatcher(const TBoxCatcher&) = delete;
    TBoxCatcher& operator=(const TBoxCatcher&) = delete;
    QStringList Texts;

private:
    TOrvMessageBoxHook fOld;
};

/// A pixel inside the frame, left of a right-aligned number.
QColor Background(QWidget& w)
{
    // Reads the rendered grab rather than the palette, so the result is the colour actually
    // painted: x = 4 at half height, for example row 10 of a 20-pixel-tall edit.
    const QImage image = w.grab().toImage();
    return image.pixelColor(4, image.height() / 2);
}

void Click(QWidget& w)
{
    // Clicks 6 pixels from the left edge at mid-height, with no modifier keys.
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(6, w.height() / 2));
}

TEST(Shell, ThePanelMirrorsTheStylesAndTheTimerRuns)
{
    const auto form = ShownForm();
    const TBottomPanel& p = form->BottomPanel();
    // On start only the flat switch is ticked, and each colour picker holds its starting colour.
    EXPECT_TRUE(p.FlatCB->Checked());
    EXPECT_FALSE(p.HotCB->Checked());
    EXPECT_FALSE(p.ROCB->Checked());
    EXPECT_FALSE(p.DisabledCB->Checked());
    EXPECT_EQ(p.ROCCB->SelectColor(), TColor(0x00FFFFF0));
    EXPECT_EQ(p.FocusCCB->SelectColor(), TColor(0x0080FFFF));
    EXPECT_EQ(p.HotCCB->SelectColor(), TColor(0x00FFFF00));
    EXPECT_TRUE(p.OrvTimerLabel1->IsActive());
    // Each switch and the read-only colour picker must point, through its UICtrl property, at the
    // form's main state control; the object name labels any failure.
    for (QWidget* w : std::initializer_list<QWidget*>{p.ROCB, p.HotCB, p.DisabledCB, p.FlatCB, p.ROCCB})
        EXPECT_EQ(w->property("UICtrl").value<TOrvUICtrl*>(), form->OrvUICtrl1()) << w->objectName().toStdString();
}

TEST(Shell, TickingEachSwitchRestylesTheControlsAndUntickingUndoesIt)
{
    const auto form = ShownForm();
    const TBottomPanel& p = form->BottomPanel();
    auto* edit = form->findChild<TOrvFloatEdit*>(QStringLiteral("OrvFloatEdit1"));
    ASSERT_NE(edit, nullptr);

    Click(*p.ROCB);
    EXPECT_TRUE(p.ROCB->Checked());
    EXPECT_TRUE(edit->ReadOnly());
    for (const char* name : {"OrvFloatEdit1", "OrvFloatEdit2", "OrvFloatEdit3", "OrvDMSEdit1"}) {
        auto* e = form->findChild<TOrvBaseEdit*>(QLatin1String(name));
        ASSERT_NE(e, nullptr) << name;
        // The expected colour is converted with the edit's own palette, so it matches what the
        // grab of that edit shows.
        EXPECT_EQ(Background(*e), ColorToQColor(0x00FFFFF0, e->palette())) << name << " shows the read-only colour";
    }
    // Ticking read-only leaves the switch itself enabled, which is what lets the user untick it
    // again.
    EXPECT_TRUE(p.ROCB->isEnabled()) << "the switch is no item of the state control";
    Click(*p.ROCB);
    EXPECT_FALSE(edit->ReadOnly());

    Click(*p.DisabledCB);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(p.DisabledCB->isEnabled());
    Click(*p.DisabledCB);
    EXPECT_TRUE(edit->isEnabled());

    Click(*p.FlatCB);
    // Unticking flat turns flatness off in the main and group styles.
    EXPECT_FALSE(form->OrvUICtrl1()->ColorSet()->Flat());
    EXPECT_FALSE(form->GrpUICtrl()->ColorSet()->Flat());
    // The line style keeps its own switches; a line edit is flat by nature.
    EXPECT_TRUE(form->LineUICtrl()->ColorSet()->LineEdit());
    EXPECT_TRUE(form->LineUICtrl()->ColorSet()->Flat());
    EXPECT_EQ(form->LineUICtrl()->ColorSet()->RWColor(), clBtnFace);

    Click(*p.HotCB);
    EXPECT_TRUE(form->OrvUICtrl1()->ColorSet()->HotTracking());
    EXPECT_TRUE(form->GrpUICtrl()->ColorSet()->HotTracking());
}

TEST(Shell, PickingTheReadOnlyColourRecoloursReadOnlyControlsAtOnce)
{
    const auto form = ShownForm();
    const TBottomPanel& p = form->BottomPanel();
    auto* edit = form->findChild<TOrvFloatEdit*>(QStringLiteral("OrvFloatEdit1"));
    ASSERT_NE(edit, nullptr);
    // Making the controls read-only first means the new read-only colour shows at once in the
    // painted edit.
    form->SetControlsReadOnly(true);

    p.ROCCB->setFocus();
    QTest::keyClick(p.ROCCB, Qt::Key_Down);
    const TColor picked = p.ROCCB->SelectColor();
    // The picked colour must differ from the starting one, so the equalities below prove the
    // change spread and are not just the starting value matching.
    ASSERT_NE(picked, TColor(0x00FFFFF0));
    EXPECT_EQ(form->OrvUICtrl1()->ColorSet()->ROColor(), picked);
    EXPECT_EQ(form->GrpUICtrl()->ColorSet()->ROColor(), picked);
    EXPECT_EQ(Background(*edit), ColorToQColor(picked, edit->palette()));

    p.FocusCCB->setFocus();
    QTest::keyClick(p.FocusCCB, Qt::Key_Down);
    EXPECT_EQ(form->OrvUICtrl1()->ColorSet()->FocusColor(), p.FocusCCB->SelectColor());
    p.HotCCB->setFocus();
    QTest::keyClick(p.HotCCB, Qt::Key_Down);
    EXPECT_EQ(form->OrvUICtrl1()->ColorSet()->HotColor(), p.HotCCB->SelectColor());
}

TEST(Shell, TheAboutWindowShowsAboutTxtOrSaysItIsMissing)
{
    // The directory starts empty, so the first About window finds no About.Txt.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        // This scope ends the catcher and the window before the file is written, which restores
        // the previous hook.
        TBoxCatcher boxes;
        TAboutForm about(nullptr, dir.path());
        // Exactly one box is shown, carrying the missing-file text; the memo stays empty, but the
        // title and size are set anyway.
        EXPECT_EQ(boxes.Texts, QStringList{QStringLiteral("About.Txt not found!")});
        EXPECT_TRUE(about.Memo1()->Text().isEmpty());
        EXPECT_EQ(about.windowTitle(), QStringLiteral("About Orvkit"));
        EXPECT_EQ(about.size(), QSize(309, 310));
    }
    QFile file(dir.filePath(QStringLiteral("About.Txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Orvkit\nline two\n");
    file.close();

    TBoxCatcher boxes;
    TAboutForm about(nullptr, dir.path());
    EXPECT_TRUE(boxes.Texts.isEmpty());
    // With the file present no box appears, and the memo holds the file verbatim, including the
    // trailing newline.
    EXPECT_EQ(about.Memo1()->Text(), QStringLiteral("Orvkit\nline two\n"));
    EXPECT_TRUE(about.Memo1()->ReadOnly());
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

TEST(Shell, TheAboutButtonOpensTheWindowModallyAndFreesIt)
{
    const auto form = ShownForm();
    TBoxCatcher boxes;
    QString seen;
    // The zero-delay timer fires only once events are processed inside the modal loop that click()
    // enters; it records the title and rejects the dialog so click() can return.
    QTimer::singleShot(0, [&seen] {
        if (auto* about = qobject_cast<TAboutForm*>(QApplication::activeModalWidget())) {
            seen = about->windowTitle();
            about->reject();
        }
    });
    form->BottomPanel().AboutBtn->click();
    EXPECT_EQ(seen, QStringLiteral("About Orvkit"));
    // After the dialog closes, no About window is left among the form's children.
    EXPECT_EQ(form->findChild<TAboutForm*>(), nullptr);
}

} // namespace
