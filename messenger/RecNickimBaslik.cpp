/*
 * Draws the own nick, star and state icon by hand and keeps two real buttons, menu and close, at
 * the ends of the bar. The setters store a value and ask for a repaint; paintEvent builds the line
 * from those values through Baslik. The popup is made anew for each opening and is held in
 * MyPopup, which is null when there is none. popUpYokEt is the common way to close it, and its
 * result tells a caller whether the tap was already spent on closing.
 */
#include "messenger/RecNickimBaslik.h"

#include "common/Rounding.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnIkonlari.h"
#include "messenger/MyPopUp.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QPainter>
#include <QTimer>

TMsnIkonDugmesi::TMsnIkonDugmesi(const QString &ikonAdi, const QString &erisimAdi, QWidget *parent)
    : QAbstractButton(parent), m_ikon(ikonAdi)
{
    setAccessibleName(erisimAdi);
    setCursor(Qt::PointingHandCursor);
    // Assistive technology presses the icon as a tap does (Qt's own button would only flip the
    // checked state of the menu's icon, and the menu would never open); a checkable icon opens a
    // menu, and its checked state is whether the menu is open.
    ui::ErisimTanimi t;
    t.rol = QAccessible::PushButton;
    t.yaprak = true;
    t.durum = [this](QAccessible::State &s) {
        s.pressed = isDown();
        if (isCheckable()) {
            s.hasPopup = true;
            s.expanded = isChecked();
            s.collapsed = !isChecked();
        }
    };
    t.bas = [this] { click(); };
    ui::erisimTanimla(this, std::move(t));
}

void TMsnIkonDugmesi::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (isDown())
        p.fillRect(rect(), QColor(0x36, 0xB8, 0xE8));
    // The picture takes 60 percent of the shorter side, at least 1 pixel, and is centred: a 36 by
    // 36 button gives 21, drawn at 7, 7.
    const int boy = std::max(1, int(std::min(width(), height()) * 0.6));
    p.drawImage(QPoint((width() - boy) / 2, (height() - boy) / 2), MsnIkonlari::Ikon(m_ikon, boy));
}

TRecNickimBaslik::TRecNickimBaslik(QWidget *zemin, double s, std::function<void()> menuTiklandi,
                                   std::function<void()> KapatProc_)
    : QWidget(zemin), m_s(s), m_menuTiklandi(std::move(menuTiklandi)), KapatProc(std::move(KapatProc_))
{
    setObjectName(QStringLiteral("RecNickimBaslik"));
    setAccessibleName(QStringLiteral("Nickim"));
    setFixedHeight(RoundToInt(36 * s));
    iRmenu = new TMsnIkonDugmesi(QStringLiteral("msnmenu"), QStringLiteral("Menü"), this);
    iRmenu->setObjectName(QStringLiteral("iRMenu"));
    connect(iRmenu, &QAbstractButton::clicked, this, [this] {
        // A tap that closed an open popup ends here, so the icon works as a switch and the panel
        // is not asked for a new menu.
        if (popUpYokEt())
            return;
        if (m_menuTiklandi)
            m_menuTiklandi();
    });
    if (KapatProc) {
        iRKapat = new TMsnIkonDugmesi(QStringLiteral("msnkapat"), GetMessengerText(56), this);
        iRKapat->setObjectName(QStringLiteral("iRKapat"));
        connect(iRKapat, &QAbstractButton::clicked, this, [this] {
            // Disabled at once, so that a second tap cannot send another close request while the
            // first one waits for the event loop.
            iRKapat->setEnabled(false);
            // The panel may free this header: the request leaves the click first.
            QTimer::singleShot(0, this, [this] {
                if (KapatProc)
                    KapatProc();
            });
        });
    }
}

TRecNickimBaslik::~TRecNickimBaslik()
{
    KapatProc = nullptr;
    m_menuTiklandi = nullptr;
}

void TRecNickimBaslik::resizeEvent(QResizeEvent *)
{
    const int H = height();
    const int m = RoundToInt(2 * m_s);
    // Both icons are squares as high as the bar, 2 units from its ends; paintEvent counts on these
    // sizes when it places the text.
    iRmenu->setGeometry(m, 0, H, H);
    if (iRKapat)
        iRKapat->setGeometry(width() - H - m, 0, H, H);
}

QString TRecNickimBaslik::Baslik() const
{
    // Without a city only the nick is given, as age and gender are shown together with it. Gender
    // 0 picks text 4 and any other value text 5; age 25 and city Ankara end the line with "25
    // Ankara )".
    QString t = CapitalizeFirstLetter(Nick);
    if (!sehir.isEmpty())
        t += QStringLiteral("   ( ") + GetMessengerText(cinsiyet == 0 ? 4 : 5) + QLatin1Char(' ') +
             QString::number(yas) + QLatin1Char(' ') + sehir + QStringLiteral(" )");
    return t;
}

void TRecNickimBaslik::setNick(const QString &deger)
{
    Nick = deger;
    update();
}

void TRecNickimBaslik::setYasCinsiyetResimSehir(uint8_t yas_, uint8_t cinsiyet_, uint8_t resmiVarmi_,
                                                const QString &sehir_)
{
    yas = yas_;
    cinsiyet = cinsiyet_;
    resmiVarmi = resmiVarmi_;
    sehir = sehir_;
    update();
}

void TRecNickimBaslik::setParali(uint8_t deger)
{
    parali = deger;
    update();
}

void TRecNickimBaslik::setOnlineDurum(uint8_t deger)
{
    onlineDurum = deger;
    update();
}

void TRecNickimBaslik::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xF3, 0xF8, 0xFE));
    const double s = m_s;
    // Starts behind the menu icon. At scale 1 with a height of 36 the star is at 43, the state
    // icon at 59 and the nick at 74. The steps are taken even when an icon is not drawn, so the
    // nick never shifts.
    double x = 2 * s + height() + 2 * s + 3 * s;
    if (parali == 1)
        p.drawImage(QPointF(x, 12 * s), MsnIkonlari::Ikon(QStringLiteral("msnyildiz"), RoundToInt(12 * s)));
    x += 12 * s + 4 * s;
    const QString ikon = MsnIkonlari::DurumIkonAdi(onlineDurum);
    if (!ikon.isEmpty())
        p.drawImage(QPointF(x, 13 * s), MsnIkonlari::Ikon(ikon, RoundToInt(10 * s)));
    x += 10 * s + 5 * s;
    QFont f = font();
    f.setPixelSize(std::max(1, RoundToInt(13 * s)));
    p.setFont(f);
    p.setPen(onlineDurum == 2 ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black));
    // The text ends before the close icon when there is one: a width of 320 at scale 1 leaves 282
    // - 74 = 208 pixels, and a longer line is cut with dots.
    const double sag = iRKapat ? width() - height() - 2 * s : width();
    p.drawText(QRectF(x, 0, sag - x, height()), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(Baslik(), Qt::ElideRight, int(sag - x)));
}

void TRecNickimBaslik::mouseReleaseEvent(QMouseEvent *) { popUpYokEt(); }

void TRecNickimBaslik::popUpOlusturGoster(TLbChange secimEvent, const QStringList &secenekler, int mesajGeldiYapIndis)
{
    // An open popup is closed and no new one is made, so at most one exists at a time.
    if (popUpYokEt())
        return;
    // The popup is a child of the header's parent, because a child of the header would be cut off
    // at the header's edges.
    QWidget *zemin = parentWidget() ? parentWidget() : this;
    QWidget *pencere = window();
    const double s = m_s;
    MyPopup = new TMyPopUp(zemin, QStringLiteral("recpopupMenu"), 800, 3.0 * 320 * s / 5, pencere->width(),
                           pencere->height(), s, s, std::move(secimEvent), true, 34, 12);
    // The option at position i gets the id 800 + i, which is what secimEvent receives. An index of
    // -1 matches no option and leaves the list unmarked.
    for (int i = 0; i < secenekler.size(); ++i)
        MyPopup->Ekle(secenekler.at(i), i == mesajGeldiYapIndis);
    // Escape closes the list as a tap beside it does, the keyboard back on "Menü".
    ui::menuKatmani(MyPopup, [this] { popUpYokEt(); }, iRmenu);
    // Under the header, so that the own nick stays readable: the own-nick menu drops from its
    // button, the state list at 45 units.
    const double x = mesajGeldiYapIndis == -1 ? double(iRmenu->x()) : 45 * s;
    // The popup is a sibling of the header, so the header's y plus its height is its lower edge in
    // the same coordinates.
    MyPopup->Goster(x, y() + height(), false, false);
    // The keyboard goes to the list: to the marked entry (the own state), or to its first.
    MyPopup->OdakVer();
}

bool TRecNickimBaslik::popUpYokEt()
{
    if (!MyPopup)
        return false;
    // Hidden now but freed later, since the call may come from an entry of this very popup.
    // MyPopup is cleared at once, so a new popup can be made before the old one is gone.
    MyPopup->hide();
    MyPopup->deleteLater();
    MyPopup = nullptr;
    return true;
}

void TRecNickimBaslik::popUpGizle()
{
    // Unlike popUpYokEt this keeps the popup object and MyPopup.
    if (MyPopup)
        MyPopup->hide();
}

void TRecNickimBaslik::PopupYokEtTimerdan(TYokEdinceCagirProc YokEdinceProc, int YokEdinceCagirProcId)
{
    if (!MyPopup)
        return;
    // Waits until the current event is over, so that an entry's click ends before its popup goes.
    // The popup is closed before the procedure runs, which may therefore open the next one. If the
    // header is destroyed first, the timer call is dropped; without a popup the procedure is not
    // called at all.
    QTimer::singleShot(0, this, [this, YokEdinceProc, YokEdinceCagirProcId] {
        popUpYokEt();
        if (YokEdinceProc)
            YokEdinceProc(YokEdinceCagirProcId);
    });
}
