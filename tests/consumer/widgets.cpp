/*
 * Builds a float edit offscreen under English settings and exits 0 only when 2.5, set through
 * SetAsFloat, reads back unchanged.
 */
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/edits/OrvkitFloatEdit.h>

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    orv::FormatSettings = orv::EnglishFormatSettings();
    orv::TOrvFloatEdit edit;
    edit.SetAsFloat(2.5);
    std::puts(edit.text().toUtf8().constData());
    return edit.AsFloat() == 2.5 ? 0 : 1;
}
