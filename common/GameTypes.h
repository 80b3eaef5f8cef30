#pragma once

#include <cstdint>

// The games of the service's catalogue, in the catalogue's order. Nearly every per-game
// decision (servers, ports, versions, command codes, table options) is a function of it.
enum TOyunNo : uint8_t {
    xxChat,
    xxOkey,
    xxTavla,
    xxDama,
    xxBatak,
    xxKing,
    xxVasko,
    xx101,
    xx51,
    xxCizAnlat,
    xxZezOzoruze,
    xxPisti,
    xxDostKazigi,
    xxVirovIzud,
    xxHicbirOyun,
    xxTumOyunlar,
};

// The client platform; it steers layout and behaviour.
enum TPlatForm : uint8_t { xxWindows, xxMac, xxLinux, xxIOS, xxAndroid, xxWinPhone, xxHepsi };

// The build kind; it steers the screen layout of desktop builds.
enum TExeSurumu : uint8_t {
    TExeSDegil,
    TExeSTest,
    TExeSTestBoyutEkranaGore,
    TExeSGercek,
    TExeSGercekWinStore,
    TExeSGercekMacStore,
};

// The partner rule of four-seat games: 0 -> 1, 2 -> 3, 3 -> 2, any other seat -> 0.
inline uint8_t EsininGercekYerNosu(uint8_t gercekYerno)
{
    switch (gercekYerno) {
    case 0:
        return 1;
    case 2:
        return 3;
    case 3:
        return 2;
    default:
        return 0;
    }
}