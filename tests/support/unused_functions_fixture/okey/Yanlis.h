#pragma once

// A small tree with planted findings for the unused_functions check's own test: a function
// nobody calls and nobody listed, a listed one without a reason, a listed one that is called,
// a listed one that stays uncalled, one listed with a refused kind, an override (reached through
// its interface, which is called), a method that shares a called method's name, an inline
// function in a header, an interface method nothing calls, a function only a test calls, and
// (okey/Bozuk.cpp) a file that does not parse. Reach, not reference: a dead chain, two dead
// functions calling each other, an address kept in a variable nothing reads, a function only a
// listed (uncalled) one calls, a method whose name a template calls on another class, an
// uncalled template, a new overload beside a listed function, and a view nothing reads.

class IArayuz
{
public:
    virtual ~IArayuz() = default;
    virtual int Sor() = 0;
    // Nothing calls it, through the interface or its override.
    virtual bool Gorunur() const = 0;
};

class TUygulama : public IArayuz
{
public:
    int Sor() override;
    bool Gorunur() const override { return true; }
};

class TCagrilanSinif
{
public:
    void Temizle() {}
};

class TPlantedProbe
{
public:
    // Same name as TCagrilanSinif::Temizle, which is called; this one is not.
    void Temizle();
};

// A body in a header that nobody calls.
inline int BasliktaKalan() { return 6; }

// Called through a template's dependent call only.
struct TSablonHedefi
{
    int Deger() const { return 7; }
};

template <class T>
int SablonlaCagir(const T &t)
{
    return t.Deger();
}

int Kullanilmayan();
int Nedensiz();
int Cagrilan();
int Listeli();
int Olu();
int TestinKi();

// A template calls Ortala on the class it is made with (TOrtalanan); TOrtalanmayan's Ortala,
// of the same name, is never called.
struct TOrtalanan
{
    void Ortala() {}
};

struct TOrtalanmayan
{
    void Ortala() {}
};

template <class T>
void YerlestirVeOrtala(T *t)
{
    t->Ortala();
}

// A template nobody makes.
template <class T>
T SablonKalan(T t)
{
    return t;
}

int OluZincirBasi();
int OluZincirSonu();
int KarsilikliA(int);
int KarsilikliB(int);
int AdresiSaklanan();
int AdresiOkunan();
int Listeli(int);
int ListelininCagirdigi();
int Gorunum();
