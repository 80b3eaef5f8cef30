#include "messenger/MsnListe.h"

#include "common/Rounding.h"
#include "messenger/MessengerDurumMetinleri.h"
#include "messenger/MsnIkonlari.h"
#include "messenger/MyPopUp.h"
#include "ui/base/ErisimGorunumu.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QAccessible>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <cstring>
#include <utility>

namespace {
// Left of or above an element, or past its width or height.
bool alanDisinda(const QRectF &alan, QPointF p)
{
    return p.x() < alan.left() || p.x() > alan.right() || p.y() < alan.top() || p.y() > alan.bottom();
}
} // namespace

TMsnListe::TMsnListe(QWidget *parent, TMsnListeModel &model, IMsnListeSahibi &sahip, bool elImleci,
                     ui::Clock &saat)
    : QWidget(parent), m_model(model), m_sahip(sahip), m_elImleci(elImleci), m_fizik(saat, this)
{
    setObjectName(QStringLiteral("MsnListe"));
    setAccessibleName(QStringLiteral("Kişi listesi"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab reaches the list (a tap does not take the focus from an edit line elsewhere).
    setFocusPolicy(Qt::TabFocus);
    // The scroll box keeps the content's position (0 at the top, negative below it).
    m_fizik.SetYCarpan(m_model.Olcek());
    ui::ScrollPhysics::Hooks kancalar;
    kancalar.positionChanged = [this](double konum) {
        // At either end a fling stops.
        if (-konum <= 0 || -konum >= EnFazlaKaydirma())
            m_ucuyor = false;
        if (-konum != m_kaydirma) {
            m_kaydirma = -konum;
            update();
            gorunenlerDegisti();
        }
    };
    kancalar.flingTick = [this](int adim, int) {
        if (adim <= 0)
            m_ucuyor = false;
    };
    m_fizik.setHooks(std::move(kancalar));
    // The pointer is followed without a button too, for the title bars' hand cursor.
    setMouseTracking(m_elImleci);
    m_model.setDegisti([this] { modelDegisti(); });
}

TMsnListe::~TMsnListe() { m_model.setDegisti(nullptr); }

void TMsnListe::modelDegisti()
{
    if (m_popupSatiri) {
        // The row whose menu is open may be gone.
        bool var = false;
        for (int i = 0; i < m_model.BaslikAdet() && !var; ++i) {
            const TMsnListeBaslik *b = m_model.BaslikSirada(i);
            for (int r = 0; r < b->getSatirListCount() && !var; ++r)
                var = b->Satir(r) == m_popupSatiri;
        }
        if (!var) {
            m_popupSatiri = nullptr;
            PopUpYokEt();
        }
    }
    KaydirmaAyarla(m_kaydirma);
    update();
    // Assistive technology hears of a burst of changes (a list of 255 friends) once, on the next
    // turn of the event loop; a read before then makes the list anew at once.
    if (!m_erisimKirli) {
        m_erisimKirli = true;
        QTimer::singleShot(0, this, [this] {
            if (m_erisimKirli)
                erisimListesiniYenile();
        });
    }
}

QRect TMsnListe::Bolme() const
{
    const int w = std::min(width(), RoundToInt(320 * m_model.Olcek()));
    return QRect((width() - w) / 2, 0, w, height());
}

double TMsnListe::EnFazlaKaydirma() const { return std::max(0.0, m_model.ToplamYukseklik() - height()); }

void TMsnListe::GorunurOlduBarlariAyarla()
{
    KaydirmaAyarla(m_kaydirma);
    update();
}

void TMsnListe::olculeriVer()
{
    m_fizik.setBoxHeight(height());
    m_fizik.setContentHeight(m_model.ToplamYukseklik());
}

void TMsnListe::KaydirmaAyarla(double y)
{
    olculeriVer();
    const double yeni = std::clamp(y, 0.0, EnFazlaKaydirma());
    if (yeni != m_kaydirma)
        m_fizik.setPosition(-yeni);
}

const QImage &TMsnListe::ikon(const QString &ad, int boyut)
{
    auto key = std::make_pair(ad, boyut);
    auto it = m_ikonlar.find(key);
    if (it == m_ikonlar.end())
        it = m_ikonlar.emplace(key, MsnIkonlari::Ikon(ad, boyut)).first;
    return it->second;
}

void TMsnListe::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xD2, 0xD1, 0xD1));
    const QRect bolme = Bolme();
    p.fillRect(bolme, QColor(0xF4, 0xF4, 0xF4));
    const double s = m_model.Olcek();
    const double H = m_model.SatirH();
    const int x0 = bolme.x();
    const int w = bolme.width();
    QFont baslikFont = font();
    baslikFont.setPixelSize(std::max(1, RoundToInt(13 * s)));
    QFont satirFont = font();
    satirFont.setPixelSize(std::max(1, RoundToInt(12 * s)));
    m_boyananSatir = 0;
    // The element the keyboard is on, framed while the list has the focus.
    std::optional<QRectF> odakAlani;
    if (hasFocus())
        if (const std::optional<int> i = odakSirasi()) {
            const TListeElemani &e = erisimElemanlari()[size_t(*i)].e;
            odakAlani = QRectF(x0, e.y - m_kaydirma, w, e.h);
        }
    m_model.GorunenElemanlar(m_kaydirma, m_kaydirma + height(), [&](const TListeElemani &e) {
        const double y = e.y - m_kaydirma;
        if (!e.satir) {
            const QRectF bar(x0, y, w, H);
            p.fillRect(bar, QColor(0xE0, 0xEB, 0xFC));
            const int ok = RoundToInt(20 * s);
            p.drawImage(QPointF(x0 + s, y + 8 * s),
                        ikon(e.baslik->getBaslikAcik() ? QStringLiteral("msnasagi") : QStringLiteral("msnsaga"), ok));
            p.setFont(baslikFont);
            p.setPen(Qt::black);
            p.drawText(QRectF(x0 + s + ok + 4 * s, y, w - ok - 6 * s, H), Qt::AlignLeft | Qt::AlignVCenter,
                       e.baslik->Baslik());
            return;
        }
        ++m_boyananSatir;
        const TMsnListeSatir &r = *e.satir;
        const double sol = x0 + 22 * s; // the content's left indent
        const QRectF satir(sol, y, w - 22 * s, H);
        // A row with lines waiting on it shows its message-arrived colour.
        p.fillRect(satir, r.MesajGeldi() ? QColor(0x36, 0xB8, 0xE8) : QColor(0xF6, 0xF6, 0xF6));
        p.fillRect(QRectF(sol, y + H - 1, w - 22 * s, 1), QColor(0xE6, 0xE6, 0xE6));
        double x = sol + s;
        if (r.YildizGorunur())
            p.drawImage(QPointF(x, y + 12 * s), ikon(QStringLiteral("msnyildiz"), RoundToInt(12 * s)));
        x += 12 * s + 2 * s;
        const QString durumIkonu = MsnIkonlari::DurumIkonAdi(r.getOnlineDurum());
        if (!durumIkonu.isEmpty())
            p.drawImage(QPointF(x, y + 13 * s), ikon(durumIkonu, RoundToInt(10 * s)));
        x += 10 * s + 3 * s;
        const double menuX = sol + satir.width() - H;
        QFont f = satirFont;
        f.setBold(r.getKoyu());
        p.setFont(f);
        p.setPen(r.getOnlineDurum() == kDurumOffline ? QColor(0x80, 0x80, 0x80) : QColor(0x00, 0x00, 0x80));
        p.drawText(QRectF(x, y, menuX - x, H), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(r.getNickLabelTxt(), Qt::ElideRight, int(menuX - x)));
        if (r.MenuVar()) {
            const QRectF m(menuX, y, H, H);
            p.fillRect(m, r.MenuSecili() ? QColor(0x36, 0xB8, 0xE8) : QColor(0xF8, 0xF8, 0xF8));
            p.drawImage(QPointF(menuX + H * 0.2, y + H * 0.2), ikon(QStringLiteral("msnmenu"), RoundToInt(H * 0.6)));
        }
    });
    if (odakAlani) {
        p.setPen(QPen(QColor(0x36, 0xB8, 0xE8), std::max(2.0, 2 * s)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(odakAlani->adjusted(s, s, -s, -s));
    }
    // A thin scroll mark when the list is longer than the view.
    const double toplam = m_model.ToplamYukseklik();
    if (toplam > height() && height() > 0) {
        const double oran = height() / toplam;
        const double boy = std::max(12.0, height() * oran);
        const double ust = (height() - boy) * (m_kaydirma / std::max(1.0, EnFazlaKaydirma()));
        p.fillRect(QRectF(bolme.right() - 3 * s, ust, 2 * s, boy), QColor(0, 0, 0, 70));
    }
}

void TMsnListe::resizeEvent(QResizeEvent *)
{
    KaydirmaAyarla(m_kaydirma);
    gorunenlerDegisti();
}

void TMsnListe::wheelEvent(QWheelEvent *e)
{
    olculeriVer();
    m_fizik.wheel(e->angleDelta().y());
    imleciAyarla(e->position());
    e->accept();
}

std::optional<int> TMsnListe::odakSirasi() const
{
    const std::vector<TErisimElemani> &l = erisimElemanlari();
    if (l.empty())
        return std::nullopt;
    if (m_odak)
        if (const auto it = m_erisimSirasi.constFind(*m_odak); it != m_erisimSirasi.constEnd())
            return *it;
    return 0;
}

void TMsnListe::odakla(int i, bool duyur)
{
    const std::vector<TErisimElemani> &l = erisimElemanlari();
    if (l.empty())
        return;
    i = std::clamp(i, 0, int(l.size()) - 1);
    const TListeElemani e = l[size_t(i)].e;
    m_odak = l[size_t(i)].anahtar;
    // Kept in view: scrolled up to its top, or down to its bottom.
    if (e.y < m_kaydirma)
        KaydirmaAyarla(e.y);
    else if (e.y + e.h > m_kaydirma + height())
        KaydirmaAyarla(e.y + e.h - height());
    update();
    if (duyur)
        odagiDuyur();
}

void TMsnListe::odagiDuyur()
{
    if (!hasFocus() || !QAccessible::isActive())
        return;
    const std::optional<int> i = odakSirasi();
    QAccessibleInterface *liste = QAccessible::queryAccessibleInterface(this);
    if (!i || !liste)
        return;
    // The items follow the list's widgets among its accessible children.
    QAccessibleInterface *oge = liste->child(liste->childCount() - erisimOgeSayisi() + *i);
    if (!oge)
        return;
    QAccessibleEvent odak(oge, QAccessible::Focus);
    QAccessible::updateAccessibility(&odak);
}

void TMsnListe::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    if (const std::optional<int> i = odakSirasi())
        odakla(*i, false);
    // Qt tells of the list's own focus after this event: the element is told after that, so that
    // a screen reader rests on it.
    QTimer::singleShot(0, this, [this] { odagiDuyur(); });
}

void TMsnListe::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    update();
}

void TMsnListe::keyPressEvent(QKeyEvent *e)
{
    const std::optional<int> i = odakSirasi();
    if (!i) {
        QWidget::keyPressEvent(e);
        return;
    }
    const int sayfa = std::max(1, int(height() / std::max(1.0, m_model.SatirH())) - 1);
    switch (e->key()) {
    case Qt::Key_Up: odakla(*i - 1); break;
    case Qt::Key_Down: odakla(*i + 1); break;
    case Qt::Key_PageUp: odakla(*i - sayfa); break;
    case Qt::Key_PageDown: odakla(*i + sayfa); break;
    case Qt::Key_Home: odakla(0); break;
    case Qt::Key_End: odakla(erisimOgeSayisi() - 1); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Menu:
        // What a tap on the element does (the menu key: a tap on a row's menu icon).
        erisimOgeEylemiYap(*i, e->key() == Qt::Key_Menu ? QAccessibleActionInterface::showMenuAction()
                                                        : QAccessibleActionInterface::pressAction());
        // A menu opened with the key takes the keyboard, on its first entry.
        if (e->key() == Qt::Key_Menu && m_popup && m_popup->isVisible())
            m_popup->OdakVer();
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}

void TMsnListe::imleciAyarla(QPointF p)
{
    if (!m_elImleci)
        return;
    const auto e = Bolme().contains(p.toPoint()) ? m_model.ElemanBul(p.y() + m_kaydirma) : std::nullopt;
    if (e && !e->satir)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TMsnListe::leaveEvent(QEvent *) { unsetCursor(); }

void TMsnListe::bas(QPointF p)
{
    m_basili = true;
    m_surukleniyor = false;
    m_basIptal = false;
    m_basMenu = false;
    m_basAlan.reset();
    m_basNokta = p;
    // A press that stops a fling only stops it: it taps nothing.
    m_basIptal = m_ucuyor;
    m_ucuyor = false;
    olculeriVer();
    m_fizik.press(p.y());
    // The element under the press: a title bar, a row's menu icon, or the row beside its indent.
    const QRect bolme = Bolme();
    const auto e = bolme.contains(p.toPoint()) ? m_model.ElemanBul(p.y() + m_kaydirma) : std::nullopt;
    if (!e)
        return;
    const double y = e->y - m_kaydirma;
    if (!e->satir) {
        m_basAlan = QRectF(bolme.x(), y, bolme.width(), e->h);
        return;
    }
    const double s = m_model.Olcek();
    const double H = m_model.SatirH();
    const double sol = bolme.x() + 22 * s;
    const double menuX = bolme.x() + bolme.width() - H;
    if (p.x() < sol)
        return; // the indent left of a row is no element
    if (e->satir->MenuVar() && p.x() >= menuX) {
        m_basMenu = true;
        m_basAlan = QRectF(menuX, y, H, e->h);
    } else {
        m_basAlan = QRectF(sol, y, bolme.x() + bolme.width() - sol, e->h);
    }
}

void TMsnListe::surukle(QPointF p)
{
    if (!m_basili) {
        imleciAyarla(p);
        return;
    }
    // More than 5 units vertically: a drag that scrolls, no tap any more.
    const bool dikey = std::abs(p.y() - m_basNokta.y()) > 5;
    if (dikey)
        m_surukleniyor = true;
    // Out of the pressed element on any side: the press ends without a tap.
    if (m_basAlan && (dikey || alanDisinda(*m_basAlan, p)))
        m_basIptal = true;
    m_fizik.move(p.x(), p.y());
}

void TMsnListe::birak(QPointF p)
{
    if (!m_basili)
        return;
    m_basili = false;
    // A quick flick goes on by itself.
    m_ucuyor = m_fizik.release(p.y(), m_basAlan.has_value()) == ui::ScrollPhysics::ReleaseOutcome::FlingStarted;
    if (m_surukleniyor || m_basIptal || (m_basAlan && alanDisinda(*m_basAlan, p)))
        return;
    // The release goes to the element the press chose; a press on no element closes the menus.
    const auto e = m_basAlan ? m_model.ElemanBul(p.y() + m_kaydirma) : std::nullopt;
    if (!e) {
        PopUpYokEt();
        m_sahip.MsnDisiPopupYokEt();
        return;
    }
    elemanaDokun(*e, e->satir && e->satir->MenuVar() && m_basMenu);
}

void TMsnListe::elemanaDokun(const TListeElemani &e, bool menu)
{
    if (!e.satir) {
        // A tap on the title bar only closes an open menu; otherwise it toggles the group.
        const bool disarida = m_sahip.MsnDisiPopupYokEt();
        if (disarida | PopUpYokEt())
            return;
        m_sahip.BaslikTiklandi(*e.baslik);
        return;
    }
    QPointer<TMsnListe> ben(this);
    if (menu) {
        e.satir->setMenuSecili(!e.satir->MenuSecili());
        m_sahip.HandleRowMenu(*e.satir);
    } else {
        m_sahip.HandleRowTap(*e.satir);
    }
    if (ben)
        update();
}

// ---------------------------------------------------------------- assistive technology

namespace {
// A header's key apart from every row's number.
constexpr quint64 kBaslikAnahtari = quint64(1) << 40;

quint64 durumBitleri(const QAccessible::State &s)
{
    static_assert(sizeof(QAccessible::State) == sizeof(quint64));
    quint64 b = 0;
    std::memcpy(&b, &s, sizeof b);
    return b;
}
} // namespace

std::vector<TMsnListe::TErisimElemani> TMsnListe::erisimListesiYap() const
{
    std::vector<TErisimElemani> l;
    m_model.GorunenElemanlar(0, m_model.ToplamYukseklik() + 1, [&l](const TListeElemani &e) {
        TErisimElemani k;
        k.e = e;
        ui::ErisimOgesi &o = k.oge;
        o.rol = QAccessible::ListItem;
        o.durum.focusable = true;
        o.eylemler = {QAccessibleActionInterface::pressAction()};
        k.anahtar = elemanAnahtari(e);
        if (!e.satir) {
            o.ad = e.baslik->Baslik();
            o.durum.expandable = true;
            o.durum.expanded = e.baslik->getBaslikAcik();
            o.durum.collapsed = !e.baslik->getBaslikAcik();
        } else {
            o.ad = e.satir->getNickLabelTxt();
            o.aciklama = GetMessengerStatusText(e.satir->getOnlineDurum(), 1);
            if (e.satir->MesajGeldi())
                o.aciklama += QStringLiteral(", ") + GetMessengerStatusText(9, 1);
            if (e.satir->MenuVar())
                o.eylemler << QAccessibleActionInterface::showMenuAction();
        }
        l.push_back(std::move(k));
    });
    return l;
}

const std::vector<TMsnListe::TErisimElemani> &TMsnListe::erisimElemanlari() const
{
    if (m_erisimKirli)
        const_cast<TMsnListe *>(this)->erisimListesiniYenile();
    if (!m_erisimGuncel) {
        m_erisimElemanlari = erisimListesiYap();
        m_erisimSirasi.clear();
        for (int i = 0; i < int(m_erisimElemanlari.size()); ++i)
            m_erisimSirasi.insert(m_erisimElemanlari[size_t(i)].anahtar, i);
        m_erisimGuncel = true;
    }
    return m_erisimElemanlari;
}

void TMsnListe::erisimListesiniYenile()
{
    m_erisimKirli = false; // from here on the list answers for itself: the old one, then the new
    // Never read: no element was told or given an object; the ones there now are new.
    const bool okundu = m_erisimGuncel;
    std::vector<TErisimElemani> yeni = erisimListesiYap();
    QHash<quint64, int> yeniSirasi;
    yeniSirasi.reserve(qsizetype(yeni.size()));
    for (int i = 0; i < int(yeni.size()); ++i)
        yeniSirasi.insert(yeni[size_t(i)].anahtar, i);
    // The elements that went are told while the old list still answers for them (from the end,
    // so the indices before hold).
    if (okundu)
        for (int i = int(m_erisimElemanlari.size()) - 1; i >= 0; --i)
            if (!yeniSirasi.contains(m_erisimElemanlari[size_t(i)].anahtar))
                ui::erisimOgesiGidiyor(this, i);
    const std::vector<TErisimElemani> eski = okundu ? std::move(m_erisimElemanlari) : std::vector<TErisimElemani>{};
    const QHash<quint64, int> eskiSirasi = okundu ? std::move(m_erisimSirasi) : QHash<quint64, int>{};
    m_erisimElemanlari = std::move(yeni);
    m_erisimSirasi = std::move(yeniSirasi);
    m_erisimGuncel = true;
    // Then the ones that came and the ones that read otherwise; an element that only moved keeps
    // its object (it follows its key) and costs nothing.
    for (int i = 0; i < int(m_erisimElemanlari.size()); ++i) {
        const ui::ErisimOgesi &o = m_erisimElemanlari[size_t(i)].oge;
        const auto it = eskiSirasi.constFind(m_erisimElemanlari[size_t(i)].anahtar);
        if (it == eskiSirasi.constEnd()) {
            ui::erisimOgesiEklendi(this, i);
            continue;
        }
        const ui::ErisimOgesi &onceki = eski[size_t(*it)].oge;
        if (onceki.ad != o.ad)
            ui::erisimOgesininAdiDegisti(this, i);
        if (onceki.aciklama != o.aciklama)
            ui::erisimOgesininAciklamasiDegisti(this, i);
        if (const quint64 fark = durumBitleri(onceki.durum) ^ durumBitleri(o.durum)) {
            QAccessible::State degisen;
            std::memcpy(static_cast<void *>(&degisen), &fark, sizeof fark);
            ui::erisimOgesininDurumuDegisti(this, i, degisen);
        }
    }
}

int TMsnListe::erisimOgeSayisi() const { return int(erisimElemanlari().size()); }

quint64 TMsnListe::erisimOgeAnahtari(int i) const
{
    const std::vector<TErisimElemani> &l = erisimElemanlari();
    return i >= 0 && i < int(l.size()) ? l[size_t(i)].anahtar : ~quint64(0);
}

int TMsnListe::erisimOgeSirasi(quint64 anahtar) const
{
    (void)erisimElemanlari();
    return m_erisimSirasi.value(anahtar, -1);
}

ui::ErisimOgesi TMsnListe::erisimOgesi(int i) const
{
    const std::vector<TErisimElemani> &l = erisimElemanlari();
    if (i < 0 || i >= int(l.size()))
        return {};
    const TErisimElemani &k = l[size_t(i)];
    ui::ErisimOgesi o = k.oge;
    o.durum.focused = hasFocus() && odakSirasi() == i;
    // Only the part on show is claimed on the screen: none for an element scrolled out of the
    // view, which reads as off the screen.
    o.alan = elemanAlani(k.e, m_kaydirma, ui::gorunenAlan(this));
    o.durum.offscreen = o.alan.isEmpty();
    return o;
}

quint64 TMsnListe::elemanAnahtari(const TListeElemani &e)
{
    return e.satir ? quint64(quint32(e.satir->TekilNo())) : kBaslikAnahtari | quint32(e.baslik->getId());
}

QRect TMsnListe::elemanAlani(const TListeElemani &e, double kaydirma, const QRect &gorunen) const
{
    const QRect bolme = Bolme();
    const QRect alan = QRect(bolme.x(), RoundToInt(e.y - kaydirma), bolme.width(), RoundToInt(e.h)) & gorunen;
    return alan.isEmpty() ? QRect() : alan;
}

QSet<quint64> TMsnListe::ekrandakiler(double kaydirma, const QRect &gorunen) const
{
    QSet<quint64> l;
    if (gorunen.isEmpty())
        return l;
    // The elements of the view's band (a pixel more on each side for the rounding), then the ones
    // whose place on the list meets the part on show.
    m_model.GorunenElemanlar(kaydirma + gorunen.top() - 1, kaydirma + gorunen.bottom() + 2,
                             [&](const TListeElemani &e) {
                                 if (!elemanAlani(e, kaydirma, gorunen).isEmpty())
                                     l.insert(elemanAnahtari(e));
                             });
    return l;
}

void TMsnListe::gorunenlerDegisti()
{
    if (m_gorunenDuyurusuBekliyor)
        return;
    m_gorunenDuyurusuBekliyor = true;
    QTimer::singleShot(0, this, [this] { gorunenleriDuyur(); });
}

void TMsnListe::gorunenleriDuyur()
{
    m_gorunenDuyurusuBekliyor = false;
    const QRect gorunen = ui::gorunenAlan(this);
    const double eskiKaydirma = std::exchange(m_duyurulanKaydirma, m_kaydirma);
    const QRect eskiGorunen = std::exchange(m_duyurulanGorunen, gorunen);
    // A list nobody has read has no objects to tell of; a view that came back where it was
    // changed nothing.
    if (!m_erisimGuncel || (eskiKaydirma == m_kaydirma && eskiGorunen == gorunen))
        return;
    const QSet<quint64> once = ekrandakiler(eskiKaydirma, eskiGorunen);
    const QSet<quint64> simdi = ekrandakiler(m_kaydirma, gorunen);
    (void)erisimElemanlari(); // made anew first when the model changed meanwhile
    // Shown and hidden: the desktop's bridge passes these on as the row's "showing" state, where
    // a change of the offscreen flag alone would reach no screen reader.
    for (const QSet<quint64> *l : {&once, &simdi})
        for (const quint64 anahtar : *l)
            if (!(l == &once ? simdi : once).contains(anahtar))
                if (const int i = m_erisimSirasi.value(anahtar, -1); i >= 0)
                    ui::erisimOgesininGorunurluguDegisti(this, i, l == &simdi);
}

void TMsnListe::erisimOgeEylemiYap(int i, const QString &eylem)
{
    const std::vector<TErisimElemani> &l = erisimElemanlari();
    if (i < 0 || i >= int(l.size()))
        return;
    const TListeElemani e = l[size_t(i)].e; // the list may be made again by the tap
    const bool menu = eylem == QAccessibleActionInterface::showMenuAction();
    if (menu && (!e.satir || !e.satir->MenuVar()))
        return;
    elemanaDokun(e, menu);
}

void TMsnListe::BasVeBirak(QPointF nokta, double dikeyKayma)
{
    bas(nokta);
    if (dikeyKayma != 0)
        surukle(nokta + QPointF(0, dikeyKayma));
    birak(nokta + QPointF(0, dikeyKayma));
}

void TMsnListe::mousePressEvent(QMouseEvent *e) { bas(e->position()); }
void TMsnListe::mouseMoveEvent(QMouseEvent *e) { surukle(e->position()); }
void TMsnListe::mouseReleaseEvent(QMouseEvent *e) { birak(e->position()); }

void TMsnListe::PopupOlusturGoster(TMsnListeSatir &satir, const QStringList &secenekler, TLbChange secimEvent)
{
    const bool ayni = m_popupSatiri == &satir;
    if (PopUpYokEt() && ayni)
        return; // a second tap on the same menu icon closes the menu
    const double s = m_model.Olcek();
    const double y = m_model.SatirY(satir) - m_kaydirma;
    m_popupSatiri = &satir;
    satir.setMenuSecili(true);
    QWidget *pencere = window();
    const double W = pencere->width();
    const double H = pencere->height();
    const double posYFark = mapTo(pencere, QPoint(0, 0)).y();
    m_popup = new TMyPopUp(this, QStringLiteral("popupMenu"), 200, 3.0 * 320 * s / 5, W, H - posYFark, s, s,
                           std::move(secimEvent), true, 34, 12);
    for (const QString &t : secenekler)
        m_popup->Ekle(t, false);
    // Escape closes the menu as a tap beside it does, the keyboard back on the contact.
    ui::menuKatmani(m_popup, [this] { PopUpYokEt(); }, this);
    const QRect bolme = Bolme();
    const double x = bolme.x() + bolme.width() - m_model.SatirH();
    m_popup->Goster(x - m_popup->width(), y, false, false);
    update();
}

bool TMsnListe::PopUpYokEt()
{
    if (!m_popup)
        return false;
    if (m_popupSatiri)
        m_popupSatiri->MenuSecimIptal();
    m_popup->hide();
    m_popup->deleteLater();
    m_popup = nullptr;
    m_popupSatiri = nullptr;
    update();
    return true;
}

void TMsnListe::popUpGizle()
{
    if (m_popup)
        m_popup->hide();
}

void TMsnListe::PopupYokEtTimerdan()
{
    if (m_popup)
        QTimer::singleShot(0, this, [this] { PopUpYokEt(); });
}
