#include "okey/Yanlis.h"

int TUygulama::Sor() { return 1; }

void TPlantedProbe::Temizle() {}

int Kullanilmayan() { return 2; }

int Nedensiz() { return 3; }

int Cagrilan() { return 4; }

int Listeli() { return 5 + ListelininCagirdigi(); }

// A new overload beside the listed one.
int Listeli(int n) { return n; }

// Only the listed, uncalled Listeli() calls it.
int ListelininCagirdigi() { return 11; }

// A dead chain: nothing calls the head, which calls the tail.
int OluZincirSonu() { return 12; }
int OluZincirBasi() { return OluZincirSonu(); }

// Two dead functions calling each other.
int KarsilikliA(int n) { return n > 0 ? KarsilikliB(n - 1) : 0; }
int KarsilikliB(int n) { return n > 0 ? KarsilikliA(n - 1) : 1; }

// An address kept in a variable nothing reads, and one in a variable main calls through.
int AdresiSaklanan() { return 13; }
int AdresiOkunan() { return 14; }
static int (*const saklananAdres)() = &AdresiSaklanan;
static int (*const okunanAdres)() = &AdresiOkunan;

// Listed as a view, yet neither a test nor a tool reads it.
int Gorunum() { return 15; }

int Olu() { return 8; }

int TestinKi() { return 9; }

int main()
{
    TUygulama u;
    IArayuz &a = u;
    TCagrilanSinif c;
    c.Temizle();
    TOrtalanan o;
    YerlestirVeOrtala(&o);
    return okunanAdres() + Cagrilan() + a.Sor() + SablonlaCagir(TSablonHedefi{});
}

// A module's entry point: the loader finds it by name.
extern "C" int yukleyicininBuldugu() { return 10; }
