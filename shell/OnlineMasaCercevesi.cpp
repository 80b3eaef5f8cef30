/*
 * Joins the online table widget to the interface through which the main form drives its table
 * frames. Events go straight to the widget, and tasks do too, with a refusal logged instead of
 * passed back to the caller.
 */
#include "shell/OnlineMasaCercevesi.h"

#include "shell/OfflineMasaCercevesi.h"
#include "shell/ShellLog.h"
#include "common/UyariSiniri.h"
#include "tables/OyunAltYapi.h"

TOnlineMasaCercevesi::TOnlineMasaCercevesi(QWidget *parent, TOyunAltYapi &altYapi, const TOyunFormResimleri &form,
                                           TOkeyOyunTur oyunTur)
    : TfrOnline(parent, altYapi, form, oyunTur)
{
}

TOnlineMasaCercevesi::~TOnlineMasaCercevesi() = default;

void TOnlineMasaCercevesi::AltYapiEvent(TAltYapiEventTur eventTur, const QString &str1, const QString &str2)
{
    TfrOnline::AltYapiEvent(eventTur, str1, str2);
}

void TOnlineMasaCercevesi::PaketIsleProc(bool oyunpaketi, uint8_t baslik, TStreamPtr stream)
{
    // The widget gets a bare pointer; the stream parameter keeps its hold on the data until this
    // call ends.
    if (!TfrOnline::PaketIsleProc(oyunpaketi, baslik, stream.get()))
        qCWarningSinirli(lcShell) << "online table: task refused" << (oyunpaketi ? "packet" : "step") << baslik;
}

QWidget *TOnlineMasaCercevesi::Olustur(QObject *, TOyunAltYapi &altYapi, QWidget &anaForm)
{
    // Parentless, like every table frame: the shell places it in the window and frees it.
    return new TOnlineMasaCercevesi(nullptr, altYapi, TOfflineMasaCercevesi::FormResimleri(anaForm));
}
