#pragma once

// Counts the log lines a test provokes: while it lives, every message whose text holds one of the
// given pieces is counted (lines and the bytes they would take on the console) and not printed;
// other messages go on to the handler that was installed before. Owner: the test that makes it.
// Thread: any (messages from every thread are counted).

#include <QMessageLogContext>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>

class TUyariSayaci
{
public:
    explicit TUyariSayaci(QStringList parcalar) : m_parcalar(std::move(parcalar))
    {
        s_ben.store(this);
        m_onceki = qInstallMessageHandler(&yakala);
    }
    ~TUyariSayaci()
    {
        qInstallMessageHandler(m_onceki);
        s_ben.store(nullptr);
    }
    TUyariSayaci(const TUyariSayaci &) = delete;
    TUyariSayaci &operator=(const TUyariSayaci &) = delete;

    uint64_t satir() const { return m_satir.load(); }
    uint64_t bayt() const { return m_bayt.load(); }

private:
    static void yakala(QtMsgType tur, const QMessageLogContext &baglam, const QString &metin)
    {
        TUyariSayaci *ben = s_ben.load();
        if (ben) {
            for (const QString &p : ben->m_parcalar)
                if (metin.contains(p)) {
                    ben->m_satir.fetch_add(1);
                    // The console line: the category, ": ", the text and the newline.
                    const qsizetype kategori = baglam.category ? qsizetype(qstrlen(baglam.category)) : 0;
                    ben->m_bayt.fetch_add(uint64_t(kategori + 2 + metin.toUtf8().size() + 1));
                    return;
                }
            if (ben->m_onceki)
                ben->m_onceki(tur, baglam, metin);
        }
    }

    QStringList m_parcalar;
    QtMessageHandler m_onceki = nullptr;
    std::atomic<uint64_t> m_satir{0};
    std::atomic<uint64_t> m_bayt{0};
    static inline std::atomic<TUyariSayaci *> s_ben{nullptr};
};
