#pragma once

// Our own pictures of the Okey table: every name the tiles, piles, rack and value display ask
// for, resolved to the SVG under ":/images/okey/<name>.svg" and rendered at the size asked for.

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class IOkeyFacade;

// The picture of exactly that name at `boyut` device pixels (an empty size: its own size).
// A missing name gives a null image.
QImage okeyKaynakResmi(const QString &kaynakAdi, const QSize &boyut);
bool okeyKaynakVarMi(const QString &kaynakAdi);
// Every resource name this library's code asks for.
QStringList okeyKaynakAdlari();

// One named picture loaded through the facade, with its rendered sizes kept.
class OkeyResim
{
public:
    OkeyResim() = default;
    OkeyResim(IOkeyFacade *altYapi, const QString &ad) : m_altYapi(altYapi), m_ad(ad) {}
    const QString &ad() const { return m_ad; }
    bool bos() const { return m_ad.isEmpty(); }
    // Rendered at that many device pixels (null when the resource is missing).
    QImage ciz(const QSize &px) const;

private:
    IOkeyFacade *m_altYapi = nullptr;
    QString m_ad;
    mutable QHash<quint64, QImage> m_onbellek;
};
