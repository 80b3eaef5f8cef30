#pragma once

// The offline-message dialogs of the room side. TfrOfflineMesajBasliklari lists the messages
// waiting for the user (sender and time per row, the first row selected) with Read and Cancel;
// Read greys the selected row and asks the server for that message, which then opens
// TfrOfflineMesajOku (sender, date, text; OK) on layer 2 above the list. TfrArkadasListem is the
// friend list with three actions on the selected friend: write him an offline message (the
// composer on layer 2), ask when he last logged in, remove him (after a confirmation). The event
// sink builds them from the server's lists; the dialog module owns them. Main thread only.

#include "protocol/SharedRecords.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class IOdaKabuk;
class QPlainTextEdit;
class TIsikliResim;
class TMyButtonRect;
class TMyVertScrollBox;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

// A header row's caption: the sender, five blanks and the time as "hh:nn dd\mm\yy".
QString OfflineBaslikMetni(const TMesaj &m);

class TfrOfflineMesajBasliklari : public QWidget
{
    Q_OBJECT
public:
    // Rows kept at most (one list of the server carries up to 255).
    static constexpr int kEnFazlaSatir = 255;

    explicit TfrOfflineMesajBasliklari(IOdaKabuk &AltYapi);
    ~TfrOfflineMesajBasliklari() override;

    void Ekle(const TMesaj &Mesaj);
    void SonradanAyarla();
    void BOkuClick();
    void BIptalClick();
    void SatirTiklandi(TIsikliResim *satir);

    int SatirAdet() const { return int(m_satirlar.size()); }
    TIsikliResim *SatirVer(int i) const;
    TIsikliResim *Secili() const { return secili; }

    ui::RectWidget *RectEnUst = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
    ui::RectWidget *recAlt = nullptr;
    TMyButtonRect *BOku = nullptr;
    TMyButtonRect *BIptal = nullptr;
    TMyVertScrollBox *Lb = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    IOdaKabuk &AltYapi;
    double xcarpan, ycarpan;
    TMesajListesi Liste;
    std::vector<QPointer<TIsikliResim>> m_satirlar;
    TIsikliResim *secili = nullptr;
};

class TfrOfflineMesajOku : public QWidget
{
    Q_OBJECT
public:
    TfrOfflineMesajOku(IOdaKabuk &AltYapi, const QString &Gonderen, const QString &tarihstr, const QString &mesaj);
    ~TfrOfflineMesajOku() override;
    void SonradanAyarla();
    void BTamamClick();
    QString Metin() const;

    ui::RectWidget *RectEnUst = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
    ui::RectWidget *recAlt = nullptr;
    TMyButtonRect *BTamam = nullptr;
    QPlainTextEdit *M1 = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    IOdaKabuk &AltYapi;
    double ycarpan;
};

class TfrArkadasListem : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kEnFazlaSatir = 255;

    // birakildi: called by the destructor (the shell forgets its pointer to the dialog).
    TfrArkadasListem(IOdaKabuk &AltYapi, std::function<void()> birakildi = nullptr);
    ~TfrArkadasListem() override;

    void Ekle(const QString &Nick);
    void SonradanAyarla();
    void BTamamClick();
    void SatirTiklandi(TIsikliResim *satir);
    // The three action buttons (1 write, 2 last login, 3 remove).
    void DugmeTiklandi(int indis);
    // A notice of the session arrived while the dialog is open.
    void NeZamanGirmisAc();
    // The answer of the removal confirmation.
    void CikartOnaylandi(const QString &id, bool tamam);

    int SatirAdet() const;
    TIsikliResim *SatirVer(int i) const;
    TIsikliResim *Secili() const { return secili; }

    ui::RectWidget *RectEnUst = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
    ui::RectWidget *recAlt = nullptr;
    TMyButtonRect *BTamam = nullptr;
    TMyVertScrollBox *Lb = nullptr;
    QWidget *LySag = nullptr;
    QWidget *LyMesajGonder = nullptr, *LyNeZamanGirmis = nullptr, *LyCikart = nullptr;
    TMyButtonRect *MyBRMesajGonder = nullptr, *MyBRNeZamanGirmis = nullptr, *MyBRCikart = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    IOdaKabuk &AltYapi;
    double xcarpan, ycarpan;
    int adet = 0;
    std::vector<QPointer<TIsikliResim>> m_satirlar;
    TIsikliResim *secili = nullptr;
    std::function<void()> m_birakildi;
};
