#pragma once

// The page reader: downloads a plain-text page of the service's web site and shows it read-only
// (the membership advantages, or in its how-to-play mode the game's how-to-play page). The
// download runs in the background with a 6 s limit and a size cap; a failure says so in the
// reader instead of leaving it empty. The text is shown as plain text. Created afresh for each
// showing; the layered dialog module owns and frees it. Main thread only.

#include <QPointer>
#include <QWidget>

class QNetworkAccessManager;
class QNetworkReply;
class QPlainTextEdit;
class QPushButton;
class TfrOyunAltYapi;
namespace ui {
class RectWidget;
}

class TfrSuperlikAvantajlari : public QWidget
{
    Q_OBJECT
public:
    TfrSuperlikAvantajlari(QWidget *Owner, TfrOyunAltYapi &AltYapi, bool NasilOynanirMi);
    ~TfrSuperlikAvantajlari() override;

    // The page's address: "/zqmobil/" + "nasiloynanir" or "superlikbilgi" + the game's name + ".htm".
    static QString SayfaAdresi(bool NasilOynanirMi, const QString &oyunAdi);
    static constexpr qint64 kEnBuyukSayfa = 256 * 1024;
    static constexpr int kZamanAsimiMs = 6000;

    // Starts the download (once).
    void SonradanAyarla();
    void BtamamClick();

    TfrOyunAltYapi &AltYapi;
    bool NasilOynanirMi = false;
    QPlainTextEdit *M1 = nullptr;
    ui::RectWidget *recAlt = nullptr;
    QPushButton *Btamam = nullptr;

signals:
    void sayfaGeldi(bool basarili);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void cevapGeldi();

    QNetworkAccessManager *m_ag = nullptr;
    QPointer<QNetworkReply> m_cevap;
    bool m_basladi = false;
};
