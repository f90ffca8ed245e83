/*
 * Decides by a file's name whether it is accepted and of which kind it is. The filter of the open
 * dialog also serves as the acceptance test, and the entries it is built from determine the kind,
 * so dialog, test and dispatch agree.
 */
#include "app/WebFiles.h"

#include "platform/Paths.h"
#include "resources/Strings.h"
#include "support/zelFiles.h"

namespace {

// Every pattern ends in a semicolon, which ExtensionInFilter relies on.
constexpr auto AllKindsFilter = "Web Files (*.htm;*.html;*.css;*.js)|*.htm;*.html;*.css;*.js;";
// An extension added here must also go into AllKindsFilter, or the dialog's first entry will not
// offer it.
constexpr std::pair<TFileKind, const char*> TypeFilters[] = {
    {fkHTML, "HTML Files (*.htm, *.html)|*.htm;*.html;"},
    {fkCSS, "CSS Files (*.css)|*.css;"},
    {fkJavaScript, "JavaScript Files (*.js)|*.js;"},
};

} // namespace

QString WebFilter()
{
    QString Filter = AllKindsFilter;
    for (const auto& [Kind, TypeFilter] : TypeFilters)
        Filter += u'|' + QString(TypeFilter);
    return Filter;
}

bool IsWebFile(const QString& Path)
{
    static const QString Filter = WebFilter();
    return ExtensionInFilter(Path, Filter);
}

TFileKind FileKindOf(const QString& Path)
{
    for (const auto& [Kind, TypeFilter] : TypeFilters) {
        if (ExtensionInFilter(Path, TypeFilter))
            return Kind;
    }
    return fkUnknown;
}

QString RefusalReport(const QStringList& Refused)
{
    constexpr qsizetype MaxNames = 10;
    QString Text = rsUnsupportedFormat.Text;
    for (const QString& Path : Refused.mid(0, MaxNames))
        Text += ExtractFileName(Path) + u'\n';
    // With 12 refused paths the text lists ten names and ends in "...and 2 other file(s)".
    if (Refused.size() > MaxNames)
        Text += QString("...and %1 other file(s)").arg(Refused.size() - MaxNames);
    return Text;
}
