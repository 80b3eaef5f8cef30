#pragma once

// The message tab of the login host: one centred status or error text (connecting, connected,
// failed, dropped, a server change under way) with an optional reconnect button under it. The
// login host owns it and places it right of its artwork; the shell shows texts in it through
// its MesajTabindaGoster and reuses a tab that is already hosted. The text is shown as plain
// text and cut to a sane length, so a text from the network never breaks the screen.
// Main thread only.

#include <QString>
#include <QWidget>

class IGirisZemini;
class ILobiKabuk;
class TMyButtonRect;
namespace ui {
class LabelWidget;
}

class TfrTabMesaj : public QWidget
{
    Q_OBJECT
public:
    // Longest text shown; a longer one is cut and ends in an ellipsis.
    static constexpr int kEnUzunMesaj = 300;
    // Longest run without a blank before an invisible break point is put in.
    static constexpr int kEnUzunKelime = 20;

    // frGriZ: the login host (owner); frAltYapi: the shell; zemin: the parent; mesaj: the text;
    // discon: show the reconnect button.
    TfrTabMesaj(IGirisZemini &frGriZ, ILobiKabuk &frAltYapi, QWidget *zemin, const QString &mesaj, bool discon);
    ~TfrTabMesaj() override;

    // A new text and reconnect-button state for a tab that stays hosted (the back button is
    // the host's business).
    void MesajDegistir(const QString &mesaj, bool discon);
    // The reconnect button's action: picks the reconnect code and starts connecting again.
    void BtekrarBaglanClick();

    QString Mesaj() const;
    bool TekrarBaglanGorunur() const;

    QWidget *RecDis = nullptr;
    QWidget *Recbutton = nullptr;
    QWidget *RecMesaj = nullptr;
    ui::LabelWidget *LMesaj = nullptr;
    TMyButtonRect *BtekrarBaglan = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void yukseklikAyarla();

    IGirisZemini &frGriZ;
    ILobiKabuk &frAltYapi;
    int m_temelYukseklik = 0; // RecDis's height for a short text
};
