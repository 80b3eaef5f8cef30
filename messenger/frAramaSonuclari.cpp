#include "messenger/frAramaSonuclari.h"

#include "common/Rounding.h"
#include "messenger/LyKisiEkle.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnDugme.h"
#include "messenger/MsnTeklifPaneli.h"
#include "messenger/RecTeklifSatir.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/plus/Ekran.h"

#include <QEvent>

#include <algorithm>

namespace {
QString Msn(int n) { return GetMessengerText(n); }
} // namespace

TfrAramaSonuclari::TfrAramaSonuclari(IMsnTeklifPaneli *KelvozTazu_, TEkran *ekran_, bool sonrakiVarmi,
                                     int32_t kacinciBlok_, uint8_t cinsiyet_)
    : KelvozTazu(KelvozTazu_), ekran(ekran_), kacinciBlok(kacinciBlok_), cinsiyet(cinsiyet_)
{
    m_s = ekran_ && ekran_->getDikeyXCarpan() > 0 ? ekran_->getDikeyXCarpan() : 1.0;
    setObjectName(QStringLiteral("frAramaSonuclari"));
    setAccessibleName(Msn(20));
    auto *z = new ui::RectWidget(this);
    z->setObjectName(QStringLiteral("recZemin"));
    z->setFillColor(0xFFF3F8FE);
    z->setStroke(0, 0);
    recZemin = z;
    LyUst = new QWidget(recZemin);
    LyUst->setObjectName(QStringLiteral("LyUst"));
    const int font = RoundToInt(14 * m_s);
    Bsonraki = MsnDugme(LyUst, QStringLiteral("Bsonraki"), Msn(80) + QStringLiteral(" >>"), font,
                        [this] { BsonrakiClick(); });
    BKapat = MsnDugme(LyUst, QStringLiteral("BKapat"), Msn(56), font, [this] { BKapatClick(); });
    Bsonraki->setVisible(sonrakiVarmi);
    LySbZemin = new QWidget(recZemin);
    LySbZemin->setObjectName(QStringLiteral("LySbZemin"));
    Sb = new TMyVertScrollBox(LySbZemin);
    Sb->setObjectName(QStringLiteral("SbAramaSonuclari"));
    Sb->setAccessibleName(Msn(20));
    yokEtTimer.setSingleShot(true);
    yokEtTimer.setInterval(1);
    connect(&yokEtTimer, &QTimer::timeout, this, [this] { yokEtTimerTimer(); });
    const int w = ekran_ && ekran_->getDikeyEkranW() > 0 ? ekran_->getDikeyEkranW() : RoundToInt(320 * m_s);
    resize(w, RoundToInt(300 * m_s));
}

TfrAramaSonuclari::~TfrAramaSonuclari()
{
    yokEtTimer.stop();
    const std::vector<TRecTeklifSatir *> eski = std::move(liste);
    liste.clear();
    for (TRecTeklifSatir *s : eski) {
        Sb->RemoveObj(s);
        delete s;
    }
}

void TfrAramaSonuclari::resizeEvent(QResizeEvent *)
{
    const double s = m_s;
    recZemin->setGeometry(rect());
    const int bar = RoundToInt(36 * s), m4 = RoundToInt(4 * s), m3 = RoundToInt(3 * s);
    LyUst->setGeometry(0, m4, width(), bar);
    const int bw = RoundToInt(100 * s);
    Bsonraki->setGeometry(m3, 0, bw, bar);
    BKapat->setGeometry(Bsonraki->isHidden() ? m3 : m3 + bw + RoundToInt(20 * s), 0, bw, bar);
    const int y = m4 + bar + m4;
    LySbZemin->setGeometry(0, y, width(), std::max(0, height() - y - m3));
    Sb->setGeometry(LySbZemin->rect());
}

void TfrAramaSonuclari::Ekle(const QString &Nick, uint8_t yas, const QString &sehir, uint8_t profilVarMi,
                             bool teklifYok)
{
    auto *satir =
        new TRecTeklifSatir(Sb->GetLyZemin(), ekran, KelvozTazu, Nick, yas, cinsiyet, sehir, profilVarMi, 0, true);
    if (teklifYok)
        satir->setTeklifEtEnabledFalse();
    liste.push_back(satir);
    const double m4 = 4 * m_s, m3 = 3 * m_s;
    Sb->AddObj(satir, 1, QMarginsF(m3, m4, m3, m4));
    satir->show();
}

void TfrAramaSonuclari::BeniYokEt(TRecTeklifSatir *Satir)
{
    GSatir = Satir;
    yokEtTimer.start();
}

void TfrAramaSonuclari::yokEtTimerTimer()
{
    yokEtTimer.stop();
    TRecTeklifSatir *s = GSatir.data();
    GSatir = nullptr;
    if (!s)
        return;
    auto it = std::find(liste.begin(), liste.end(), s);
    if (it == liste.end())
        return;
    liste.erase(it);
    Sb->RemoveObj(s);
    delete s;
    if (liste.empty() && Bsonraki->isHidden())
        BKapatClick();
}

void TfrAramaSonuclari::BsonrakiClick()
{
    if (TLyKisiEkle *k = KelvozTazu ? KelvozTazu->KisiEkle() : nullptr)
        k->AramaPaketiGonder(kacinciBlok, cinsiyet);
    if (ekran)
        ekran->YuzeyDialogPlusKapat(this);
}

void TfrAramaSonuclari::BKapatClick()
{
    if (KelvozTazu)
        KelvozTazu->AnaTabSec(1);
    if (ekran)
        ekran->YuzeyDialogPlusKapat(this);
}

void TfrAramaSonuclari::OrientationChanged()
{
    if (liste.empty())
        return;
    const double m4 = 4 * m_s;
    Sb->ZeminYukseklikYenidenSetEt((liste.front()->height() + 2 * m4) * double(liste.size()));
}

void TfrAramaSonuclari::GorunurOlduBarlariAyarla() { Sb->GorunurOlduBarlariAyarla(); }

void TfrAramaSonuclari::Ortala()
{
    if (QWidget *p = parentWidget()) {
        resize(width(), p->height());
        move((p->width() - width()) / 2, 0);
    }
}

bool TfrAramaSonuclari::eventFilter(QObject *o, QEvent *e)
{
    if (o == parentWidget() && e->type() == QEvent::Resize)
        Ortala();
    return QWidget::eventFilter(o, e);
}
