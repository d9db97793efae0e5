/*
 * Uses the installed library as an outside program would: formats a grouped number under English
 * settings, installs the German catalogue the library carries and translates a math error message.
 * It exits 0 only when all three match.
 */
#include <orvkit/core/OrvkitConvert.h>
#include <orvkit/core/OrvkitFormatSettings.h>
#include <orvkit/core/OrvkitMathErrors.h>
#include <orvkit/core/OrvkitTranslator.h>

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::FormatSettings = orv::EnglishFormatSettings();
    const QString text = orv::FloatToGroupedText(1234567.891L, 2, false);
    std::puts(text.toUtf8().constData());
    // The German catalogue travels inside the installed library.
    const bool german = orv::InstallOrvkitTranslator(QLocale(QLocale::German));
    const QString message = orv::MathMessageText(orv::emmDivisionByZero);
    std::puts(message.toUtf8().constData());
    return text == QStringLiteral("1,234,567.89") && german && message == QStringLiteral("Division durch Null") ? 0 : 1;
}
