/*
 * Holds a text file as a list of lines (fTS) with a cursor line, and reads, edits and writes
 * holiday lists in it. SetContent splits the bytes into lines and DecodeLine decodes each one,
 * keeping any byte that is not valid UTF-8 as an escape unit. Content and AppendEncodedLine write
 * those bytes back, with the break style and final break that were found. Tags are found line by
 * line with FindTag, and new lines are inserted at the cursor, which then moves past them.
 * LoadHolidays and ReadHolidays read the Holiday entries of the OrvHolidays block; SaveHolidays
 * replaces that block in place, keeps the text around it and saves through QSaveFile.
 */
#include <orvkit/datetime/OrvkitXML.h>

#include <orvkit/core/OrvkitExceptions.h>
#include <orvkit/datetime/OrvkitDateText.h>
#include <orvkit/datetime/OrvkitDateTime.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace orv {

namespace {

// Spaces per indent level for PutStartToken, PutEndToken and PutValue.
constexpr int kIndentWidth = 3;
// The largest Unicode code point; DecodeLine and XMLDecode reject anything above it.
constexpr char32_t kMaxCodePoint = 0x10FFFF;
// A byte that is not part of valid UTF-8 is kept as a lone low surrogate U+DC80..U+DCFF,
// which valid UTF-8 can never produce, and written back as the byte it came from.
constexpr char16_t kByteEscape = 0xDC00;

// Indexes into the texts of RaiseFileError, so the two must stay in the same order.
enum TOrvXMLMessage { exmCannotRead, exmCannotWrite };

[[noreturn]] void RaiseFileError(TOrvXMLMessage message, const QString& fileName, const QString& reason)
{
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("OrvkitXML", "Cannot read the file %1: %2"),
        QT_TRANSLATE_NOOP("OrvkitXML", "Cannot write the file %1: %2"),
    };
    // The message is translated first, then %1 and %2 are filled with the file name and the reason
    // Qt gives.
    throw Exception(QCoreApplication::translate("OrvkitXML", kTexts[message]).arg(fileName, reason));
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Each UTF-16 unit is judged on its own, so a character beyond U+FFFF becomes two references, one
// per surrogate: U+1F600 gives "&#55357;&#56832;", which XMLDecode joins back. Units 127 to 159
// pass unchanged.
bool NeedsReference(char16_t u)
{
    // Line breaks and other control characters would break the one-line value, so they are
    // written as references too; old readers decode those short references as well.
    return u > 159 || u < 32 || u == u'"' || u == u'&' || u == u'<' || u == u'>';
}

void AppendCodePoint(QString& out, char32_t code)
{
    // Callers pass at most kMaxCodePoint; a lone surrogate value is appended as a single unit.
    if (QChar::requiresSurrogates(code)) {
        out.append(QChar(QChar::highSurrogate(code)));
        out.append(QChar(QChar::lowSurrogate(code)));
    } else {
        out.append(QChar(static_cast<char16_t>(code)));
    }
}

// Strict UTF-8 (no overlong forms, no surrogates); anything else byte by byte as escapes.
// No byte sequence gives more UTF-16 units than it has bytes.
QString DecodeLine(const char* bytes, qsizetype size)
{
    // Sized at the byte count, the most this can write, and cut to the written length at the end.
    QString out(size, Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* to = begin;
    qsizetype i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            *to++ = lead;
            ++i;
            continue;
        }
        // A continuation byte, or a lead byte of 0xF8 or above, leaves length 0 and so is escaped.
        qsizetype length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1Fu, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0Fu, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07u, least = 0x10000;
        }
        // The whole sequence must fit in the line; a sequence cut off at the end is escaped byte
        // by byte.
        bool valid = length > 0 && size - i >= length;
        for (qsizetype k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3Fu);
        }
        // least rejects overlong forms: C0 80 decodes to 0, which is below 0x80, and is escaped,
        // while E2 82 AC passes as U+20AC.
        valid = valid && code >= least && code <= kMaxCodePoint && !QChar::isSurrogate(code);
        if (!valid) {
            *to++ = char16_t(kByteEscape + lead);
            ++i;
        } else if (QChar::requiresSurrogates(code)) {
            *to++ = QChar::highSurrogate(code);
            *to++ = QChar::lowSurrogate(code);
            i += length;
        } else {
            *to++ = char16_t(code);
            i += length;
        }
    }
    out.truncate(to - begin);
    return out;
}

void AppendEncodedLine(QByteArray& out, const QString& line)
{
    const qsizetype size = line.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = line[i].unicode();
        char32_t code = u;
        // A valid surrogate pair is joined first, so the escape range below only ever sees
        // unpaired units.
        if (QChar::isHighSurrogate(u) && i + 1 < size && line[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(u, line[i + 1].unicode());
            ++i;
        } else if (u >= kByteEscape + 0x80 && u <= kByteEscape + 0xFF) {
            out.append(static_cast<char>(u - kByteEscape));
            continue;
        } else if (QChar::isSurrogate(u)) {
            // Any other lone surrogate has no UTF-8 form and is written as U+FFFD.
            code = QChar::ReplacementCharacter;
        }
        // Standard UTF-8, from one to four bytes depending on the size of the code point.
        if (code < 0x80) {
            out.append(static_cast<char>(code));
        } else if (code < 0x800) {
            out.append(static_cast<char>(0xC0 | (code >> 6)));
            out.append(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.append(static_cast<char>(0xE0 | (code >> 12)));
            out.append(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.append(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.append(static_cast<char>(0xF0 | (code >> 18)));
            out.append(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.append(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.append(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
}

QString OpeningTag(const QString& token)
{
    return u'<' + token + u'>';
}

QString ClosingTag(const QString& token)
{
    return QStringLiteral("</") + token + u'>';
}

/// Where "<token>" (or "</token>") begins in the line at or after `from`, else -1. Looking
/// at each "<" is much cheaper than a substring search for these short lines and tags.
qsizetype FindTag(QStringView line, QStringView token, bool closing, qsizetype from = 0)
{
    // The name starts after "<" or "</"; length covers the whole tag, 6 for "<Date>" and 7 for
    // "</Date>".
    const qsizetype nameAt = closing ? 2 : 1;
    const qsizetype length = token.size() + nameAt + 1;
    const char16_t* const text = line.utf16();
    // The loop test keeps at + length - 1 inside the line, so every index used is in range. Only
    // the exact tag matches, so "<Date x>" is not found.
    for (qsizetype at = std::max<qsizetype>(from, 0); line.size() - at >= length; ++at) {
        if (text[at] == u'<' && (!closing || text[at + 1] == u'/') && text[at + length - 1] == u'>' &&
            line.sliced(at + nameAt, token.size()) == token)
            return at;
    }
    return -1;
}

qsizetype TagLength(QStringView token, bool closing)
{
    // Counts the same tag lengths that FindTag uses.
    return token.size() + (closing ? 3 : 2);
}

QString Indent(int level)
{
    // A negative level gives no indent.
    return QString(std::max(level, 0) * kIndentWidth, u' ');
}

QByteArray ReadFileContent(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        RaiseFileError(exmCannotRead, fileName, file.errorString());
    QByteArray content = file.readAll();
    // A read error after a successful open also throws, so a partial read never reaches the
    // caller.
    if (file.error() != QFileDevice::NoError)
        RaiseFileError(exmCannotRead, fileName, file.errorString());
    return content;
}

} // namespace

QString XMLEncode(const QString& text)
{
    QString out;
    // The output is never shorter than the input.
    out.reserve(text.size());
    for (const QChar c : text) {
        if (NeedsReference(c.unicode())) {
            out += QStringLiteral("&#");
            out += QString::number(c.unicode());
            out += u';';
        } else {
            out += c;
        }
    }
    return out;
}

QString XMLDecode(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        // Only decimal references such as "&#65;" are decoded; named ones such as "&amp;" stay as
        // text.
        if (text[i] != u'&' || i + 1 >= size || text[i + 1] != u'#') {
            out.append(text[i]);
            ++i;
            continue;
        }
        qsizetype j = i + 2;
        char32_t code = 0;
        bool tooLarge = false;
        // Every digit is consumed, but accumulation stops once the value passes kMaxCodePoint, so
        // a long run of digits can neither overflow code nor be accepted.
        for (; j < size && IsAsciiDigit(text[j]); ++j) {
            if (!tooLarge) {
                code = code * 10 + static_cast<char32_t>(text[j].unicode() - u'0');
                tooLarge = code > kMaxCodePoint;
            }
        }
        // A reference needs at least one digit and a closing ";": "&#65;" gives "A".
        if (j > i + 2 && j < size && text[j] == u';' && !tooLarge) {
            AppendCodePoint(out, code);
            i = j + 1;
        } else {
            // Otherwise the two characters "&#" are skipped, and what follows them is copied as
            // plain text on the later passes.
            i += 2;
        }
    }
    return out;
}

TOrvXML::TOrvXML(const QString& fileName)
{
    // No save, because there is no earlier file to write.
    SetFileName(fileName, false);
    MoveToStart();
}

void TOrvXML::SetFileName(const QString& fileName, bool save)
{
    // Saves under the old fFName, before the name changes.
    if (save)
        SaveFile();
    const bool exists = !fileName.isEmpty() && QFileInfo::exists(fileName);
    // Read before anything changes, so a file that cannot be read leaves this one as it was.
    if (exists)
        SetContent(ReadFileContent(fileName));
    // fNewFile tells MakeRoomForBlock to start from InitializeFile's document when the file does
    // not exist.
    fFName = fileName;
    fNewFile = !exists;
    fConnected = true;
}

void TOrvXML::SaveFile() const
{
    // Without a name, as in ReadHolidays, nothing is written.
    if (fFName.isEmpty())
        return;
    const QByteArray content = Content();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile file(fFName);
    if (!file.open(QIODevice::WriteOnly))
        RaiseFileError(exmCannotWrite, fFName, file.errorString());
    if (file.write(content) != content.size()) {
        // The reason is taken before cancelWriting, so the message reports the failed write.
        const QString reason = file.errorString();
        file.cancelWriting();
        RaiseFileError(exmCannotWrite, fFName, reason);
    }
    if (!file.commit())
        RaiseFileError(exmCannotWrite, fFName, file.errorString());
}

void TOrvXML::InitializeFile()
{
    // An XML declaration, an empty line and an empty root element.
    fTS = QStringList{QStringLiteral("<?xml version=\"1.0\"?>"), QString(), QStringLiteral("<Root_Element>"),
                      QStringLiteral("</Root_Element>")};
    fFinalBreak = true;
    fCurrentLine = 3;
    fCurrentPos = 0;
}

void TOrvXML::MoveToStart()
{
    fCurrentLine = 0;
    fCurrentPos = 0;
}

void TOrvXML::SetCurrentLine(int line)
{
    // LineCount itself is allowed: it is the place after the last line, where inserts append.
    fCurrentLine = std::clamp(line, 0, LineCount());
    fCurrentPos = 0;
}

// Searches from the current line, ignoring fCurrentPos, for the first line that holds the opening
// tag; the end is the first closing tag after it, so nested tags of the same name are not paired.
// startLine stays -1 when no opening tag is found, and endLine stays -1 when no closing tag
// follows.
void TOrvXML::GetNextTokenRange(const QString& token, int& startLine, int& endLine) const
{
    startLine = -1;
    endLine = -1;
    if (!fConnected)
        return;
    const int count = LineCount();
    for (int i = std::max(fCurrentLine, 0); i < count; ++i) {
        const qsizetype at = FindTag(fTS[i], token, false);
        if (at < 0)
            continue;
        startLine = i;
        // A closing tag on the same line counts only when it comes after the opening one.
        if (FindTag(fTS[i], token, true, at + TagLength(token, false)) >= 0) {
            endLine = i;
            return;
        }
        // The first opening tag decides; later ones are not looked at.
        break;
    }
    if (startLine < 0)
        return;
    for (int i = startLine + 1; i < count; ++i) {
        if (FindTag(fTS[i], token, true) >= 0) {
            endLine = i;
            return;
        }
    }
}

QString TOrvXML::GetFirstValue(const QString& token, int startLine, int endLine) const
{
    // endLine is clamped to the last line, so a range left open by a missing closing tag still
    // works.
    const int last = std::min(endLine, LineCount() - 1);
    for (int i = std::max(startLine, 0); i <= last; ++i) {
        const QString& line = fTS[i];
        const qsizetype open = FindTag(line, token, false);
        const qsizetype close = FindTag(line, token, true);
        if (open < 0 && close < 0)
            continue;
        // A value split over lines is not read: the first line with either tag must hold both of
        // them.
        if (open < 0 || close < 0)
            return QString();
        const qsizetype from = open + TagLength(token, false);
        // The closing tag is looked for again after the opening one, so a closing tag that comes
        // before it is ignored.
        const qsizetype to = FindTag(line, token, true, from);
        return to < 0 ? QString() : XMLDecode(line.mid(from, to - from));
    }
    return QString();
}

void TOrvXML::RemoveTokenRange(const QString& /*token*/, int startLine, int endLine)
{
    if (startLine < 0 || startLine > endLine || endLine >= LineCount())
        return;
    fTS.remove(startLine, endLine - startLine + 1);
    // After the removal the cursor may point past the end, so it is clamped to LineCount.
    fCurrentLine = std::min(fCurrentLine, LineCount());
}

void TOrvXML::InsertLine(const QString& line)
{
    // Inserts before the cursor and then moves past the new line, so successive puts come out in
    // call order.
    fCurrentLine = std::clamp(fCurrentLine, 0, LineCount());
    fTS.insert(fCurrentLine, line);
    ++fCurrentLine;
}

void TOrvXML::PutStartToken(const QString& token, int indentLevel)
{
    InsertLine(Indent(indentLevel) + OpeningTag(token));
}

void TOrvXML::PutEndToken(const QString& token, int indentLevel)
{
    InsertLine(Indent(indentLevel) + ClosingTag(token));
}

void TOrvXML::PutValue(const QString& token, const QString& value, int indentLevel)
{
    // The value is encoded, so its text can neither close the tag nor break the line.
    InsertLine(Indent(indentLevel) + OpeningTag(token) + XMLEncode(value) + ClosingTag(token));
}

void TOrvXML::PutLine(const QString& line)
{
    InsertLine(line);
}

void TOrvXML::SetContent(const QByteArray& content)
{
    fTS.clear();
    const char* const data = content.constData();
    const qsizetype size = content.size();
    qsizetype breaks = 0;
    qsizetype crBreaks = 0;
    // Splits on LF only: "a\nb\n" gives two lines with fFinalBreak set, "a\nb" gives the same two
    // lines without it, and empty content gives no lines.
    for (qsizetype start = 0; start < size;) {
        const void* found = std::memchr(data + start, '\n', static_cast<size_t>(size - start));
        const qsizetype end = found ? static_cast<const char*>(found) - data : size;
        if (found) {
            ++breaks;
            // Counts the breaks that a CR comes before, for the test below.
            if (end > start && data[end - 1] == '\r')
                ++crBreaks;
        }
        fTS.append(DecodeLine(data + start, end - start));
        start = end + 1;
    }
    // Content adds a break after the last line only when this is set.
    fFinalBreak = size == 0 || data[size - 1] == '\n';
    // Only a file whose every line ends in CR LF is taken as a CR LF file; in any other
    // the carriage returns stay part of their lines and so are written back as they were.
    fCrLf = breaks > 0 && crBreaks == breaks;
    if (fCrLf) {
        // An unterminated last line had no CR counted, so it keeps any CR it ends with.
        const qsizetype terminated = fFinalBreak ? fTS.size() : fTS.size() - 1;
        for (qsizetype i = 0; i < terminated; ++i)
            fTS[i].chop(1);
    }
    fNewFile = false;
    fConnected = true;
    MoveToStart();
}

QByteArray TOrvXML::Content() const
{
    // Uses the break style that SetContent found, so a file that is read and saved with no changes
    // gives back the same bytes.
    const QByteArray lineBreak = fCrLf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QByteArray out;
    const qsizetype count = fTS.size();
    for (qsizetype i = 0; i < count; ++i) {
        AppendEncodedLine(out, fTS[i]);
        if (i + 1 < count || fFinalBreak)
            out.append(lineBreak);
    }
    return out;
}

// The holiday file.

namespace {

// The tag names of the holiday file, shared by reading and writing.
const QString kBlockToken = QStringLiteral("OrvHolidays");
const QString kHolidayToken = QStringLiteral("Holiday");
const QString kDescriptionToken = QStringLiteral("Description");
const QString kDateToken = QStringLiteral("Date");
const QString kNonWorkingToken = QStringLiteral("Non-Working");

TDateTime HolidayDateFrom(const QString& text)
{
    try {
        // A date text that YYYYMMDDToDate rejects with an Exception gives today's date instead.
        return YYYYMMDDToDate(text);
    } catch (const Exception&) {
        return TodayDate();
    }
}

bool ReadHolidayBlock(TOrvHolidayList& list, TOrvXML& xml)
{
    xml.MoveToStart();
    int blockStart = -1;
    int blockEnd = -1;
    // The block is looked for from the top of the file.
    xml.GetNextTokenRange(kBlockToken, blockStart, blockEnd);
    if (blockStart < 0)
        return false;
    // A file cut short keeps the holidays that are complete.
    if (blockEnd < 0)
        blockEnd = xml.LineCount() - 1;
    // Holidays are searched from the block's first line, and each one must start and end inside
    // the block.
    xml.SetCurrentLine(blockStart);
    for (;;) {
        int start = -1;
        int end = -1;
        xml.GetNextTokenRange(kHolidayToken, start, end);
        // Stops at the first holiday that is incomplete or outside the block; the holidays before
        // it are kept and true is returned.
        if (start < 0 || end < start || start < blockStart || end > blockEnd)
            return true;
        // A holiday on one line must not be found again.
        xml.SetCurrentLine(end > start ? end : end + 1);
        TOrvHolidayRec record;
        // Each field comes from the first line in the holiday's range that holds it; a missing
        // field gives an empty text.
        record.Desc = xml.GetFirstValue(kDescriptionToken, start, end);
        record.HolDate = HolidayDateFrom(xml.GetFirstValue(kDateToken, start, end));
        // Any value that starts with "Y" marks a non-working day.
        record.NonWorkingDay = xml.GetFirstValue(kNonWorkingToken, start, end).startsWith(u'Y');
        list.push_back(std::move(record));
    }
}

/// Eight digits YYYYMMDD, or empty for a value outside the calendar's range.
QString HolidayDateText(TDateTime date)
{
    uint16_t year = 0;
    uint16_t month = 0;
    uint16_t day = 0;
    SplitDate(date, year, month, day);
    // SplitDate gives year 0 for a value outside the calendar's range; 5 March 2024 gives
    // "20240305".
    if (year == 0)
        return QString();
    return QStringLiteral("%1%2%3")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

void WriteHolidayBlock(TOrvXML& xml, const TOrvHolidayList& list)
{
    // Levels 1, 2 and 3 indent by 3, 6 and 9 spaces.
    xml.PutStartToken(kBlockToken, 1);
    for (const TOrvHolidayRec& record : list) {
        // Deleted records are left out of the file.
        if (record.Deleted)
            continue;
        xml.PutStartToken(kHolidayToken, 2);
        // An empty description, a date outside the calendar and a working day are left out;
        // reading such a record back gives an empty description and a working day.
        if (!record.Desc.isEmpty())
            xml.PutValue(kDescriptionToken, record.Desc, 3);
        const QString date = HolidayDateText(record.HolDate);
        if (!date.isEmpty())
            xml.PutValue(kDateToken, date, 3);
        if (record.NonWorkingDay)
            xml.PutValue(kNonWorkingToken, QStringLiteral("Y"), 3);
        xml.PutEndToken(kHolidayToken, 2);
    }
    xml.PutEndToken(kBlockToken, 1);
}

/// Text sharing the block's first or last line with its tag, kept as a line of its own.
QString SharedText(const QString& text)
{
    // Text that is only whitespace counts as nothing, so an indent beside the tag is dropped: "
    // <OrvHolidays>" keeps nothing, while "<a/><OrvHolidays>" keeps "<a/>".
    return text.trimmed().isEmpty() ? QString() : text;
}

/// Clears the place of the holiday block and moves there: the old block's place, the top
/// of a file without one, or inside the root of a new document. Text that shared the old
/// block's first line stays before it; the text that shared its last line is returned,
/// to follow the new block.
QString MakeRoomForBlock(TOrvXML& xml)
{
    // An existing empty file has nothing to keep and is given a document like a new one.
    if (xml.NewFile() || xml.LineCount() == 0) {
        xml.InitializeFile();
        return QString();
    }
    xml.MoveToStart();
    int start = -1;
    int end = -1;
    xml.GetNextTokenRange(kBlockToken, start, end);
    // With no block, or with no closing tag after it, the new block goes at the top of the file.
    if (start < 0 || end < start) {
        xml.SetCurrentLine(0);
        return QString();
    }
    const QString first = xml.TS()[start];
    const QString last = xml.TS()[end];
    const qsizetype openAt = FindTag(first, kBlockToken, false);
    // On a one-line block, the closing tag is looked for after the opening one.
    const qsizetype closeAt = FindTag(last, kBlockToken, true, start == end ? openAt + TagLength(kBlockToken, false) : 0);
    xml.RemoveTokenRange(kBlockToken, start, end);
    // The new block goes where the old one began, after any text that shared its first line.
    xml.SetCurrentLine(start);
    const QString leading = SharedText(first.left(openAt));
    if (!leading.isEmpty())
        xml.PutLine(leading);
    // The text after the old closing tag, for SaveHolidays to put after the new block.
    return SharedText(last.mid(closeAt + TagLength(kBlockToken, true)));
}

} // namespace

bool LoadHolidays(TOrvHolidayList& list, const QString& fileName)
{
    // Cleared first, so the list holds only this file's holidays.
    list.clear();
    // The constructor throws when the file exists but cannot be read; a missing file gives no
    // lines, so the result is false.
    TOrvXML xml(fileName);
    return ReadHolidayBlock(list, xml);
}

bool ReadHolidays(TOrvHolidayList& list, const QByteArray& content)
{
    list.clear();
    // No file name, so nothing here ever writes to disk.
    TOrvXML xml{QString()};
    xml.SetContent(content);
    return ReadHolidayBlock(list, xml);
}

void SaveHolidays(const TOrvHolidayList& list, const QString& fileName)
{
    TOrvXML xml(fileName);
    // The trailing text is taken before the block is written; since the cursor moves past each
    // line put, it lands right after the new block.
    const QString trailing = MakeRoomForBlock(xml);
    WriteHolidayBlock(xml, list);
    if (!trailing.isEmpty())
        xml.PutLine(trailing);
    // Errors from reading or writing reach the caller as Exception.
    xml.SaveFile();
}

} // namespace orv
