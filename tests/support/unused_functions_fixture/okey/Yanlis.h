#pragma once

// A small tree with planted findings for the unused_functions check's own test: a function
// nobody calls and nobody listed, a listed one without a reason, a listed one that is called,
// a listed one that stays uncalled, one listed with a refused kind, an override (reached through
// its interface, which is called), a method that shares a called method's name, an inline
// function in a header, an interface method nothing calls, a function only a test calls, and
// (okey/Bozuk.cpp) a file that does not parse.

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
