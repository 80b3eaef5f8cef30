#pragma once

// Planted callback members for the callback-member check's own test: one listed, two new ones
// (through an alias and in a container), and declarations that are not data members.

#include <functional>
#include <vector>

using TYanlisProc = std::function<void()>;

struct TKancaCantasi
{
    std::function<void(int)> listelenmis;
    TYanlisProc takmaAdla;
    std::vector<std::function<void()>> gozlemciler;
    void parametre(std::function<void()> p);
    void govde()
    {
        std::function<void()> yerel = [] {};
        yerel();
    }
    int sayi = 0;
};
