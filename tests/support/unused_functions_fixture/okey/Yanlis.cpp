#include "okey/Yanlis.h"

int TUygulama::Sor() { return 1; }

int Kullanilmayan() { return 2; }

int Nedensiz() { return 3; }

int Cagrilan() { return 4; }

int Listeli() { return 5; }

int main()
{
    return Cagrilan();
}
