#pragma once

// Where a camera view gets the number that makes its object name unique in the program
// ("frKarsiKamera7"): the shell's running counter. The camera link with one person
// (TKameraBaglantisi) asks it each time it makes a view; the shell's room side implements it,
// tests and screenshots count on their own. Main thread only.

class ITekilNumaraVeren
{
public:
    virtual ~ITekilNumaraVeren() = default;
    // The next unique number.
    virtual int TekilNumara() = 0;
};
