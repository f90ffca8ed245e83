/*
 * Quotes an argument for a command line and splits such a line in one scan that tracks whether an
 * argument has begun and whether quotes are open.
 */
#include "engine/CommandLine.h"

QString QuoteArgument(QString Argument)
{
    // Backslashes are doubled first; otherwise those added before the quotes would be doubled too.
    return u'"' + Argument.replace("\\", "\\\\").replace("\"", "\\\"") + u'"';
}

QStringList SplitCommandLine(QStringView Command)
{
    QStringList Arguments;
    bool InArgument = false;
    bool InQuotes = false;
    for (qsizetype At = 0; At < Command.size(); ++At) {
        if (!InQuotes && (Command[At] == u' ' || Command[At] == u'\t')) {
            InArgument = false;
            continue;
        }
        // An opening quote already begins an argument, so a bare pair of quotes yields an empty
        // one.
        if (!std::exchange(InArgument, true))
            Arguments.append(QString());

        const QStringView Pair = Command.mid(At, 2);
        if (InQuotes && (Pair == u"\\\"" || Pair == u"\\\\"))
            Arguments.last() += Command[++At];
        else if (Command[At] == u'"')
            InQuotes = !InQuotes;
        else
            Arguments.last() += Command[At];
    }
    return Arguments;
}
