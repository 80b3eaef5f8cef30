/*
 * Lays out a row of tab headers on a strip and tracks which one is selected and which carry a
 * message mark. The list of headers is kept in shown order with a parallel list of widths, so
 * whatever adds or removes an entry must change both. Adding, removing or resizing leads to
 * fitWidths, which shares the strip's width and shortens captions. Taps come in through
 * headerTapped and end in select, the one place that moves the selection and reports it to the
 * owner. Lookups by caption, number or id give the first match in shown order, or -1.
 */
#include "ui/controls/frTabBaslik.h"

#include "common/Rounding.h"
#include "ui/base/Erisilebilirlik.h"

#include <algorithm>

using namespace ui;

namespace ui {

// With a strip of 430, a left margin of 4, a gap of 2 and a nominal width of 100, five headers get
// (430 - 4 - 10) / 5 = 83.2 each. Three would get 140 and are held at 100. The result can be
// negative on a very narrow strip, so fitWidths clamps it before resizing.
double FitTabWidth(double stripWidth, double leftMargin, double gap, int count, double nominal)
{
    if (count <= 0)
        return nominal;
    const double w = (stripWidth - leftMargin - count * gap) / count;
    return std::min(w, nominal);
}

// Scales the character limit by the share of the nominal width that is left: a limit of 12 at
// width 83.2 of 100 gives 9.984, rounded to 10. A nominal width of zero or less returns the full
// limit, which avoids the division.
int AllowedCaptionLength(int maxTxtLen, double w, double nominal)
{
    if (nominal <= 0)
        return maxTxtLen;
    return RoundToInt(maxTxtLen * w / nominal);
}

QString ShortenCaption(const QString &caption, int allowed, bool *shortened)
{
    // QString::left returns the whole string for a negative count, so a negative limit has to
    // become 0 first.
    allowed = std::max(0, allowed);
    const bool s = caption.size() > allowed;
    if (shortened)
        *shortened = s;
    // The two dots come on top of the allowed characters: "Conversation" with 10 allowed is shown
    // as "Conversati..", 12 characters in all.
    return s ? caption.left(allowed) + QStringLiteral("..") : caption;
}

} // namespace ui

TfrTabBaslik::TfrTabBaslik(const QString &namestr, QWidget *zemin, qreal bg, qreal gap, qreal cizgi, qreal ensol,
                           int fs, int mtl, TTabSecildiProc proc, const Clock &clock)
    : QWidget(nullptr), baslikGenislik(bg), baslikArasiMesafe(gap), cizgiYukseklik(cizgi), ensolVeUstmesafe(ensol),
      TabSecildiProc(std::move(proc)), fontsize(fs), maxTxtLen(mtl), m_clock(clock)
{
    setObjectName(namestr);
    resize(430, 43);
    RecZemin = new RectWidget(this);
    RecZemin->setObjectName(QStringLiteral("RecZemin"));
    RecZemin->setFillColor(ZeminRenk);
    DockLayout::place(RecZemin, this, Align::Client);
    RecAltCizgi = new RectWidget(RecZemin);
    RecAltCizgi->setObjectName(QStringLiteral("RecAltCizgi"));
    RecAltCizgi->setFillColor(CizgiRenk);
    RecAltCizgi->resize(RecAltCizgi->width(), std::max(0, RoundToInt(cizgiYukseklik)));
    DockLayout::place(RecAltCizgi, RecZemin, Align::Bottom);
    // Without a zemin the strip stays without a parent, and placing it is left to the owner.
    if (zemin)
        DockLayout::place(this, zemin, Align::Client);
    DockLayout::realign(this);
}

TfrTabBaslik::~TfrTabBaslik()
{
    // The callbacks are dropped before the headers are deleted, so nothing is reported to the
    // owner during destruction.
    secilibaslik = nullptr;
    TabSecildiProc = nullptr;
    m_basildiProc = nullptr;
    basliklariTemizle();
}

void TfrTabBaslik::BaslikEkle(const QString &Baslikstr, quint8 seciliyap, int listeindis, int tekilindex,
                              bool tekilindexeGoreInsert, const QString &tekilID)
{
    const int n = int(basliklar.size());
    // A header given no number takes the current header count as its number.
    const int number = tekilindex == NoNumber ? n : tekilindex;
    // TekilNo only goes up, so a header's object name is not used again after a removal, as a name
    // built from the count would be.
    const QString name = objectName() + QStringLiteral("tabB") + QString::number(++TekilNo);
    auto *h = new TMyButtonRect(Baslikstr, name, number, TMyButtonRectTur::brtTabBaslik, nullptr, Align::None,
                                Qt::AlignHCenter, fontsize, 0, BaslikRenk, BaslikSeciliRenk, BaslikMesajRenk,
                                [this](QObject *s, int, const QString &) { headerTapped(s); }, false, true, tekilID,
                                m_clock);
    h->setParent(RecZemin);
    ui::erisimEbeveyni(h, this); // read as the strip's page tab, in the strip's order
    h->move(RoundToInt(n * (baslikArasiMesafe + baslikGenislik)), 0);

    int idx = listeindis;
    // Insertion by number goes before the first header with a greater number: 4 put among 1, 3 and
    // 5 lands at index 2. When none is greater, listeindis still decides, and its default of -1
    // appends.
    if (tekilindexeGoreInsert && tekilindex != NoNumber && n > 0) {
        for (int i = 0; i < n; ++i)
            if (basliklar[i]->GetIndex() > tekilindex) {
                idx = i;
                break;
            }
    }
    // An index outside the present headers, including one equal to their count, means append.
    if (idx < 0 || idx > n - 1) {
        basliklar.push_back(h);
        m_widths.push_back(baslikGenislik);
    } else {
        basliklar.insert(idx, h);
        m_widths.insert(idx, baslikGenislik);
    }
    h->resize(RoundToInt(baslikGenislik), h->height());
    // The negative bottom margin lets the header reach down over the height of the bottom line.
    // The line is raised afterwards because a new child is stacked above its older siblings.
    DockLayout::place(h, RecZemin, Align::Left,
                      QMarginsF(0, ensolVeUstmesafe, baslikArasiMesafe, -cizgiYukseklik));
    h->show();
    RecAltCizgi->raise();
    fitWidths();
    replace();
    // Tab goes over the headers in the order they are shown, whenever each was put in: a header
    // put between two others by its number comes between them for Tab too.
    ui::sekmeSirasi(erisimCocuklari());
    // Selection waits until the header is in the list and laid out, because the owner's callback
    // may query the strip. A seciliyap of 1 selects and reports, 2 only sets the message mark, and
    // other values leave the header plain.
    if (seciliyap == 1)
        select(h, true);
    else if (seciliyap == 2)
        h->SetMesajGeldi(true);
}

void TfrTabBaslik::shorten(TMyButtonRect *h, double w)
{
    // Works from the full caption, not the one now shown, so a caption cut earlier comes back when
    // the header grows wider again. A cut caption is aligned left, a whole one centred.
    const int allowed = AllowedCaptionLength(maxTxtLen, w, baslikGenislik);
    bool shortened = false;
    const QString shown = ShortenCaption(h->GetMyText(), allowed, &shortened);
    h->SetLabelText(shown);
    if (shortened)
        h->SetTextAlign(Qt::AlignLeft, 1);
    else
        h->SetTextAlign(Qt::AlignHCenter, 0);
}

void TfrTabBaslik::fitWidths()
{
    const int count = int(basliklar.size());
    // A lone header is not fitted: it keeps the width and the shown caption it already has.
    if (count < 2)
        return;
    const double w = FitTabWidth(RecZemin->width(), ensolVeUstmesafe, baslikArasiMesafe, count, baslikGenislik);
    for (int i = count - 1; i >= 0; --i) {
        TMyButtonRect *h = basliklar[i];
        m_widths[i] = w;
        h->resize(std::max(0, RoundToInt(w)), h->height());
        // Only the first header carries the strip's left margin; replace clears it on the others.
        if (i == 0) {
            QMarginsF m = DockLayout::marginsOf(h);
            m.setLeft(ensolVeUstmesafe);
            DockLayout::setMargins(h, m);
        }
        shorten(h, w);
    }
    DockLayout::realign(RecZemin);
}

// List order is shown order, so both the screen reader and the Tab chain built in BaslikEkle
// follow it.
QList<QWidget *> TfrTabBaslik::erisimCocuklari() const
{
    QList<QWidget *> l;
    l.reserve(basliklar.size());
    for (TMyButtonRect *h : basliklar)
        l << h;
    return l;
}

void TfrTabBaslik::replace()
{
    for (int i = 0; i < basliklar.size(); ++i) {
        TMyButtonRect *h = basliklar[i];
        // Positions step by the nominal width even when the headers have been fitted narrower, so
        // they express the order; the realign below does the docking.
        h->move(RoundToInt(i * (baslikGenislik + baslikArasiMesafe) + ensolVeUstmesafe), h->y());
        QMarginsF m = DockLayout::marginsOf(h);
        m.setLeft(i == 0 ? ensolVeUstmesafe : 0);
        DockLayout::setMargins(h, m);
    }
    DockLayout::realign(RecZemin);
}

void TfrTabBaslik::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // RecZemin must get its new width first, because fitWidths reads it.
    DockLayout::realign(this);
    if (basliklar.size() >= 2) {
        fitWidths();
        replace();
    }
}

void TfrTabBaslik::select(TMyButtonRect *h, bool withEvent)
{
    // Selecting the header that is already selected does nothing and reports nothing.
    if (!h || h == secilibaslik)
        return;
    if (secilibaslik)
        secilibaslik->SetSeciliyim(false);
    secilibaslik = h;
    h->SetMesajGeldi(false);
    h->SetSeciliyim(true);
    if (withEvent && TabSecildiProc) {
        // The callback is copied because it may replace TabSecildiProc through setTabSecildiProc
        // while it is running.
        auto cb = TabSecildiProc;
        cb(h, h->GetIndex(), h->GetMyText());
    }
}

void TfrTabBaslik::headerTapped(QObject *sender)
{
    for (TMyButtonRect *h : basliklar)
        if (h == sender) {
            // Marks the header whose tap is being handled, so that removeAt defers its deletion if
            // a callback removes it.
            m_inTap = h;
            select(h, true);
            // The selection callback may have removed this header, so it is looked up again before
            // the tap is reported. The return below also leaves the loop before a list changed by
            // a callback is read further.
            if (m_basildiProc && basliklar.contains(h)) {
                auto cb = m_basildiProc;
                cb(h, h->GetIndex(), h->GetMyText());
            }
            m_inTap = nullptr;
            return;
        }
}

int TfrTabBaslik::indexOfCaption(const QString &s) const
{
    for (int i = 0; i < basliklar.size(); ++i)
        if (basliklar[i]->GetMyText() == s)
            return i;
    return -1;
}

int TfrTabBaslik::indexOfNumber(int n) const
{
    for (int i = 0; i < basliklar.size(); ++i)
        if (basliklar[i]->GetIndex() == n)
            return i;
    return -1;
}

int TfrTabBaslik::indexOfId(const QString &id) const
{
    for (int i = 0; i < basliklar.size(); ++i)
        if (basliklar[i]->getTekilID() == id)
            return i;
    return -1;
}

void TfrTabBaslik::removeAt(int q)
{
    // An index of -1 is accepted and ignored, so the callers can pass on a failed lookup.
    if (q < 0 || q >= basliklar.size())
        return;
    TMyButtonRect *h = basliklar[q];
    TMyButtonRect *successor = nullptr;
    // Only removal of the selected header moves the selection: to its left neighbour, or to the
    // second header when the first one goes. Removing the last one left selects nothing and
    // reports nothing.
    if (h == secilibaslik) {
        if (basliklar.size() >= 2) {
            if (q > 0) {
                successor = basliklar[q - 1];
            } else {
                successor = basliklar[1];
                // With two headers, fitWidths will return early for the one that remains, so its
                // left margin is set here.
                QMarginsF m = DockLayout::marginsOf(successor);
                if (m.left() == 0) {
                    m.setLeft(ensolVeUstmesafe);
                    DockLayout::setMargins(successor, m);
                }
            }
        }
        // Cleared so that select does not call into the removed header when it takes up the
        // successor.
        secilibaslik = nullptr;
    }
    h->hide();
    h->setParent(nullptr);
    basliklar.removeAt(q);
    m_widths.removeAt(q);
    if (h == m_inTap)
        h->deleteLater(); // removed from inside its own tap: free it after the handler returns
    else
        delete h;
    fitWidths();
    DockLayout::realign(RecZemin);
    // The successor is reported only now, when the lists and the layout no longer contain the
    // removed header.
    if (successor)
        select(successor, true);
}

bool TfrTabBaslik::BaslikCikart(const QString &Baslikstr)
{
    const int i = indexOfCaption(Baslikstr);
    removeAt(i);
    return i >= 0;
}

bool TfrTabBaslik::BaslikCikart(int tekilindex)
{
    const int i = indexOfNumber(tekilindex);
    removeAt(i);
    return i >= 0;
}

bool TfrTabBaslik::BaslikCikartTekilID(const QString &tekilID)
{
    const int i = indexOfId(tekilID);
    removeAt(i);
    return i >= 0;
}

// Tests presence and can act on the match: 1 selects and reports it, 2 sets its message mark
// unless it is the selected header, and other values change nothing.
bool TfrTabBaslik::varMi(int i, quint8 varsaSeciliYap)
{
    if (i < 0)
        return false;
    TMyButtonRect *h = basliklar[i];
    if (varsaSeciliYap == 1)
        select(h, true);
    else if (varsaSeciliYap == 2 && h != secilibaslik)
        h->SetMesajGeldi(true);
    return true;
}

bool TfrTabBaslik::BuBaslikVarMi(const QString &Baslikstr, quint8 v) { return varMi(indexOfCaption(Baslikstr), v); }
bool TfrTabBaslik::BuBaslikVarMi(int tekilindex, quint8 v) { return varMi(indexOfNumber(tekilindex), v); }
bool TfrTabBaslik::BuBaslikVarMiTekilID(const QString &tekilID, quint8 v) { return varMi(indexOfId(tekilID), v); }

// Goes through select, not headerTapped, so the per-tap callback is not called. It returns true
// for a header that was already selected, though nothing is reported then.
bool TfrTabBaslik::BuBasligaGercektenBasilmisGibiYap(int tekilindex)
{
    const int i = indexOfNumber(tekilindex);
    if (i < 0)
        return false;
    select(basliklar[i], true);
    return true;
}

// Moves the selection like a tap would, but without telling the owner.
bool TfrTabBaslik::EventGondermedenBasilmisGibiYap(int tekilindex)
{
    const int i = indexOfNumber(tekilindex);
    if (i < 0)
        return false;
    select(basliklar[i], false);
    return true;
}

bool TfrTabBaslik::EventGondermedenBasilmisGibiYapID(const QString &tekilId)
{
    const int i = indexOfId(tekilId);
    if (i < 0)
        return false;
    select(basliklar[i], false);
    return true;
}

// Sets the mark on the selected header too, unlike the presence test with 2. The result tells
// whether the header was found, not whether the mark changed.
bool TfrTabBaslik::SetBaslikMesajGeldi(int tekilindex, bool deger)
{
    const int i = indexOfNumber(tekilindex);
    if (i < 0)
        return false;
    basliklar[i]->SetMesajGeldi(deger);
    return true;
}

bool TfrTabBaslik::GetBaslikMesajGeldi(int tekilindex) const
{
    const int i = indexOfNumber(tekilindex);
    return i >= 0 && basliklar[i]->GetMesajGeldi();
}

bool TfrTabBaslik::SetBaslikMesajGeldiId(const QString &tekilID, bool deger)
{
    const int i = indexOfId(tekilID);
    if (i < 0)
        return false;
    basliklar[i]->SetMesajGeldi(deger);
    return true;
}

bool TfrTabBaslik::GetBaslikMesajGeldiId(const QString &tekilID) const
{
    const int i = indexOfId(tekilID);
    return i >= 0 && basliklar[i]->GetMesajGeldi();
}

void TfrTabBaslik::SetBaslikMesajGeldiilkEleman(bool deger)
{
    if (!basliklar.isEmpty())
        basliklar.first()->SetMesajGeldi(deger);
}

bool TfrTabBaslik::MesajGelenVarMi() const
{
    return std::any_of(basliklar.begin(), basliklar.end(), [](TMyButtonRect *h) { return h->GetMesajGeldi(); });
}

// Compares full captions, not shortened ones; all headers sharing the given caption are left out.
bool TfrTabBaslik::BuHaricMesajGelenVarmi(const QString &baslikstr) const
{
    return std::any_of(basliklar.begin(), basliklar.end(), [&](TMyButtonRect *h) {
        return h->GetMesajGeldi() && h->GetMyText() != baslikstr;
    });
}

bool TfrTabBaslik::BuHaricMesajGelenVarmiId(const QString &tekilID) const
{
    return std::any_of(basliklar.begin(), basliklar.end(), [&](TMyButtonRect *h) {
        return h->GetMesajGeldi() && h->getTekilID() != tekilID;
    });
}

// An unknown old id is ignored. The new id is not compared with those of the other headers.
void TfrTabBaslik::TekilIdsiniDegistir(const QString &ETekilID, const QString &YTekilID)
{
    const int i = indexOfId(ETekilID);
    if (i >= 0)
        basliklar[i]->setTekilID(YTekilID);
}

QString TfrTabBaslik::GetilkElemanBaslikStr() const
{
    return basliklar.isEmpty() ? QString() : basliklar.first()->GetMyText();
}

QString TfrTabBaslik::GetilkElemanTekilID() const
{
    return basliklar.isEmpty() ? QString() : basliklar.first()->getTekilID();
}

// The lists are emptied before any header is deleted, so code that reads them meanwhile meets no
// freed pointer. No selection change is reported.
void TfrTabBaslik::basliklariTemizle()
{
    secilibaslik = nullptr;
    const QList<TMyButtonRect *> all = basliklar;
    basliklar.clear();
    m_widths.clear();
    for (TMyButtonRect *h : all) {
        h->hide();
        h->setParent(nullptr);
        delete h;
    }
}
