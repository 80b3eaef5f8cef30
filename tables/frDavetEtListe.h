#pragma once

// The invite list of the table the user sits at: the room's users who may be invited (at most
// 24, with their points), one row each. The user picks rows one by one and sends an invitation
// for each (the chosen row is read as selected); a row that has been sent is disabled, and one
// list sends at most ten invitations, closing itself after the tenth. Hosted by the dialog module
// on layer 1, which frees it. Main thread only.

#include "protocol/SharedRecords.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class IMasaOrtami;
class TIsikliResim;
class TMyButtonRect;
class TMyVertScrollBox;
namespace ui {
class LabelWidget;
} // namespace ui

class TfrDavetEtListe : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kEnCokDavet = 10;

    TfrDavetEtListe(IMasaOrtami &ortam, std::vector<TOyunNickPuan> liste);
    ~TfrDavetEtListe() override;

    // Once on screen: the scroll box fits its bar and content width.
    void SonradanAyarCek();
    void SatirTiklandi(int i);
    void BgonderClick();
    void BiptalClick();

    int davetSay() const { return m_davetSay; }
    int satirAdet() const { return int(m_satirlar.size()); }
    TIsikliResim *satir(int i) const;
    int secili() const { return m_secili; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void resimKoy(int i, bool secili);
    // Row i (-1: none) becomes the chosen one: its ticked picture, and its selected state to
    // assistive technology.
    void seciliYap(int i);

    IMasaOrtami &m_ortam;
    std::vector<TOyunNickPuan> m_liste;
    double xcarpan = 1, ycarpan = 1, hh = 36;
    std::vector<QPointer<TIsikliResim>> m_satirlar;
    int m_secili = -1;
    int m_davetSay = 0;
    bool m_kapandi = false;
    QWidget *m_ust = nullptr;
    ui::LabelWidget *m_baslik = nullptr;
    QWidget *m_alt = nullptr;
    TMyButtonRect *m_gonder = nullptr;
    TMyButtonRect *m_kapat = nullptr;
    TMyVertScrollBox *MySb = nullptr;
};
