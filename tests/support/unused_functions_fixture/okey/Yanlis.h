#pragma once

// A small tree with planted findings for the unused_functions check's own test: a function
// nobody calls and nobody listed, a listed one without a reason, a listed one that is called,
// a listed one that stays uncalled, and an override (left out by the check itself: an interface's caller would reach it).

class IArayuz
{
public:
    virtual ~IArayuz() = default;
    virtual int Sor() = 0;
};

class TUygulama : public IArayuz
{
public:
    int Sor() override;
};

int Kullanilmayan();
int Nedensiz();
int Cagrilan();
int Listeli();
