#pragma once

// The framing of a line channel between the client and a helper program of its own (the page
// viewer's commands and events): bytes go in as they arrive, whole lines come out. A line longer
// than the limit is dropped whole, up to and including its newline, however the bytes were cut
// into reads, so no part of it (its tail above all) is ever taken for a line of its own. The
// buffer never holds more than the limit. Header only, so the viewer program (built without the
// client's libraries) uses the same framing.
// Owner: whoever reads the channel. Thread: the owner's.

#include <QByteArray>

#include <cstring>

class TSatirCercevesi
{
public:
    explicit TSatirCercevesi(qsizetype enUzunSatir) : m_enUzun(enUzunSatir) {}

    // Takes the bytes read; `satirIsle(const QByteArray &)` gets each whole line within the limit,
    // without its newline. Returns how many over-long lines began to be dropped in these bytes.
    template<class F>
    int ekle(const char *veri, qsizetype n, F &&satirIsle)
    {
        int dusen = 0;
        qsizetype i = 0;
        while (i < n) {
            const void *yeniSatir = std::memchr(veri + i, '\n', size_t(n - i));
            const qsizetype son = yeniSatir ? qsizetype(static_cast<const char *>(yeniSatir) - veri) : n;
            if (!m_atla) {
                if (m_tampon.size() + (son - i) > m_enUzun) {
                    m_atla = true;
                    ++dusen;
                    QByteArray().swap(m_tampon); // gives the memory back
                } else {
                    m_tampon.append(veri + i, son - i);
                }
            }
            if (!yeniSatir)
                break;
            i = son + 1;
            if (m_atla) {
                m_atla = false; // the newline ends the dropped line
                continue;
            }
            QByteArray satir;
            satir.swap(m_tampon);
            satirIsle(satir);
        }
        return dusen;
    }

    // Bytes of an unfinished line held now (0 while an over-long one is being dropped).
    qsizetype bekleyen() const { return m_tampon.size(); }

private:
    QByteArray m_tampon;
    qsizetype m_enUzun;
    bool m_atla = false;
};
