#pragma once

// The offline Okey table as the main form's table frame: the offline table widget (the human
// against three computer seats) that also takes the facade's events. The offline game has no
// server, so events and packets are accepted and left alone; leaving the game goes through the
// shell's own path (the frame is freed and the start screen comes back).

#include "okey/table/TfrOffline.h"
#include "shell/frmOyun.h"

class TOfflineMasaCercevesi : public TfrOffline, public IOkeyMasaCercevesi
{
public:
    // Starts a new offline game at once.
    explicit TOfflineMasaCercevesi(QWidget *parent = nullptr, offline::OfflineAyarlar ayar = {},
                                   offline::OfflineSaat *saat = nullptr);
    ~TOfflineMasaCercevesi() override;

    void AltYapiEvent(TAltYapiEventTur eventTur, const QString &str1, const QString &str2) override;
    void PaketIsleProc(bool oyunpaketi, uint8_t baslik, TStreamPtr stream) override;

    // The factory the real program hands to the main form.
    static QWidget *Olustur(QObject *AOwner, TOyunAltYapi &altYapi, QWidget &anaForm);
};
