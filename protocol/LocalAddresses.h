#pragma once

// The local machine's identity sent at login: its IPv4 address and its name. Free functions
// without state; any thread.

#include <QList>
#include <QString>

struct TLocalAddress {
    QString interfaceName;
    QString address;
};
// The local addresses with their interface names, loopback left out.
QList<TLocalAddress> ListLocalAddresses();
// The first IPv4 address of an interface named Wi-Fi (any case), else the last IPv4 address of
// the list, else the empty text.
QString PickLocalIPv4Address(const QList<TLocalAddress> &addresses);
QString GetLocalIPv4Address();
// The machine's name as reported at login; empty on this platform (the login sends "?").
QString GetLocalComputerName();
