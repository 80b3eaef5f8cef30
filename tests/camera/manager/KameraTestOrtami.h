/*
 * Lets a test push pictures in through Ver or a failure through Hata, then read from public
 * counters and fields how the manager drove the source and what reached each preview.
 */
#pragma once

// Test doubles of the camera manager's seams: a frame source the test feeds by hand, and a
// preview that records what the manager gives it. Main thread only.

#include "camera/IKameraGosterici.h"
#include "camera/KameraKaresi.h"
#include "camera/KareKaynagi.h"

#include <QColor>

class TElleKaynak : public TKareKaynagi
{
public:
    explicit TElleKaynak(int adet = 1) : m_adet(adet) {}
    bool KameraVarmi() const override { return m_adet > 0; }
    int KameraAdet() const override { return m_adet; }
    void Baslat(TKameraYonu yon) override
    {
        m_calisiyor = true;
        // Counts each call, even while already running, so a repeated start shows up as 2.
        ++baslatma;
        sonYon = yon;
        OrnekleriAc(true);
    }
    void Durdur() override
    {
        OrnekleriAc(false);
        // Only a stop that ends a run counts: start, stop, stop leaves durdurma at 1.
        if (m_calisiyor)
            ++durdurma;
        m_calisiyor = false;
    }
    bool Calisiyor() const override { return m_calisiyor; }
    // m_calisiyor is not checked here, so a test can also offer a sample after Durdur.
    void Ver(const QImage &r) { OrnekVer(TKameraOrnegi{nullptr, r}); }
    void Hata() { HataVer(QStringLiteral("unplugged")); }

    int baslatma = 0;
    int durdurma = 0;
    TKameraYonu sonYon = TKameraYonu::Varsayilan;

private:
    int m_adet;
    bool m_calisiyor = false;
};

class TKayitGosterici : public IKameraGosterici
{
public:
    void KareKopyala(const QImage &o) override
    {
        son = o;
        ++kopya;
    }
    void SetBmpSetEdildi(bool d) override { bmpSet = d; }
    QByteArray BirKareJpgStreamVer() override
    {
        ++jpg;
        // Encodes the last copied picture; until KareKopyala has run, son is a null image.
        return KareJpegKodla(son, 160, 120, 51);
    }
    void KameraDurumu(bool v) override { durumlar.push_back(v); }

    QImage son;
    int kopya = 0;
    int jpg = 0;
    bool bmpSet = false;
    std::vector<bool> durumlar;
};

inline QImage duzResim(QColor c, QSize b = QSize(160, 120))
{
    QImage r(b, QImage::Format_RGB32);
    r.fill(c);
    return r;
}
