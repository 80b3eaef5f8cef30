#pragma once

// The operators' complaint list: the complaints that reach an operator (at most 80 lines).
// Tapping a complaint's header offers to kick the complainer, tapping a reported line offers to
// kick its nick when he is in the room and the user's rank allows it, or to add him to the ban
// list when he is gone; a nick handled once is not offered again. The room screen owns it in
// its complaints tab; main thread only.

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class IOdaKabuk;
class TMyButtonRect;
class TYazismaAlani;

class TfrSikayetler : public QWidget
{
    Q_OBJECT
public:
    // kapat: asks the room screen to remove the panel and its tab (later).
    TfrSikayetler(QWidget *zemin, IOdaKabuk &AltYapi, std::function<void()> kapat);
    ~TfrSikayetler() override;

    void SatirlariEkle(const QStringList &satirlar);
    void HandleComplaintLineClick(const QString &txt);
    void ConfirmComplaintAction(const QString &Id, bool tamam);
    void BKapatClick();

    QWidget *LyUst = nullptr;
    TMyButtonRect *BKapat = nullptr;
    TYazismaAlani *YazismaAlani = nullptr;
    QString GNick;
    uint8_t Godano = 1;
    QStringList Atilanlar;

private:
    IOdaKabuk &m_kabuk;
    std::function<void()> m_kapat;
};
