#pragma once

// The general chat panel of a game room: the room's public lines (at most 150), an edit line
// with a send button and a text-colour button, a close button and a complaint button that
// sends the visible transcript. Only paid members may write; the panel adds no line itself,
// the server's echo arrives as a public line. Every line is plain text. The room screen owns it
// in its general-chat tab; main thread only.

#include "ui/base/AlphaColor.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class IOdaKabuk;
class TIsikliResim;
class TMyButtonRect;
class TMyEdit;
class TYazismaAlani;

class TfrGenelMesaj : public QWidget
{
    Q_OBJECT
public:
    // ozelAc: opens the private conversation with a nick (selected); kapat: asks the room
    // screen to remove the panel and its tab (later, never from inside this panel's handler).
    TfrGenelMesaj(QWidget *zemin, IOdaKabuk &AltYapi, std::function<void(const QString &)> ozelAc,
                  std::function<void()> kapat);
    ~TfrGenelMesaj() override;

    // A public line (not bold unless asked); normal false draws it at the small size (the
    // server's notice of a line it did not pass on).
    void SatirEkle(const QString &yazi, ui::AlphaColor renk, bool normal, bool koyu);
    void SendGeneralChatMessage();
    void BSikayetClick();
    void CloseGeneralChatPanel();
    void OpenPrivateChatFromGeneralLine(const QString &txt);
    void ApplyGeneralTextColour(ui::AlphaColor secilenRenk);
    // Opens the colour picker in dialog layer 1.
    void RenkSeciciAc();
    ui::AlphaColor yazirengim() const { return m_yazirengim; }

    QWidget *LyUst = nullptr;
    QWidget *LyMesajYaz = nullptr;
    TMyButtonRect *BKapat = nullptr;
    TMyButtonRect *BSikayet = nullptr;
    TIsikliResim *iRGonder = nullptr;
    TIsikliResim *iRRenk = nullptr;
    TMyEdit *EMesaj = nullptr;
    TYazismaAlani *YazismaAlani = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void ipucu(const QString &metin);
    IOdaKabuk &m_kabuk;
    double m_x, m_y;
    ui::AlphaColor m_yazirengim = 0xFF000000;
    std::function<void(const QString &)> m_ozelAc;
    std::function<void()> m_kapat;
};
