// The online table surface's badges and seats: the seat map between the server's seats and the
// screen's, sitting and standing players, their icons and scores, and where the game lays the
// badges out. Member functions of TOyunMasasiYuzey (owned by the game frame); main thread only.

#include "tables/OyunMasasiYuzey.h"

#include "tables/OyunMasasiYuzeyOrtak.h"
#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/TableOptions.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/Animasyonlar.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/MasaArkaPlani.h"
#include "tables/TablesLog.h"
#include "tables/YuzeyParcalari.h"
#include "tables/frHediyeGonder.h"
#include "tables/frOyunMasasiNickTik.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "ui/base/Clock.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyAnimImage.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyProgressBar.h"
#include "ui/controls/SohbetBalonu.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/OnayOdagi.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cmath>

using namespace oyunmasasiyuzey;

// ================================================================ seats and players

void TOyunMasasiYuzey::YerDonusumDizisiAyarla(uint8_t benimYerNo)
{
    if (benimYerNo != 0 && benimYerNo < 4)
        m_yerDonusum = kYerTablosu[benimYerNo];
}

uint8_t TOyunMasasiYuzey::GercekYeriEkranaCevir(uint8_t gercekYer) const
{
    return gercekYer < 4 ? m_yerDonusum[gercekYer] : 0;
}

uint8_t TOyunMasasiYuzey::EkraniGercekYereCevir(uint8_t EkranYerNo) const
{
    if (EkranYerNo > 3)
        return 0;
    for (uint8_t r = 0; r < 4; ++r)
        if (m_yerDonusum[r] == EkranYerNo)
            return r;
    return 0;
}

QWidget *TOyunMasasiYuzey::kontrolZemini() { return m_zemin ? m_zemin.data() : static_cast<QWidget *>(this); }

TSkorNick *TOyunMasasiYuzey::RozetKur(QWidget *zemin, uint8_t ekranYerNo, float boyutCarpan, QPointF yer)
{
    return yuzeyparcalari::RozetKur(
            zemin, m_kabuk, ekranYerNo, [this](TSkorNick *, const QString &, uint8_t s) { HandleBadgeClick(s); },
            boyutCarpan, m_secenek.resimYukle, yer);
}

TSkorNick *TOyunMasasiYuzey::skorNick(uint8_t EkranYerNo) const
{
    return EkranYerNo < m_kackisilik ? m_skorNickler[EkranYerNo].data() : nullptr;
}

void TOyunMasasiYuzey::AdamiOturt(uint8_t GercekYerNo, const QString &Nick, int ikonNo)
{
    if (GercekYerNo >= m_kackisilik)
        return;
    TSkorNick *r = skorNick(GercekYeriEkranaCevir(GercekYerNo));
    if (!r)
        return;
    const QString skor = GetOyunBasladi() ? QString::number(r->getSkor()) : QStringLiteral("0");
    r->AdamiOturt(Nick, ikonNo, skor);
    MasaKisileriniYenile(); // a player now, in the people list
}

void TOyunMasasiYuzey::AdamiKaldir(const QString &Nick, bool skoraElleme)
{
    for (int i = 0; i < m_kackisilik; ++i) {
        TSkorNick *r = m_skorNickler[size_t(i)];
        if (r && r->GetNick() == Nick) {
            r->AdamiKaldir(skoraElleme);
            MasaKisileriniYenile();
            return;
        }
    }
}

void TOyunMasasiYuzey::IkonunuDegistir(const QString &Nick, int ikonNo)
{
    for (int i = 0; i < m_kackisilik; ++i) {
        TSkorNick *r = m_skorNickler[size_t(i)];
        if (r && r->GetNick() == Nick) {
            r->IkonunuDegistir(ikonNo);
            return;
        }
    }
}

QString TOyunMasasiYuzey::NickVer(uint8_t gercekYerNo) const
{
    if (gercekYerNo >= m_kackisilik)
        return {};
    TSkorNick *r = skorNick(GercekYeriEkranaCevir(gercekYerNo));
    return r ? r->GetNick() : QString();
}

uint8_t TOyunMasasiYuzey::NickEkranYerNoVer(const QString &Nicki) const
{
    if (Nicki.isEmpty())
        return kYerYok;
    for (int i = 0; i < m_kackisilik; ++i) {
        TSkorNick *r = m_skorNickler[size_t(i)];
        if (r && r->GetNick() == Nicki)
            return uint8_t(i);
    }
    return kYerYok;
}

int TOyunMasasiYuzey::OyuncuSayisiVer() const
{
    int n = 0;
    for (int i = 0; i < m_kackisilik; ++i)
        if (m_skorNickler[size_t(i)] && !m_skorNickler[size_t(i)]->GetNick().isEmpty())
            ++n;
    return n;
}

bool TOyunMasasiYuzey::OyuncuMuyum() const { return m_baglanti && m_baglanti->OyuncuMuyum() == 1; }

uint8_t TOyunMasasiYuzey::BenimYerNoyuVer() const
{
    return m_baglanti && m_baglanti->OyuncuMuyum() != 0 ? m_baglanti->MasadakiYerim() : kYerYok;
}

// ================================================================ scores and badges

void TOyunMasasiYuzey::SkoruYenile(uint8_t gercekYerNo, const QString &skor)
{
    if (gercekYerNo >= m_kackisilik)
        return;
    if (TSkorNick *r = skorNick(GercekYeriEkranaCevir(gercekYerNo)))
        r->setSkor(skor);
}

int32_t TOyunMasasiYuzey::SkoruVer(uint8_t gercekYerNo) const
{
    if (gercekYerNo >= m_kackisilik)
        return kSkorYok;
    TSkorNick *r = skorNick(GercekYeriEkranaCevir(gercekYerNo));
    return r ? r->getSkor() : kSkorYok;
}

void TOyunMasasiYuzey::SkoraEkle(uint8_t gercekYerNo, int32_t eklenecek, bool sifirdanKucukOlmasin)
{
    if (gercekYerNo >= m_kackisilik)
        return;
    if (TSkorNick *r = skorNick(GercekYeriEkranaCevir(gercekYerNo)))
        r->skoraEkle(eklenecek, sifirdanKucukOlmasin);
}

float TOyunMasasiYuzey::SkorNickBoyutunuVer(bool yatayMi, bool barliMi, bool genislikMi) const
{
    TSkorNick *r = skorNick(0);
    return r ? r->boyutunuVer(yatayMi, barliMi, genislikMi) : 0.0f;
}

float TOyunMasasiYuzey::SkorNickGetPosX(uint8_t e) const
{
    TSkorNick *r = skorNick(e);
    return r ? r->GetPosX() : 0.0f;
}

float TOyunMasasiYuzey::SkorNickGetPosY(uint8_t e) const
{
    TSkorNick *r = skorNick(e);
    return r ? r->GetPosY() : 0.0f;
}

void TOyunMasasiYuzey::SkorNickSetPosX(uint8_t e, float X)
{
    if (TSkorNick *r = skorNick(e)) {
        r->SetPosX(X);
        BalonYeriniKoy(e);
        AnimasyonYeriniKoy(e);
    }
}

void TOyunMasasiYuzey::SkorNickSetPosY(uint8_t e, float Y)
{
    if (TSkorNick *r = skorNick(e)) {
        r->SetPosY(Y);
        BalonYeriniKoy(e);
        AnimasyonYeriniKoy(e);
    }
}

void TOyunMasasiYuzey::SkorNickSetPosXY(uint8_t e, float X, float Y)
{
    if (TSkorNick *r = skorNick(e)) {
        r->SetPosXY(X, Y);
        BalonYeriniKoy(e);
        AnimasyonYeriniKoy(e);
    }
}

void TOyunMasasiYuzey::SkorNickSetVisible(uint8_t e, bool gorunur)
{
    TSkorNick *r = skorNick(e);
    if (!r)
        return;
    r->setVisible(gorunur);
    if (!gorunur && m_balonlar[size_t(e) + 1])
        m_balonlar[size_t(e) + 1]->hide();
}

void TOyunMasasiYuzey::SkorNickIsiklandir(uint8_t e)
{
    for (int i = 0; i < m_kackisilik; ++i)
        if (TSkorNick *r = m_skorNickler[size_t(i)])
            r->SiraIsigiGoster(i == e);
}

void TOyunMasasiYuzey::SetHitTestElemanlar(bool deger)
{
    for (auto &r : m_skorNickler)
        if (r)
            r->SetHitTest(deger);
    for (auto &b : m_balonlar)
        if (b)
            b->setAttribute(Qt::WA_TransparentForMouseEvents, !deger);
    for (QWidget *w : {static_cast<QWidget *>(m_solUstImage.data()), m_isohbeteGec.data(), m_lyOyunAlaniAyar.data()})
        if (w)
            w->setAttribute(Qt::WA_TransparentForMouseEvents, !deger);
}

bool TOyunMasasiYuzey::SkorNickBariGosterimdeMi(uint8_t e) const
{
    TSkorNick *r = skorNick(e);
    return r && r->GetSureBarGosterimde();
}

void TOyunMasasiYuzey::SetSkorNickNickFontColor(TAlphaColor renk)
{
    for (auto &r : m_skorNickler)
        if (r)
            r->SetNickFontColor(renk);
}

void TOyunMasasiYuzey::SetSkorNickSkorFontColor(TAlphaColor renk)
{
    for (auto &r : m_skorNickler)
        if (r)
            r->SetSkorFontColor(renk);
}

void TOyunMasasiYuzey::SkorNickleriYeniCarpanlaBastanCiz(float boyutCarpan)
{
    // Badges are built at their size factor once; a factor of 1 given at creation is replaced.
    if (boyutCarpan <= 0 || m_skorNickBoyutCarpan != 1.0f)
        return;
    m_skorNickBoyutCarpan = boyutCarpan;
    QWidget *kz = kontrolZemini();
    for (int i = 0; i < m_kackisilik; ++i) {
        TSkorNick *eski = m_skorNickler[size_t(i)];
        if (!eski)
            continue;
        TSkorNick *r = RozetKur(kz, uint8_t(i), boyutCarpan, QPointF(eski->GetPosX(), eski->GetPosY()));
        if (eski->GetNick().isEmpty())
            r->AdamiKaldir(false);
        else
            r->AdamiOturt(eski->GetNick(), eski->ikonNo(), eski->skorYazisi());
        r->SureBarGoster(eski->GetSureBarGosterimde());
        r->SiraIsigiGoster(eski->SiraIsigiGosterimde());
        r->setVisible(!eski->isHidden());
        delete eski;
        m_skorNickler[size_t(i)] = r;
    }
}

// ---------------------------------------------------------------- places of balloons and pictures

void TOyunMasasiYuzey::BalonYeriniKoy(uint8_t s)
{
    TSkorNick *r = skorNick(s);
    ui::TSohbetBalonu *b = s < 4 ? m_balonlar[size_t(s) + 1].data() : nullptr;
    if (!r || !b)
        return;
    const float W = float(85 * XCarpan);
    const float H = float(27 * YCarpan);
    const float bx = r->GetPosX();
    const float by = r->GetPosY();
    const float bw = r->boyutunuVer(true, false, true);
    const float bh = r->boyutunuVer(true, false, false);
    float x = 0, y = 0;
    if (s <= 1) {
        x = bx + (bw - W) / 2;
        y = by + (bh - H) / 2;
    } else if (s == 2) {
        x = bx + float(XCarpan);
        y = by + (bw - H) / 2;
    } else {
        x = bx + bh - W - float(XCarpan);
        y = by + (bw - H) / 2;
    }
    b->move(RoundToInt(x), RoundToInt(y));
}

void TOyunMasasiYuzey::AnimasyonYeriniKoy(uint8_t s)
{
    TSkorNick *r = skorNick(s);
    if (!r)
        return;
    const float bx = r->GetPosX();
    const float by = r->GetPosY();
    const float bw = r->boyutunuVer(true, false, true);
    const float vh = r->boyutunuVer(false, false, false);
    float x = 0, y = 0;
    switch (s) {
    case 0:
        x = bx + bw + float(XCarpan);
        y = by - float(19 * YCarpan);
        break;
    case 1:
        x = bx + bw + float(XCarpan);
        y = by + float(2 * YCarpan);
        break;
    case 2:
        x = bx;
        y = by + vh + float(YCarpan);
        break;
    default:
        x = bx - float(28 * XCarpan);
        y = by + vh + float(YCarpan);
        break;
    }
    if (ui::TMyAnimImage *a = m_animasyonlar[s])
        a->move(RoundToInt(x), RoundToInt(y));
    if (ui::ImageWidget *h = m_hediyeler[s])
        h->move(RoundToInt(x), RoundToInt(y));
}

void TOyunMasasiYuzey::AnimasyonSetPosX(uint8_t e, float X)
{
    if (e >= m_kackisilik)
        return;
    if (ui::TMyAnimImage *a = m_animasyonlar[e])
        a->move(RoundToInt(X), a->y());
    if (ui::ImageWidget *h = m_hediyeler[e])
        h->move(RoundToInt(X), h->y());
}

void TOyunMasasiYuzey::AnimasyonSetPosY(uint8_t e, float Y)
{
    if (e >= m_kackisilik)
        return;
    if (ui::TMyAnimImage *a = m_animasyonlar[e])
        a->move(a->x(), RoundToInt(Y));
    if (ui::ImageWidget *h = m_hediyeler[e])
        h->move(h->x(), RoundToInt(Y));
}
