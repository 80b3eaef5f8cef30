#pragma once

// The add-contact page of the messenger panel (main tab 2 "Kişi Ekle"): a friend offer by nick
// through a Plus input box, with the local checks (short nick, own nick, already listed, the
// friends limit of unpaid members), and the online search: the counts, the search dialog with
// the gender choice and the result pages. Every request shows a waiting toast and its answer
// is shown only while that toast is still open; the automatic follow-up of pages with only
// hidden people is capped. Owned by the panel; main thread.

#include "messenger/SocketIsle.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

class IMsnTeklifPaneli;
class TEkran;
class TMyButtonRect;
class TRecTeklifSatir;

class TLyKisiEkle : public QWidget
{
    Q_OBJECT
public:
    // The most pages asked for by themselves in a row before the search gives up.
    static constexpr int kEnFazlaOtomatikSayfa = 20;
    // The friends group's limit for users who are not paid members.
    static constexpr int kUcretsizArkadasSiniri = 5;

    TLyKisiEkle(QWidget *zemin, TEkran *ekran, IMsnTeklifPaneli *KelvozTazu);
    ~TLyKisiEkle() override;

    // Checks the nick and sends the offer (61); true when it was sent.
    bool NickeTeklifOrtak(const QString &Nick);
    // The waiting toast "AramaYapHint" and packet 72.
    void AramaPaketiGonder(int32_t kacinciBlok, uint8_t cinsiyet);
    // Hands a search row to the open results dialog for removal.
    void beniYokEt(TRecTeklifSatir *Satir);

    // The two buttons of the page.
    void NickileAraClick();
    void OnlineAraClick();

    // Answers, from the panel's dispatcher.
    void OnlineSayilarGeldi(const TMessengerOlayi &o);
    void AramaSonucuGeldi(const TMessengerOlayi &o);
    // Packet 53 kinds 3 and 4: the answer to an offer by nick.
    void TeklifCevabiGeldi(const TMessengerOlayi &o);

    TMyButtonRect *NickileAraButonu() const { return m_nickileAra; }
    TMyButtonRect *OnlineAraButonu() const { return m_onlineAra; }

    // The nick as an offer sends it: trimmed (code 32 and below), a to z raised, sanitised.
    static QString NickHazirla(const QString &Nick);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void hataHint(const QString &mesaj);
    void islemHint(QWidget *zemin, const QString &id, const QString &mesaj);
    void aramaPaketi(int32_t kacinciBlok, uint8_t cinsiyet);

    IMsnTeklifPaneli *KelvozTazu;
    QPointer<TEkran> ekran;
    double m_s = 1;
    TMyButtonRect *m_nickileAra = nullptr;
    TMyButtonRect *m_onlineAra = nullptr;
    int m_otomatikSayfa = 0;
};
