/*
 * Shows a tapped player's nick with a short list of actions and reports the chosen one through a
 * callback; it carries out nothing itself. The constructor creates the rows for either the user's
 * own badge or another player's, including rows that stay hidden. SonradanAyarla then divides the
 * height among the title, the visible rows and the bottom bar, and runs again on every resize. Row
 * ids, not positions, identify the choice, and Cancel reports 0.
 */
#include "tables/frOyunMasasiNickTik.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "ui/controls/SatirKlavyesi.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyButtonRect.h"

#include <QTimer>

#include <algorithm>

TfrOyunMasasiNickTik::TfrOyunMasasiNickTik(QWidget *parent, const QString &Nick, bool kendim, bool sahip,
                                           bool oyunBasladi, int kackisilik, bool yiyecekIcecek, double xcarpan,
                                           double ycarpan, TSecildi secildi, int tekilNo)
    : QWidget(parent), m_nick(Nick), m_xc(xcarpan > 0 ? xcarpan : 1), m_yc(ycarpan > 0 ? ycarpan : 1),
      m_secildi(std::move(secildi))
{
    setObjectName(QStringLiteral("frOyunMasasiNickT%1").arg(tekilNo));
    // A subclass of QWidget paints a style sheet background only with this attribute. The rule
    // names this object, so the white does not spread to the children.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#%1 { background: #FFFFFF; }").arg(objectName()));
    const int font = RoundToInt(14 * m_yc);
    m_rectEnUst = new ui::RectWidget(this);
    m_rectEnUst->setObjectName(QStringLiteral("RectEnUst"));
    m_rectEnUst->setFillColor(0xFF507ECA);
    m_rectEnUst->setStroke(0, 0);
    m_lBaslik = new ui::LabelWidget(m_rectEnUst);
    m_lBaslik->setObjectName(QStringLiteral("LBaslik"));
    m_lBaslik->setText(Nick); // plain text: a nick is the other user's
    m_lBaslik->setFontSize(font);
    m_lBaslik->setColor(0xFFFFFFFF);
    m_lBaslik->setElide(true);
    m_lBaslik->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lBaslik->setPadding(QMarginsF(5 * m_xc, 0, 2 * m_xc, 0));

    // One row to build. gorunur decides whether it takes up space at all, etkin whether a row that
    // is shown can be tapped.
    struct Satir
    {
        int metin;
        uint8_t id;
        const char *ad;
        bool gorunur;
        bool etkin;
    };
    QList<Satir> satirlar;
    if (kendim) {
        // The gift row is created here too, though hidden, so satir(6) finds a button in both
        // kinds of menu.
        satirlar = {{305, 4, "Nicksecenek1", true, true},
                    {573, 6, "Hediye", false, true},
                    {440, 5, "Nicksecenek2", true, true}};
    } else {
        // Removing needs the table's owner. Voting appears only with more than two seats and is
        // enabled only for the owner of a started game: at a table for four before the start, the
        // owner sees row 3 greyed out.
        satirlar = {{328, 1, "Nicksecenek1", true, true},
                    {573, 6, "Hediye", yiyecekIcecek, true},
                    {421, 2, "Nicksecenek2", true, sahip},
                    {422, 3, "Nicksecenek3", kackisilik > 2, sahip && oyunBasladi}};
    }
    for (const Satir &s : satirlar) {
        const uint8_t id = s.id;
        auto *b = new TMyButtonRect(GetUiText(s.metin), QString::fromLatin1(s.ad), id, TMyButtonRectTur::brtButton,
                                    this, ui::Align::None, Qt::AlignCenter, font, RoundToInt(5 * m_xc), 0xFFF8F8F8,
                                    0xFF36B8E8, 0xFFFFC038,
                                    [this, id](QObject *, int, const QString &) {
                                        if (m_secildi) {
                                            // The callback may close the menu and so destroy
                                            // m_secildi; the local copy keeps the function alive
                                            // until its call returns.
                                            const TSecildi f = m_secildi;
                                            f(id, m_nick);
                                        }
                                    },
                                    false, false, QString());
        b->setAccessibleName(GetUiText(s.metin));
        b->SetEnable(s.etkin);
        b->setVisible(s.gorunur);
        m_satirlar << b;
    }
    m_recAlt = new ui::RectWidget(this);
    m_recAlt->setObjectName(QStringLiteral("recAlt"));
    m_recAlt->setFillColor(0xFFD9D8D8);
    m_recAlt->setStroke(0, 0);
    // Index 0 is no row's id, so the receiver can tell Cancel from a choice.
    m_bIptal = new TMyButtonRect(GetUiText(29), QStringLiteral("Biptal"), 0, TMyButtonRectTur::brtButton, m_recAlt,
                                 ui::Align::None, Qt::AlignCenter, font, 0, 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                                 [this](QObject *, int, const QString &) {
                                     if (m_secildi) {
                                         const TSecildi f = m_secildi;
                                         f(0, m_nick);
                                     }
                                 },
                                 false, true, QString());
    m_bIptal->setAccessibleName(GetUiText(29));
    // Up, Down, Home and End move over the rows and "İptal", as in every menu.
    ui::satirKlavyesiKur(this, this);
    // A first size only. Qt holds back the resize event of a widget that is not shown yet, which
    // is why SonradanAyarla can also be called directly.
    resize(RoundToInt(180 * m_xc), RoundToInt(200 * m_yc));
}

TMyButtonRect *TfrOyunMasasiNickTik::satir(uint8_t id) const
{
    // Hidden rows are found as well. Ids that belong to the other kind of menu give null, such as
    // 4 on another player's badge.
    for (TMyButtonRect *b : m_satirlar)
        if (b->GetIndex() == id)
            return b;
    return nullptr;
}

QList<uint8_t> TfrOyunMasasiNickTik::gorunenSatirlar() const
{
    QList<uint8_t> r;
    // Tests isHidden and not isVisible, because before the menu itself is shown isVisible is false
    // for every row.
    for (TMyButtonRect *b : m_satirlar)
        if (!b->isHidden())
            r << uint8_t(b->GetIndex());
    return r;
}

void TfrOyunMasasiNickTik::SonradanAyarla()
{
    // The 2 stands for the title and the bottom bar. With three visible rows at the first size and
    // scale 1 there are five bands and four gaps of 2: (200 - 8) / 5 = 38 for each band.
    const int bandSayisi = 2 + int(gorunenSatirlar().size());
    const int ara = RoundToInt(2 * m_yc);
    const int kenar = RoundToInt(4 * m_xc);
    // A very small height would give zero or less, so a band keeps at least one pixel.
    const int bandH = std::max(1, (height() - (bandSayisi - 1) * ara) / bandSayisi);
    int y = 0;
    m_rectEnUst->setGeometry(0, y, width(), bandH);
    m_lBaslik->setGeometry(m_rectEnUst->rect());
    y += bandH + ara;
    for (TMyButtonRect *b : m_satirlar) {
        // Hidden rows do not move y, so the next visible row closes up.
        if (b->isHidden())
            continue;
        b->setGeometry(kenar, y, width() - 2 * kenar, bandH);
        y += bandH + ara;
    }
    // Anchored to the bottom edge, not to y, so pixels lost in the division end up above this bar:
    // in the example the last row ends at 158 and the bar begins at 162.
    m_recAlt->setGeometry(0, height() - bandH, width(), bandH);
    const int bw = RoundToInt(60 * m_xc);
    // The button is centred in the bar, and its height, like a band's, never falls below one
    // pixel.
    m_bIptal->setGeometry((width() - bw) / 2, RoundToInt(m_yc), bw, std::max(1, bandH - 2 * RoundToInt(m_yc)));
}

void TfrOyunMasasiNickTik::resizeEvent(QResizeEvent *) { SonradanAyarla(); }
