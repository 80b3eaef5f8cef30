#pragma once

// A test's capture of the log lines of one logging category, with a Qt message handler (the
// category's info lines are switched on while it lives). Lines from any thread are kept; the
// previous handler and the filter rules come back at its end. One at a time. Test thread.

#include <QLoggingCategory>
#include <QMutex>
#include <QString>
#include <QStringList>

class TLogYakalayici
{
public:
    explicit TLogYakalayici(const QString &kategori, bool debugDa = false)
    {
        {
            QMutexLocker k(&kilit());
            kategoriAdi() = kategori;
            satirlarim().clear();
        }
        QLoggingCategory::setFilterRules(kategori + QStringLiteral(".info=true\n") + kategori
                                         + (debugDa ? QStringLiteral(".debug=true") : QStringLiteral(".debug=false")));
        m_eski = qInstallMessageHandler(&TLogYakalayici::yakala);
    }
    ~TLogYakalayici()
    {
        qInstallMessageHandler(m_eski);
        QLoggingCategory::setFilterRules(QString());
    }
    TLogYakalayici(const TLogYakalayici &) = delete;
    TLogYakalayici &operator=(const TLogYakalayici &) = delete;

    QStringList satirlar() const
    {
        QMutexLocker k(&kilit());
        return satirlarim();
    }
    // The lines that contain the text.
    QStringList icerenler(const QString &metin) const { return satirlar().filter(metin); }

private:
    static void yakala(QtMsgType, const QMessageLogContext &c, const QString &m)
    {
        QMutexLocker k(&kilit());
        if (c.category && QString::fromLatin1(c.category) == kategoriAdi())
            satirlarim() << m;
    }
    static QMutex &kilit()
    {
        static QMutex m;
        return m;
    }
    static QString &kategoriAdi()
    {
        static QString k;
        return k;
    }
    static QStringList &satirlarim()
    {
        static QStringList l;
        return l;
    }
    QtMessageHandler m_eski = nullptr;
};
