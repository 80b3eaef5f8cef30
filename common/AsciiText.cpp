#include "common/AsciiText.h"

QString AsciiUpperCase(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - 32));
    }
    return out;
}

QString AsciiLowerCase(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(char16_t(u + 32));
    }
    return out;
}

QString NickLowerCase(const QString &text)
{
    // The Turkish locale's lowering: the two I's are its only own rule; everything else lowers as
    // Unicode says. Done here rather than through QLocale, whose result depends on whether Qt
    // was built with ICU (without it İ would become i with a combining dot and I a dotted i).
    QString out = text;
    for (QChar &c : out) {
        if (c.unicode() == u'I')
            c = QChar(u'\u0131'); // ı
        else if (c.unicode() == u'\u0130') // İ
            c = QChar(u'i');
    }
    return out.toLower();
}

QString TrimControl(const QString &text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text.at(b).unicode() <= 32)
        ++b;
    while (e > b && text.at(e - 1).unicode() <= 32)
        --e;
    return text.mid(b, e - b);
}
