/*
 * Splits, completes and converts paths whose separator is '/'. The splitting functions work on the
 * text alone, while ExpandFileName may ask the file system. DecodePath and NativePath are the two
 * directions between system bytes and QString.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QStringDecoder>

QString ExtractFileName(const QString& Path)
{
    return Path.mid(Path.lastIndexOf(u'/') + 1);
}

QString ExtractFilePath(const QString& Path)
{
    return Path.left(Path.lastIndexOf(u'/') + 1);
}

QString ExtractFileExt(const QString& Path)
{
    const qsizetype Dot = Path.lastIndexOf(u'.');
    // In "a.d/file" the dot is at 1 and the slash at 3, so there is no extension.
    return Dot > Path.lastIndexOf(u'/') ? Path.mid(Dot) : QString();
}

QString ExpandFileName(const QString& Path)
{
    const QString Full = Path.startsWith(u'/') ? Path : QDir::currentPath() + u'/' + Path;
    // After a link, ".." is not the folder that the text suggests, so the system must resolve it.
    if (Full.split(u'/').contains(u"..")) {
        // Empty when the path does not exist; the textual clean-up below then has to do.
        QString Resolved = QFileInfo(Full).canonicalFilePath();
        if (!Resolved.isEmpty())
            return Resolved;
    }
    return QDir::cleanPath(Full);
}

QString IncludeTrailingSeparator(const QString& Folder)
{
    return Folder.isEmpty() || Folder.endsWith(u'/') ? Folder : Folder + u'/';
}

QString ExcludeTrailingSeparators(QString Path)
{
    while (Path.size() > 1 && Path.endsWith(u'/'))
        Path.chop(1);
    return Path;
}

QString LowerCase(QString Text)
{
    for (QChar& C : Text) {
        if (C >= u'A' && C <= u'Z')
            C = C.toLower();
    }
    return Text;
}

QString Trim(const QString& Text)
{
    QStringView Rest = Text;
    while (!Rest.isEmpty() && Rest.front() <= u' ')
        Rest = Rest.mid(1);
    while (!Rest.isEmpty() && Rest.back() <= u' ')
        Rest.chop(1);
    return Rest.toString();
}

QString DecodePath(const QByteArray& Native)
{
    using Flag = QStringDecoder::Flag;
    // Stateless turns a sequence cut off at the end into U+FFFD instead of holding it back for a
    // next call.
    QStringDecoder Decoder(QStringDecoder::Utf8, Flag::Stateless | Flag::ConvertInitialBom);
    return Decoder.decode(Native);
}

QByteArray NativePath(const QString& Path)
{
    // A null would end the C string early and name another file.
    if (Path.contains(QChar::ReplacementCharacter) || Path.contains(QChar::Null))
        return {};
    return Path.toUtf8();
}
