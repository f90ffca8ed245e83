#pragma once

#include <QStringList>

// A command line is never given to a shell. Blanks part its arguments and double quotes group them;
// between quotes, a backslash escapes a double quote or a backslash. Nothing else is special.

/// The text in double quotes, escaped so that it reads back as one argument, unchanged.
QString QuoteArgument(QString Argument);

QStringList SplitCommandLine(QStringView Command);
