#pragma once

#include "ui/controls/MyButtonRect.h"

#include <QList>

namespace ui {
// Width of each header when count headers share a strip of stripWidth (two or more headers):
// (stripWidth - leftMargin - count x gap) / count, at most the nominal width.
double FitTabWidth(double stripWidth, double leftMargin, double gap, int count, double nominal);
// How many characters a caption may show at width w: maxTxtLen x w / nominal, rounded.
int AllowedCaptionLength(int maxTxtLen, double w, double nominal);
// The shown caption: its first `allowed` characters followed by ".." when it is longer.
QString ShortenCaption(const QString &caption, int allowed, bool *shortened = nullptr);
} // namespace ui

using TTabSecildiProc = std::function<void(QObject *Sender, int indis, const QString &str)>;

// The row of tab headers over the room screen and the messenger panel. Keeps the headers in
// order, fits their widths to the strip, shortens long captions, keeps one header selected and
// carries a message mark per header. It reports selections, and every tap on a header to an
// owner that asks. A page tab list to assistive technology; the headers are its page tabs, read
// and reached with Tab in the order they are shown.
class TfrTabBaslik : public QWidget, public ui::IErisilebilir
{
    Q_OBJECT
public:
    static constexpr ui::AlphaColor ZeminRenk = 0xFF236282;
    static constexpr ui::AlphaColor CizgiRenk = 0xFF37B9E9;
    static constexpr ui::AlphaColor BaslikRenk = 0xFFF8F8F8;
    static constexpr ui::AlphaColor BaslikSeciliRenk = 0xFF36B8E8;
    static constexpr ui::AlphaColor BaslikMesajRenk = 0xFFFFC038;
    static constexpr int NoNumber = -1000;

    TfrTabBaslik(const QString &namestr, QWidget *zemin, qreal baslikGenislik, qreal baslikArasiMesafe,
                 qreal cizgiYukseklik, qreal ensolVeUstmesafe, int fontsize, int maxTxtLen,
                 TTabSecildiProc TabSecildiProc, const ui::Clock &clock = ui::systemClock());
    ~TfrTabBaslik() override;

    void BaslikEkle(const QString &Baslikstr, quint8 seciliyap, int listeindis = -1, int tekilindex = NoNumber,
                    bool tekilindexeGoreInsert = false, const QString &tekilID = QString());
    bool BaslikCikart(const QString &Baslikstr);
    bool BaslikCikart(int tekilindex);
    bool BaslikCikartTekilID(const QString &tekilID);
    bool BuBaslikVarMi(const QString &Baslikstr, quint8 varsaSeciliYap);
    bool BuBaslikVarMi(int tekilindex, quint8 varsaSeciliYap);
    bool BuBaslikVarMiTekilID(const QString &tekilID, quint8 varsaSeciliYap);
    bool BuBasligaGercektenBasilmisGibiYap(int tekilindex);
    bool EventGondermedenBasilmisGibiYap(int tekilindex);
    bool EventGondermedenBasilmisGibiYapID(const QString &tekilId);
    bool SetBaslikMesajGeldi(int tekilindex, bool deger);
    bool GetBaslikMesajGeldi(int tekilindex) const;
    bool SetBaslikMesajGeldiId(const QString &tekilID, bool deger);
    bool GetBaslikMesajGeldiId(const QString &tekilID) const;
    void SetBaslikMesajGeldiilkEleman(bool deger);
    bool MesajGelenVarMi() const;
    bool BuHaricMesajGelenVarmi(const QString &baslikstr) const;
    bool BuHaricMesajGelenVarmiId(const QString &tekilID) const;
    void TekilIdsiniDegistir(const QString &ETekilID, const QString &YTekilID);
    int GetBaslikAdet() const { return int(basliklar.size()); }
    QString GetilkElemanBaslikStr() const;
    QString GetilkElemanTekilID() const;
    void basliklariTemizle();

    // For owners and tests.
    const QList<TMyButtonRect *> &headers() const { return basliklar; }
    TMyButtonRect *selectedHeader() const { return secilibaslik; }
    double headerWidth(int i) const { return i >= 0 && i < m_widths.size() ? m_widths[i] : 0; }
    ui::RectWidget *recZemin() const { return RecZemin; }
    void setTabSecildiProc(TTabSecildiProc p) { TabSecildiProc = std::move(p); }
    // Called for every tap on a header, after its selection and also when it was the selected
    // one already: an owner whose page lives in a window of its own brings that window up.
    void setBasildiProc(TTabSecildiProc p) { m_basildiProc = std::move(p); }

    QAccessible::Role erisimRolu() const override { return QAccessible::PageTabList; }
    // Its page tabs are the headers in the order they are shown, left to right (a header put in
    // by its number goes between the others on the screen and to a screen reader alike).
    QList<QWidget *> erisimCocuklari() const override;
    bool erisimYalnizCocuklari() const override { return true; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    int indexOfCaption(const QString &s) const;
    int indexOfNumber(int n) const;
    int indexOfId(const QString &id) const;
    void select(TMyButtonRect *h, bool withEvent);
    void fitWidths();
    void replace();
    void shorten(TMyButtonRect *h, double w);
    void removeAt(int q);
    bool varMi(int i, quint8 varsaSeciliYap);
    void headerTapped(QObject *sender);

    ui::RectWidget *RecZemin = nullptr;
    ui::RectWidget *RecAltCizgi = nullptr;
    int TekilNo = 0;
    qreal baslikGenislik, baslikArasiMesafe, cizgiYukseklik, ensolVeUstmesafe;
    TTabSecildiProc TabSecildiProc;
    QList<TMyButtonRect *> basliklar;
    QList<double> m_widths;
    int fontsize, maxTxtLen;
    TMyButtonRect *secilibaslik = nullptr;
    TMyButtonRect *m_inTap = nullptr;
    TTabSecildiProc m_basildiProc;
    const ui::Clock &m_clock;
};
