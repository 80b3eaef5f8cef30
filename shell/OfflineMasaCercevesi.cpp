#include "shell/OfflineMasaCercevesi.h"

#include "tables/ITableSurface.h"
#include "tables/OyunAltYapi.h"

TOfflineMasaCercevesi::TOfflineMasaCercevesi(QWidget *parent, TOyunAltYapi *altYapi, const TOyunFormResimleri &form,
                                             offline::OfflineAyarlar ayar, offline::OfflineSaat *saat)
    : TfrOffline(parent, altYapi, form, std::move(ayar), saat), m_altYapi(altYapi)
{
}

TOfflineMasaCercevesi::~TOfflineMasaCercevesi() = default;

void TOfflineMasaCercevesi::AltYapiEvent(TAltYapiEventTur eventTur, const QString &str1, const QString &str2)
{
    // The table is laid out when the surface stands; the surface's menu starts the games.
    TfrOffline::AltYapiEvent(eventTur, str1, str2);
}

void TOfflineMasaCercevesi::PaketIsleProc(bool, uint8_t, TStreamPtr)
{
    // The offline table has no server: packets are ignored.
}

TOyunFormResimleri TOfflineMasaCercevesi::FormResimleri(QWidget &anaForm)
{
    TOyunFormResimleri form;
    if (auto *f = dynamic_cast<TfrmOyun *>(&anaForm)) {
        form.TasResimler = f->TasResimler();
        form.AcmaAlaniTasResimler = f->AcmaAlaniTasResimler();
        form.IstakaResimler = f->IstakaResimler();
        form.CekilecekVeAtilanZeminler = f->CekilecekVeAtilanZeminler();
        form.ozelResimler = f->ozelResimler();
    }
    return form;
}

QWidget *TOfflineMasaCercevesi::Olustur(QObject *, TOyunAltYapi &altYapi, QWidget &anaForm)
{
    // Parentless, like every table frame: the shell places it in the window and frees it.
    return new TOfflineMasaCercevesi(nullptr, &altYapi, FormResimleri(anaForm));
}
