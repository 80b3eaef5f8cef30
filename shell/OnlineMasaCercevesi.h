#pragma once

// The online 101 table as the main form's table frame: the online table widget (its packet
// logic and timed local steps) that also takes the facade's events and the packets of the
// table's task queue. The task queue plays each task here on the main thread; the table's own
// moves leave through the facade's session. Owned by the shell like every table frame; main
// thread only.

#include "okey/table/frOnline.h"
#include "shell/frmOyun.h"

class TOyunAltYapi;

class TOnlineMasaCercevesi : public TfrOnline, public IOkeyMasaCercevesi
{
public:
    TOnlineMasaCercevesi(QWidget *parent, TOyunAltYapi &altYapi, const TOyunFormResimleri &form = {},
                         TOkeyOyunTur oyunTur = OT101);
    ~TOnlineMasaCercevesi() override;

    void AltYapiEvent(TAltYapiEventTur eventTur, const QString &str1, const QString &str2) override;
    // One task of the table's queue: a server packet (its first byte is baslik) or a local step
    // (the stream may be empty). A packet the table refuses is logged and left alone.
    void PaketIsleProc(bool oyunpaketi, uint8_t baslik, TStreamPtr stream) override;

    // The factory the real program hands to the main form: the form's bitmap sets are lent.
    static QWidget *Olustur(QObject *AOwner, TOyunAltYapi &altYapi, QWidget &anaForm);
};
