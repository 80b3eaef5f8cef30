/*
 * Builds a menu as a white rounded panel with a scroll area inside, whose content widget holds the
 * entries in a column. Ekle creates an entry, gives it the next id, grows the panel and calls
 * yerlestir, which places the whole column again. Goster then fits the panel to the screen around
 * a point, so entries are best added first, when the final height is known. A chosen entry reports
 * through secimEvent and the panel stays open until its user hides it.
 */
#include "messenger/MyPopUp.h"

#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/SatirKlavyesi.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include "common/Rounding.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

TMyPopUp::TMyPopUp(QWidget *zemin, const QString &Tekilisim, int idBaslangic, double W, double TelscreenW_,
                   double TelscreenH_, double xCarpan_, double yCarpan_, TLbChange secimEvent_, bool golgeVarMi,
                   int satirHCarpan, int yaziFontCarpan)
    : QWidget(zemin),
      sonid(idBaslangic),
      satirH(satirHCarpan * yCarpan_),
      TelscreenW(TelscreenW_),
      TelscreenH(TelscreenH_),
      xCarpan(xCarpan_),
      yCarpan(yCarpan_),
      secimEvent(std::move(secimEvent_)),
      yaziF(RoundToInt(yCarpan_ * yaziFontCarpan))
{
    if (!Tekilisim.isEmpty())
        setObjectName(Tekilisim);
    setAccessibleName(QStringLiteral("Menü"));
    setAttribute(Qt::WA_StyledBackground, false);
    // The widget is still hidden here, so Qt holds the resize event back; yerlestir, which needs
    // Sb and m_icerik, does not run before both exist.
    setGeometry(0, 0, int(W), int(satirH));
    Sb = new QScrollArea(this);
    Sb->setFrameShape(QFrame::NoFrame);
    // Only a holder of the entries: Tab goes from one entry to the next, never to it.
    Sb->setFocusPolicy(Qt::NoFocus);
    Sb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Sb->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Sb->setWidgetResizable(false);
    // The scroll area paints no ground of its own, so that the white rounded shape from paintEvent
    // shows behind the entries.
    Sb->viewport()->setAutoFillBackground(false);
    Sb->setStyleSheet(QStringLiteral("background: transparent;"));
    m_icerik = new QWidget;
    m_icerik->setAccessibleName(QStringLiteral("Menü"));
    // The entries are the items of one list, "Menü", as every list of rows in the program.
    ui::ErisimTanimi liste;
    liste.rol = QAccessible::List;
    ui::erisimTanimla(m_icerik, std::move(liste));
    Sb->setWidget(m_icerik);
    // Up, Down, Home and End go from entry to entry, as in every list of the program; the
    // viewport takes the keys before the scroll area would scroll with them.
    ui::satirKlavyesiKur(Sb->viewport(), m_icerik);
    if (golgeVarMi) {
        auto *g = new QGraphicsDropShadowEffect(this);
        // 3 * 0.707 on both axes puts the shadow about 3 pixels away at 45 degrees; the effect
        // belongs to the widget once it is set.
        g->setOffset(3 * 0.707, 3 * 0.707);
        g->setBlurRadius(0.3 * 20);
        g->setColor(QColor(0, 0, 0, int(0.6 * 255)));
        setGraphicsEffect(g);
    }
    raise();
    hide();
    yerlestir();
    // Escape closes it alone, over whatever panel it lies on; its user tells how it closes.
    ui::menuKatmani(this);
}

// The entries are child widgets and go after this body, in the base destructor; the selection
// callback is dropped before them.
TMyPopUp::~TMyPopUp() { secimEvent = nullptr; }

TMyButtonRect *TMyPopUp::Eleman(int id) const
{
    for (TMyButtonRect *e : m_elemanlar)
        if (e->GetIndex() == id)
            return e;
    return nullptr;
}

void TMyPopUp::Ekle(const QString &YaziStr, bool mesajGeldiYap)
{
    // The first entry takes idBaslangic itself and later ones count on: from 800 the ids are 800,
    // 801, 802.
    if (adet > 0)
        ++sonid;
    ++adet;
    const double g = yCarpan;
    // Rows, a gap before each row and a margin of 2 units above and below: three rows of 34 at
    // scale 1 give 102 + 4 + 3 = 109. On a screen 640 high, 19 rows would need 669, so the panel
    // stops at 638 and the entries scroll.
    double h = adet * satirH + 2 * (2 * yCarpan) + adet * g;
    if (h > TelscreenH)
        h = TelscreenH - 2 * yCarpan;
    double w = width();
    if (w > TelscreenW)
        w = TelscreenW - 2 * xCarpan;
    resize(int(w), int(h));
    const int id = sonid;
    auto *e = new TMyButtonRect(YaziStr, objectName() + QString::number(id), id, TMyButtonRectTur::brtListeElamani,
                                m_icerik, ui::Align::None, Qt::AlignLeft | Qt::AlignVCenter, yaziF,
                                RoundToInt(5 * xCarpan), 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                                [this](QObject *s, int i, const QString &t) {
                                    if (secimEvent)
                                        secimEvent(s, i, t);
                                },
                                false, true, QString());
    if (mesajGeldiYap) {
        // The mark shows the current choice (the own state): assistive technology reads it as
        // the selected row, never as a new message.
        e->SetMesajGeldi(true);
        e->setAccessibleDescription(QStringLiteral("seçili"));
        ui::ErisimTanimi t;
        t.durum = [](QAccessible::State &s) { s.selected = true; s.checked = true; };
        ui::erisimTanimla(e, std::move(t));
    }
    m_elemanlar << e;
    e->installEventFilter(this); // the entry that takes the keyboard comes into view
    // Vertical fit of the new height.
    const double p = parentWidget() ? parentWidget()->mapTo(window(), QPoint(0, 0)).y() : 0;
    double Y = y();
    if (p + Y + height() > TelscreenH) {
        // Jumps above its old place, one row further up, when there is room, or else rests on the
        // bottom edge. With the parent at 0, a screen of 600, Y 550, height 74 and row 34, it
        // moves to 442.
        if (p + Y - height() - satirH > 0)
            Y = Y - height() - satirH;
        else
            Y = TelscreenH - height() - p - 2 * yCarpan;
        move(x(), int(Y));
    }
    // Needed although resizeEvent does the same: a hidden popup gets no resize event yet, and one
    // at its full height no longer changes size.
    yerlestir();
}

void TMyPopUp::yerlestir()
{
    const int mx = int(2 * xCarpan), my = int(2 * yCarpan);
    Sb->setGeometry(mx, my, std::max(0, width() - 2 * mx), std::max(0, height() - 2 * my));
    const double g = yCarpan;
    const int w = std::max(0, Sb->width() - int(2 * xCarpan));
    // Uses the same gap and row height as Ekle, so an uncapped panel fits exactly: three rows at
    // scale 1 start at 1, 36 and 71 and end at 105, which is 109 less the margins.
    double y = 0;
    for (TMyButtonRect *e : m_elemanlar) {
        y += g;
        e->setGeometry(0, int(y), w, int(satirH));
        y += satirH;
    }
    m_icerik->resize(Sb->width(), int(y));
}

void TMyPopUp::Goster(double X, double Y, bool absoluteKullan, bool satirHCikart)
{
    // X and Y are in the parent's coordinates. The parent's offset in the window enters only the
    // edge tests and is taken off again in the corrected position, as move expects parent
    // coordinates.
    double ox = 0, oy = 0;
    if (absoluteKullan && parentWidget()) {
        const QPoint o = parentWidget()->mapTo(window(), QPoint(0, 0));
        ox = o.x();
        oy = o.y();
    }
    // Example at scale 1: parent at 100, X 150, width 192 and a screen of 400 give 442, so X
    // becomes 400 - 192 - 100 - 2 = 106.
    if (ox + X + width() > TelscreenW)
        X = TelscreenW - width() - ox - 2 * xCarpan;
    if (oy + Y + height() > TelscreenH) {
        // With satirHCikart the panel goes up by one more row height, which keeps a row-high
        // anchor above Y uncovered.
        const double d = satirHCikart ? satirH : 0;
        if (oy + Y - height() - d > 0)
            Y = Y - height() - d;
        else
            Y = TelscreenH - height() - oy - 2 * yCarpan;
    }
    move(int(X), int(Y));
    show();
    raise();
}

void TMyPopUp::OdakVer()
{
    if (m_elemanlar.isEmpty())
        return;
    TMyButtonRect *hedef = m_elemanlar.first();
    for (TMyButtonRect *e : m_elemanlar)
        if (e->GetMesajGeldi()) {
            hedef = e;
            break;
        }
    hedef->setFocus(Qt::OtherFocusReason);
}

void TMyPopUp::SekmeSirasinaKoy(QWidget *once)
{
    // Each entry goes directly behind the one before it: with A followed by B, the order becomes
    // A, first, B and then A, first, second, B.
    for (TMyButtonRect *e : std::as_const(m_elemanlar)) {
        QWidget::setTabOrder(once, e);
        once = e;
    }
}

void TMyPopUp::GizliIseGosterGosteriyorsaGizle(double X, double Y, bool absoluteKullan)
{
    if (isVisible())
        hide();
    else
        Goster(X, Y, absoluteKullan, true);
}

void TMyPopUp::resizeEvent(QResizeEvent *) { yerlestir(); }

bool TMyPopUp::eventFilter(QObject *o, QEvent *e)
{
    // Only widgets inside the content are scrolled to. The event is never consumed, so the entry
    // still handles its own focus.
    if (e->type() == QEvent::FocusIn)
        if (auto *w = qobject_cast<QWidget *>(o); w && m_icerik->isAncestorOf(w))
            Sb->ensureWidgetVisible(w, 0, 0);
    return false;
}

void TMyPopUp::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(rect(), 15, 15);
}
