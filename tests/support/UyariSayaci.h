#pragma once

// Counts the log lines a test provokes: while it lives, every message whose text holds one of the
// given pieces is counted (lines and the bytes they would take on the console) and not printed;
// other messages go on to the handler that was installed before. Owner: the test that makes it.
// Thread: any (messages from every thread are counted). A message of another thread may be on its
// way through the handler while the counter ends: the handler looks at the counter only under a
// lock that the destructor takes before the counter goes, so no such message reads a counter that
// is gone.

#include <QMessageLogContext>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>

class TUyariSayaci
{
public:
    explicit TUyariSayaci(QStringList parcalar) : m_parcalar(std::move(parcalar))
    {
        std::lock_guard kilit(s_kilit);
        s_ben = this;
        m_onceki = qInstallMessageHandler(&yakala);
    }
    ~TUyariSayaci()
    {
        qInstallMessageHandler(m_onceki);
        std::lock_guard kilit(s_kilit);
        s_ben = nullptr;
    }
    TUyariSayaci(const TUyariSayaci &) = delete;
    TUyariSayaci &operator=(const TUyariSayaci &) = delete;

    uint64_t satir() const { return m_satir.load(); }
    uint64_t bayt() const { return m_bayt.load(); }

private:
    static void yakala(QtMsgType tur, const QMessageLogContext &baglam, const QString &metin)
    {
        QtMessageHandler onceki = nullptr;
        {
            std::lock_guard kilit(s_kilit);
            TUyariSayaci *ben = s_ben;
            if (!ben)
                return;
            for (const QString &p : std::as_const(ben->m_parcalar))
                if (metin.contains(p)) {
                    ben->m_satir.fetch_add(1);
                    // The console line: the category, ": ", the text and the newline.
                    const qsizetype kategori = baglam.category ? qsizetype(qstrlen(baglam.category)) : 0;
                    ben->m_bayt.fetch_add(uint64_t(kategori + 2 + metin.toUtf8().size() + 1));
                    return;
                }
            onceki = ben->m_onceki;
        }
        // Outside the lock: the handler before may log again.
        if (onceki)
            onceki(tur, baglam, metin);
    }

    QStringList m_parcalar;
    QtMessageHandler m_onceki = nullptr;
    std::atomic<uint64_t> m_satir{0};
    std::atomic<uint64_t> m_bayt{0};
    static inline std::mutex s_kilit;
    static inline TUyariSayaci *s_ben = nullptr; // under s_kilit
};
