#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <QLocale>
#include <QString>

ORVKIT_EXPORT_BEGIN
namespace orv {

/// Installs the suite's message catalogue for `locale` into the application, replacing the one
/// an earlier call installed. Messages, captions, hints, unit words and colour names then come
/// out in that language; month and day names follow the locale itself. Controls read their
/// texts when they are made, so call this after creating the QCoreApplication and before the
/// first control. Returns true for English, the language of the sources, which needs no
/// catalogue; returns false, and leaves the texts in English, when the suite has no catalogue
/// for the locale's languages or no application exists yet.
bool InstallOrvkitTranslator(const QLocale& locale = QLocale());

/// Takes the catalogue installed by InstallOrvkitTranslator out of the application again.
void RemoveOrvkitTranslator();

/// The languages the suite's texts come in, as sorted locale names: English and each language
/// the library carries a catalogue for ("de", "en").
QStringList OrvkitTranslationLanguages();

} // namespace orv
ORVKIT_EXPORT_END
