#pragma once

// The camera and sound link with one person, as a private conversation shows it: his picture
// (a remote view with the filter and complaint features, without a watch button) and the user's
// own preview with its cut button, side by side in the places the conversation gives. Setting
// the link up puts him in both camera lists and switches the camera on; cutting takes him out
// and frees both views (at once or on the next turn). Between two users who are not paid members
// the link is cut after 40 seconds. A photo he sends is shown in his view without a link. The
// conversation (the room's private panel, the messenger's chat window) reaches it through its own
// hook, which the shell fills. Owned by the conversation's hook; main thread only (the unique
// numbers of the views' names are asked of the program there too).

#include "camera/ITekilNumaraVeren.h"
#include "camera/frKameraGosterici.h"
#include "camera/frKarsiKameraGosterici.h"
#include "common/KameraBaglantisiOlaylari.h"
#include "common/MemoryStream.h"
#include "ui/base/Clock.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class TDmMyDialog;

// The conversation's side of the link (TKameraBaglantisiOlaylari) and what the link needs of the
// program: the camera manager, the clock, the dialog layer, the language and the unique names.
struct TKameraBaglantisiAyar : TKameraBaglantisiOlaylari
{
    TKameraYonetici *yonetici = nullptr;
    ui::Clock *saat = nullptr; // none: the system clock
    TDmMyDialog *dialog = nullptr;
    uint8_t dilindis = 1;
    bool masaustu = true;
    // The unique numbers of the views' names (must outlive the link). None: the views are
    // numbered 0, which the link logs.
    ITekilNumaraVeren *tekilNumara = nullptr;
};

class TKameraBaglantisi : public QObject
{
    Q_OBJECT
public:
    static constexpr int kIkisideParasizMs = 40000;
    static constexpr int kSikayetOnayMs = 8000;

    // onunYeri: where his picture goes; benimYerim: where the own preview goes.
    TKameraBaglantisi(QWidget *onunYeri, QWidget *benimYerim, const QString &Nick, TKameraBaglantisiAyar ayar);
    ~TKameraBaglantisi() override;

    // Both camera lists hold him.
    bool BaglantiVar() const;
    // Sets the link up (nothing when it is up already): both lists, both views, the camera on,
    // the buttons shown, the 40-second timer between two non-members. False when it was up.
    bool Kur();
    // Cuts the link: true when he was in a list. hemenyoket: the views go at once, otherwise on
    // the next turn.
    bool Kopart(bool hemenyoket);
    // A received picture: a live frame (iletisimde) only while the user watches him; a photo
    // always. True when handed to his view.
    bool JpgStreamGoster(const TMemoryStream &stream, bool iletisimde);
    // A photo is shown (his view without a link); the next private line removes it.
    bool FotoGosteriliyor() const;
    void FotoyuKaldir();

    TfrKarsiKameraGosterici *KarsiKamera() const { return m_karsi; }
    TfrKameraGosterici *BenimKamera() const { return m_benim; }
    ui::Timer &KesmeTimer() { return *m_kesmeTimer; }
    QString sonIpucu() const { return m_sonIpucu; }
    void ConfirmRemoteViewComplaint(const QString &Id, bool tamam);

private:
    // The next unique number for a view's name (0 without a giver).
    int tekilNumara() const;
    void EnsureRemoteCameraView();
    void EnsureOwnCameraPreview();
    void ViewlariYokEt();
    void HandleRemoteViewComplaint();

    QPointer<QWidget> m_onunYeri;
    QPointer<QWidget> m_benimYerim;
    QString m_nick;
    TKameraBaglantisiAyar m_ayar;
    ui::Clock &m_saat;
    QPointer<TfrKarsiKameraGosterici> m_karsi;
    QPointer<TfrKameraGosterici> m_benim;
    std::unique_ptr<ui::Timer> m_kesmeTimer;
    std::unique_ptr<ui::Timer> m_yokEtTimer;
    QString m_sonIpucu;
};
