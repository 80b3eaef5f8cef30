#pragma once

// The gift picker of the online table: four food and drink gifts (tea 30, simit 50, coffee 60,
// hamburger 70 extra points) that the user sends to another player at the table. A tap on a gift
// the user cannot afford shows a toast on the layer above and keeps the picker; otherwise the
// gift request goes out (when the receiver still sits at that seat; the surface checks) and the
// picker closes. No points are taken here: the gift comes back as the server's gift event.
// Hosted by the dialog module as a frame dialog, which owns and frees it. Main thread only.

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class TMyButtonRect;
namespace ui {
class LabelWidget;
}

class TfrHediyeGonder : public QWidget
{
    Q_OBJECT
public:
    static constexpr std::array<int, 5> kFiyatlar{0, 30, 50, 60, 70};
    // Sends gift kind `tur` to real seat `yer` if `hedef` still sits there.
    using TGonder = std::function<void(uint8_t tur, uint8_t yer, const QString &hedef)>;
    using TToast = std::function<void(const QString &mesaj, int katman)>;
    using TResimYukle = std::function<QImage(const QString &ad, const QSize &boyut)>;

    TfrHediyeGonder(QWidget *parent, int katmanNo, const QString &HedefNick, uint8_t GercekYNo, int32_t ozelPuanim,
                    double xcarpan, double ycarpan, TGonder gonder, TToast toast, std::function<void()> kapat,
                    TResimYukle resimYukle);

    // A tap on gift kind 1..4.
    void HediyeTiklandi(uint8_t tur);
    QString hedefNick() const { return m_hedefNick; }

private:
    int m_katmanNo = 3;
    QString m_hedefNick;
    uint8_t m_gercekYNo = 0;
    int32_t m_ozelPuanim = 0;
    TGonder m_gonder;
    TToast m_toast;
    std::function<void()> m_kapat;
};
