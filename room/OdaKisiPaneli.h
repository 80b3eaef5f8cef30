#pragma once

// The nick list panel of the room screen's room tab: a header button with the server and room
// names and the head count, a row of sort buttons (nick, score or sex, table or age) and the
// room's nick list (over the session module's list model). The panel keeps the server-room text
// and lays its parts out; its buttons' taps go to the room screen's command dispatcher
// (IOdaEkraniKomutlari). It is also the list's shell reference (INickListesiKabuk): the shell's
// factors and font sizes and the room screen's icon pictures. Owned by the room screen, on its
// room tab; main thread only.

#include "tables/INickListesiKabuk.h"
#include "ui/base/RectWidget.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QString>

#include <map>

class IOdaEkraniKomutlari;
class IOdaKabuk;
class TMyButtonRect;
class TNickListesi;

class TOdaKisiPaneli : public ui::RectWidget, public INickListesiKabuk
{
    Q_OBJECT
public:
    TOdaKisiPaneli(QWidget *zemin, IOdaKabuk &kabuk, IOdaEkraniKomutlari &ekran);
    ~TOdaKisiPaneli() override;
    // Makes the nick list over the session module's model (an empty one without a session),
    // hands it the shell and sets its row height (26 x the vertical factor, in game rooms after
    // the forced desktop cap); xc, yc: the factors of the panel after the desktop cap.
    void ListeyiKur(double xc, double yc);
    // Makes the header and the sort buttons and takes the list in (after the bottom bar).
    void Kur();
    // Lays the header, the sort buttons and the list out over the panel's current size.
    void Yerlesim();

    TNickListesi *Liste() const { return m_nickListesi; }
    TMyButtonRect *TagDugmesi(int tag) const;
    // The list was shown: its bars follow its size and its rows are drawn again.
    void GorunurOldu();
    // The server and room names from the session module ("server - room"), and the header text
    // with the head count (the user counted unless birEksigi).
    void ServerOdaBilgiGuncelle();
    QString ServerOdaBilgi() const { return m_serverOdaBilgiStr; }
    void KisiSayisiGuncelle(bool birEksigi);
    // Frees the list (the room screen's teardown).
    void ListeyiBirak();

    // The list's shell reference.
    double XCarpanVer() const override;
    double YCarpanVer() const override;
    bool ExeMasaMenuCarpanKucult(double &yeniXCarp, double &yeniYCarp, bool tumplatformlarda) const override;
    double CihazaGoreFontVer(int mdpiFontSize) const override;
    QImage NickPuanIkonu(uint8_t ikonNo) const override;
    QImage ChatIkonu(int numara) const override;

private:
    QImage ikon(const QString &ad) const;

    IOdaKabuk &m_kabuk;
    IOdaEkraniKomutlari &m_ekran;
    double m_xc = 1, m_yc = 1;
    QString m_serverOdaBilgiStr;
    TNickListesi *m_nickListesi = nullptr;
    TMyButtonRect *MyBRServerBilgi = nullptr;
    std::map<int, QPointer<TMyButtonRect>> m_taglar;
    // The icon pictures loaded so far, by name (rows ask again as they scroll).
    mutable QHash<QString, QImage> m_ikonlar;
};
