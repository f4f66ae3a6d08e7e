#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// GoogleTest shows QStrings as text, not as arrays of UTF-16 code units.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '[' << list.join(QStringLiteral("|")).toStdString() << ']';
}
