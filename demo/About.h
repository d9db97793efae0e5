#pragma once

#include <QDialog>
#include <QPoint>
#include <optional>

namespace orv {

class TOrvMemo;

/// The text of "About.Txt" in `folder` (the name exactly so); none when the file cannot
/// be read.
std::optional<QString> ReadAboutText(const QString& folder);

/// The maker's web address and support mail address the program shows.
QString MakerWebAddress();
QString SupportMailAddress();
/// The maker's two links, web and mail, hot-tracking, in Arial `pixelSize` pixels bold,
/// named OrvUrlLabel1 and OrvUrlLabel2.
void AddMakerLinks(QWidget& parent, QPoint web, QPoint mail, int pixelSize);

/// The About window: "About.Txt" from the program's folder in a read-only memo, the
/// maker's links and OK. Esc closes it. A missing file is reported in an error box and
/// leaves the memo empty.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    /// `folder` is where "About.Txt" is looked for; the program's folder when empty.
    explicit TAboutForm(QWidget* parent = nullptr, const QString& folder = {});

    TOrvMemo* Memo1() const { return fMemo1; }

    static constexpr int ClientWidth = 309;
    static constexpr int ClientHeight = 310;

private:
    TOrvMemo* fMemo1 = nullptr;
};

} // namespace orv
