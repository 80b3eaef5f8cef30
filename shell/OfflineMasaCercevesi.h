#pragma once

// The offline Okey table as the main form's table frame: the offline table widget (the human
// against three computer seats) that also takes the facade's events. The offline game has no
// server, so packets are accepted and left alone; leaving the game goes through the shell's own
// path (the frame is freed and the start screen comes back).

#include "okey/table/frOffline.h"
#include "shell/frmOyun.h"

class TOyunAltYapi;

class TOfflineMasaCercevesi : public TfrOffline, public IOkeyMasaCercevesi
{
public:
    TOfflineMasaCercevesi(QWidget *parent, TOyunAltYapi *altYapi, const TOyunFormResimleri &form = {},
                          offline::OfflineAyarlar ayar = {}, offline::OfflineSaat *saat = nullptr);
    ~TOfflineMasaCercevesi() override;

    // The surface built: the table is laid out (the surface shows its start menu). The start,
    // restart and new-game events of the menu start a game.
    void AltYapiEvent(TAltYapiEventTur eventTur, const QString &str1, const QString &str2) override;
    void PaketIsleProc(bool oyunpaketi, uint8_t baslik, TStreamPtr stream) override;

    // The factory the real program hands to the main form: the form's bitmap sets are lent.
    static QWidget *Olustur(QObject *AOwner, TOyunAltYapi &altYapi, QWidget &anaForm);
    // The main form's bitmap sets (none when anaForm is not the main form).
    static TOyunFormResimleri FormResimleri(QWidget &anaForm);

private:
    TOyunAltYapi *m_altYapi;
};
