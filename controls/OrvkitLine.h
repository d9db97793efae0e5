#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <orvkit/framework/OrvkitColors.h>
#include <orvkit/framework/OrvkitComponent.h>

#include <QWidget>

ORVKIT_EXPORT_BEGIN
namespace orv {

inline namespace LineEnums {
Q_NAMESPACE
/// Which way a diagonal line runs: up from the bottom-left or down from the top-left.
enum TOrvLineDirection { eldInclining, eldDeclining };
Q_ENUM_NS(TOrvLineDirection)
} // namespace LineEnums

/// The default colour of the lines: the window text colour, so a line shows on any palette.
inline constexpr TColor kDefaultLineColor = clWindowText;

/// The rows (or columns) a pen of `penWidth` pixels covers when centred on `centre`, as
/// [first, first + penWidth): the half below the centre takes the odd pixel.
inline int PenBandStart(int centre, int penWidth)
{
    return centre - penWidth / 2;
}

/// What the three lines share: colour, width and their bounds. They draw aliased, in
/// exact pixels, and take no input.
class TOrvCustomLine : public TOrvComponentT<QWidget> {
    Q_OBJECT
    Q_PROPERTY(QString Version READ Version STORED false)
    Q_PROPERTY(orv::TColor LineColor READ LineColor WRITE SetLineColor)
    Q_PROPERTY(int LineWidth READ LineWidth WRITE SetLineWidth)
    Q_PROPERTY(int Right READ Right WRITE SetRight STORED false)
    Q_PROPERTY(int Bottom READ Bottom WRITE SetBottom STORED false)
public:
    explicit TOrvCustomLine(QWidget* parent, QSize size);

    QString Version() const;

    /// System colours resolve through the palette when drawn.
    TColor LineColor() const { return fLineColor; }
    void SetLineColor(TColor value);
    /// The pen width in pixels, at least 0.
    virtual int LineWidth() const = 0;
    virtual void SetLineWidth(int value) = 0;

    int Right() const;
    int Bottom() const;
    void SetRight(int value);
    void SetBottom(int value);

protected:
    QColor PenColor() const;

private:
    TColor fLineColor = kDefaultLineColor;
};

/// A horizontal line: its height is its width, and setting either sets the other.
class TOrvHLine : public TOrvCustomLine {
    Q_OBJECT
public:
    explicit TOrvHLine(QWidget* parent = nullptr);

    int LineWidth() const override { return height(); }
    void SetLineWidth(int value) override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

/// A vertical line: its width is the line's width, and setting either sets the other.
class TOrvVLine : public TOrvCustomLine {
    Q_OBJECT
public:
    explicit TOrvVLine(QWidget* parent = nullptr);

    int LineWidth() const override { return width(); }
    void SetLineWidth(int value) override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

/// A diagonal line from corner to corner; its width does not change its size.
class TOrvDLine : public TOrvCustomLine {
    Q_OBJECT
    Q_PROPERTY(orv::LineEnums::TOrvLineDirection LineDirection READ LineDirection WRITE SetLineDirection)
public:
    explicit TOrvDLine(QWidget* parent = nullptr);

    int LineWidth() const override { return fLineWidth; }
    void SetLineWidth(int value) override;
    TOrvLineDirection LineDirection() const { return fLineDirection; }
    void SetLineDirection(TOrvLineDirection value);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int fLineWidth = 1;
    TOrvLineDirection fLineDirection = eldInclining;
};

} // namespace orv
ORVKIT_EXPORT_END
