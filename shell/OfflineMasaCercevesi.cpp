#include "shell/OfflineMasaCercevesi.h"

TOfflineMasaCercevesi::TOfflineMasaCercevesi(QWidget *parent, offline::OfflineAyarlar ayar,
                                             offline::OfflineSaat *saat)
    : TfrOffline(parent, std::move(ayar), saat)
{
    StartOfflineGame();
}

TOfflineMasaCercevesi::~TOfflineMasaCercevesi() = default;

void TOfflineMasaCercevesi::AltYapiEvent(TAltYapiEventTur, const QString &, const QString &)
{
    // Nothing of the connection concerns the offline table.
}

void TOfflineMasaCercevesi::PaketIsleProc(bool, uint8_t, TStreamPtr)
{
    // The offline table has no server: packets are ignored.
}

QWidget *TOfflineMasaCercevesi::Olustur(QObject *, TOyunAltYapi &, QWidget &)
{
    // Parentless, like every table frame: the shell places it in the window and frees it.
    return new TOfflineMasaCercevesi(nullptr);
}
