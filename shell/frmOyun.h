#pragma once

// The main form: the one window of the client. It owns the game facade (which creates the
// shell) and the Okey table's shared bitmap sets, and as the facade's game side (IOyunTarafi) it
// routes facade events and game packets to whichever Okey table frame is open. Closing the
// window always goes through the shell's orderly closing path.

#include "common/BuildIdentity.h"
#include "common/GameCatalogue.h"
#include "common/MemoryStream.h"
#include "shell/KabukArayuzleri.h"
#include "shell/frOyunAltYapi.h"
#include "tables/IOyunTarafi.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class TMasaOlaylari;
class TOyunAltYapi;
class TTasResimler;
class TIstakaResimler;
class TCekilecekVeAtilanZeminler;
class T101_51_OzelResimler;

// What the main form needs of an Okey table frame (online or offline): the facade's events and,
// for the online one, the table's queued packets.
class IOkeyMasaCercevesi
{
public:
    virtual ~IOkeyMasaCercevesi() = default;
    virtual void AltYapiEvent(TAltYapiEventTur eventTur, const QString &str1, const QString &str2) = 0;
    virtual void PaketIsleProc(bool oyunpaketi, uint8_t baslik, TStreamPtr stream) = 0;
};

// The factories of the two Okey table frames (the frame widget must implement
// IOkeyMasaCercevesi to receive events and packets). Empty: no frame is created.
struct TOkeyCerceveFabrikalari
{
    std::function<QWidget *(QObject *AOwner, TOyunAltYapi &altYapi, QWidget &anaForm)> online;
    std::function<QWidget *(QObject *AOwner, TOyunAltYapi &altYapi, QWidget &anaForm)> offline;
    // The online table surface on a table frame (empty: the table's waiting view is shown).
    std::function<QWidget *(QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik, uint8_t Masano,
                            uint8_t Oyunbasladi, uint8_t SiraKimde, float skorNickBoyutCarpan)>
        masaYuzeyi;
};

struct TfrmOyunAyarlari
{
    TKabukServisleri servisler;
    TKabukSecenekleri secenekler;
    TOkeyCerceveFabrikalari cerceveler;
    // Ends the application once the form is freed (default: QCoreApplication::quit).
    std::function<void()> uygulamayiSonlandir;
    // The platform the client takes itself for (this build's one; tests set others to see the
    // surfaces of other platforms).
    TPlatForm platform = BuildIdentity::kPlatform;
    // The game the client takes itself for (this build's one; tests set the chat game to reach
    // the chat rooms' screens).
    TOyunNo oyun = BuildIdentity::kOyun;
};

class TfrmOyun : public QWidget, public IOyunTarafi
{
    Q_OBJECT
public:
    explicit TfrmOyun(TfrmOyunAyarlari ayarlar = {});
    ~TfrmOyun() override; // FormDestroy: the facade, then the bitmap sets, then the shell

    TOyunAltYapi *OyunAltYapi() const { return m_oyunAltYapi.get(); }
    // The room's table parts (table events, the table list, the open table).
    TMasaOlaylari *MasaParcalari() const { return m_masaParcalari.get(); }
    TfrOyunAltYapi *frOyunAltYapi() const { return m_kabuk; }
    QWidget *frOnline() const { return m_frOnline; }
    QWidget *frOffline() const { return m_frOffline; }

    TTasResimler *TasResimler() const { return m_tasResimler.get(); }
    TTasResimler *AcmaAlaniTasResimler() const { return m_acmaAlaniTasResimler.get(); }
    TIstakaResimler *IstakaResimler() const { return m_istakaResimler.get(); }
    TCekilecekVeAtilanZeminler *CekilecekVeAtilanZeminler() const { return m_zeminler.get(); }
    // The opened marks and the side buttons of the 101 table.
    T101_51_OzelResimler *ozelResimler() const { return m_ozelResimler.get(); }

    // The two frame factories handed to the facade.
    QWidget *CreateOnlineFrame(QObject *AOwner);
    QWidget *CreateOfflineFrame(QObject *AOwner);
    // ---- IOyunTarafi: the facade's events and the table queue's tasks, for the open frame.
    void AltYapiEvent(TAltYapiEventTur eventTur, const QString &str1, const QString &str2) override
    {
        ForwardFacadeEvent(eventTur, str1, str2);
    }
    void PaketIsleProc(bool oyunpaketi, uint8_t baslik, TStreamPtr stream) override
    {
        ForwardGamePacket(oyunpaketi, baslik, std::move(stream));
    }
    void ForwardFacadeEvent(TAltYapiEventTur eventTur, const QString &str1, const QString &str2);
    void ForwardGamePacket(bool serverPacket, uint8_t firstByte, TStreamPtr stream);

protected:
    // A close request (title bar, window manager, Alt+F4) goes through the shell: during an
    // online game the game asks first, otherwise the orderly closing path frees the form.
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    TOkeyCerceveFabrikalari m_cerceveler;
    std::function<void()> m_sonlandir;
    TfrOyunAltYapi *m_kabuk = nullptr;
    std::unique_ptr<TOyunAltYapi> m_oyunAltYapi;
    std::unique_ptr<TMasaOlaylari> m_masaParcalari;
    QPointer<QWidget> m_frOnline;
    QPointer<QWidget> m_frOffline;
    std::unique_ptr<TCekilecekVeAtilanZeminler> m_zeminler;
    std::unique_ptr<TIstakaResimler> m_istakaResimler;
    std::unique_ptr<TTasResimler> m_tasResimler;
    std::unique_ptr<TTasResimler> m_acmaAlaniTasResimler;
    std::unique_ptr<T101_51_OzelResimler> m_ozelResimler;
};
