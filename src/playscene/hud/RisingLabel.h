#pragma once

#include <string>

#include "core/pool/TWRecycler.h"

// A pooled label that pops up, rises and fades. It is used once: it destroys itself instead of going back to the pool.
class RisingLabel : public TWRecycler {
protected:
    void Rise(Renderer& face, Color color = Color::White());
    void OnDisable() override;

private:
    bool hasRisen = false;
};
