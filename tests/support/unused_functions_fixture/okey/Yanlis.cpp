#include "okey/Yanlis.h"

int TUygulama::Sor() { return 1; }

void TPlantedProbe::Temizle() {}

int Kullanilmayan() { return 2; }

int Nedensiz() { return 3; }

int Cagrilan() { return 4; }

int Listeli() { return 5; }

int Olu() { return 8; }

int TestinKi() { return 9; }

int main()
{
    TUygulama u;
    IArayuz &a = u;
    TCagrilanSinif c;
    c.Temizle();
    return Cagrilan() + a.Sor() + SablonlaCagir(TSablonHedefi{});
}

// A module's entry point: the loader finds it by name.
extern "C" int yukleyicininBuldugu() { return 10; }
