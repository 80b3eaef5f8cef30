// The tables' options: a property change, the open-table dialog and the user's table's
// properties dialog. Owned by the table-event dispatcher; main thread only.

#include "tables/MasaSecenekleri.h"

#include "common/UyariSiniri.h"
#include "common/GameCatalogue.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/IMasaOrtami.h"
#include "tables/IMasaYuzeyIslemleri.h"
#include "tables/MasaListesi.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/TablesLog.h"
#include "tables/frMasaOzellikleri.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QStringList>

#include <algorithm>

void TMasaSecenekleri::Ol47OzellikDegisti(const QStringList &s)
{
    const auto masa = sayi(s[0], 1, 255);
    const auto no = sayi(s[1], 1, 10);
    const auto deger = sayi(s[2], 0, 255);
    if (!masa || !no || !deger) {
        qCWarningSinirli(lcTables) << "a table property change with bad numbers dropped";
        return;
    }
    if (*no == 8 && *deger > 3)
        return;
    if (m_liste)
        m_liste->SetMasaOzellik(uint8_t(*masa), uint8_t(*no), uint8_t(*deger));
    if (benimMasam(uint8_t(*masa))) {
        if (IMasaYuzeyIslemleri *y = Yuzey())
            y->MasaOzellikDegisti(uint8_t(*no), uint8_t(*deger));
        if (m_ozellikDialogu)
            m_ozellikDialogu->DegisenOzelligiGoster(uint8_t(*no), uint8_t(*deger));
    }
}

void TMasaSecenekleri::ShowOpenTableForm()
{
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (dmb && dmb->BenMisafirmiyim()) {
        ipucu(GetUiText(450) + QStringLiteral("!"));
        return;
    }
    if (MasaAcik()) {
        ipucu(GetUiText(390) + QStringLiteral("!"));
        return;
    }
    TDmMyDialog *d = m_ortam->Dialog();
    if (!m_liste || m_liste->GetMasaSayisi() > 254 || !d)
        return;
    auto *f = new TfrOyunOzellikleriVeMasaAcma(&m_ortam->Kabuk(), nullptr, true, 1, nullptr);
    const QSize b = TfrOyunOzellikleriVeMasaAcma::Boyut(m_ortam->XCarpanVer(), m_ortam->YCarpanVer(),
                                                        m_ortam->oyunNo());
    d->MyFrameDialog(f, 0, 0, false, 1, 0, b.width(), b.height(), true);
}

TfrMasaOzellikleri *TMasaSecenekleri::OzellikDialogu() const { return m_ozellikDialogu.data(); }

void TMasaSecenekleri::MasaOzellikleriniGoster()
{
    TDmMyDialog *d = m_ortam->Dialog();
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!d || !dmb || dmb->BenimMasaNo == 0)
        return;
    TMasaOzellikBaglami b;
    const uint8_t masa = dmb->BenimMasaNo;
    if (!m_liste || !m_liste->MasaOzellikVer(masa, b.MasaOzellik))
        return;
    b.sahip = dmb->MasaSahibimiyim != 0;
    b.parali = dmb->ParaliCesitNom != 0;
    // The table turned public by itself: the private row stays off (and unticked) for the owner,
    // and the table's entry in the list says so too.
    if (TOyunMasasiYuzey *o = OnlineYuzey())
        b.ozelMasaIptal = o->ozelMasaSecenegiIptal();
    if (b.ozelMasaIptal && b.MasaOzellik.ozelmasa != 0) {
        b.MasaOzellik.ozelmasa = 0;
        m_liste->SetMasaOzellik(masa, 7, 0);
    }
    b.kackisilik = uint8_t(std::clamp(SeatCount(m_ortam->oyunNo()), 1, 4));
    b.GonderimVeSetEtmeOrtak = [this, masa](uint8_t no, uint8_t deger) {
        // At the online table its surface sends the change and keeps the list and the table in
        // step; the waiting view has no surface to do it.
        if (TOyunMasasiYuzey *o = OnlineYuzey(); o && o->MasaNoVer() == masa) {
            o->GonderimVeSetEtmeOrtak(no, deger);
            return;
        }
        if (TDMBaglantiIsleri *s = m_ortam->Dmb(); s && s->BenimMasaNo == masa)
            MasaOzellikDegistirGonder(*s, no, deger);
        if (m_liste)
            m_liste->SetMasaOzellik(masa, no, deger);
        if (IMasaYuzeyIslemleri *y = Yuzey())
            y->MasaOzellikDegisti(no, deger);
    };
    auto *f = new TfrMasaOzellikleri(m_ortam->Kabuk(), std::move(b));
    m_ozellikDialogu = f;
    d->MyFrameDialog(f, 0, 0, false, 1, 0, f->width(), f->height(), true);
}
