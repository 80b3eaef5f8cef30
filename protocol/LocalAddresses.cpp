/*
 * Gathers the machine's non-loopback addresses through Qt and picks one IPv4 text from such a
 * list; GetLocalIPv4Address chains the two with a fresh query on each call.
 */
#include "protocol/LocalAddresses.h"

#include "common/AsciiText.h"

#include <QHostAddress>
#include <QNetworkAddressEntry>
#include <QNetworkInterface>

QList<TLocalAddress> ListLocalAddresses()
{
    QList<TLocalAddress> out;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        if (iface.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress ip = entry.ip();
            // The interface flag alone is not enough: a loopback address may also sit on another
            // interface.
            if (ip.isLoopback())
                continue;
            out.append({iface.humanReadableName(), ip.toString()});
        }
    }
    return out;
}

QString PickLocalIPv4Address(const QList<TLocalAddress> &addresses)
{
    QString result;
    for (const TLocalAddress &a : addresses) {
        if (int(a.address.count(QLatin1Char('.'))) != 3)
            continue;
        // Overwritten by each dotted address, so without a WI-FI interface the last one stays; a
        // WI-FI match ends the loop and keeps its own.
        result = TrimControl(a.address);
        if (AsciiUpperCase(TrimControl(a.interfaceName)) == QLatin1String("WI-FI"))
            break;
    }
    return result;
}

QString GetLocalIPv4Address() { return PickLocalIPv4Address(ListLocalAddresses()); }

QString GetLocalComputerName() { return QString(); }
