#pragma once

#include "tests/support/FakeOkeyFacade.h"

#include <vector>

// The tiles' stand-in facade that also records how long each balloon shows and how often
// balloons are hidden.
class FakeManagerFacade : public FakeOkeyFacade
{
public:
    std::vector<int> sureler;
    int gizle = 0;

    void BalonUyariGoster(const QString &m, int ms) override
    {
        FakeOkeyFacade::BalonUyariGoster(m, ms);
        sureler.push_back(ms);
    }
    void BalonUyariGizle() override { ++gizle; }
};
